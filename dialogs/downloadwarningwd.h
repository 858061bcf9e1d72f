#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The blue bar over the bottom of the main window that warns against downloading too much from one site in a
// short time. Its owner shows and places it; the cross only hides it.
class DownloadWarningWd final : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadWarningWd(QWidget *parent);
    ~DownloadWarningWd() override;

    // Languages with long sentences get a taller bar, kept for the rest of the run; the others get what their text
    // needs, at least the designed height.
    void fitHeightToLanguage();
    void refreshText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QPushButton *m_closeBtn = nullptr;
    bool m_tall = false;
};
