#pragma once

#include <QPixmap>
#include <QPushButton>

class QLabel;

// A check box drawn as a push button: a square check picture at the left and the text after it, with padding and
// font size that follow the button height.
class StdCheckIconButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StdCheckIconButton(QWidget *parent = nullptr);

public slots:
    // Puts the default block in front and the size block for the current height behind the given text, each only
    // where the text lacks it.
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_heightUnit = 30;
    QPixmap m_unchecked;
    QPixmap m_checked;
    QLabel *m_checkLabel;
};
