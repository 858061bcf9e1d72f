#pragma once

#include <QObject>
#include <QString>

class QLabel;

// A one-line heading on an update card that is wider than its label, as long translations are: its font is made
// smaller until the whole text shows, never below a readable floor. Fitted again before it paints a new text or at
// a new width.
class HeadingFit final : public QObject
{
public:
    static constexpr int kSmallestPixelSize = 14;

    static void keep(QLabel *heading);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HeadingFit(QLabel *heading);
    void fit();

    QLabel *m_heading;
    int m_lookPixelSize = 0; // the size the look gives the heading, before any fitting
    QString m_fittedText;
    int m_fittedWidth = -1;
};
