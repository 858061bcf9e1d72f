#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class StdLabel;

// The first-time tip of the search page: a transparent overlay with one speech bubble pointing at the first
// result's one-click button, naming the format and quality that click downloads with. Either control dismisses
// it for good; "Settings" also asks the owner to open the download settings.
class HowToDownloadForSearch final : public QFrame
{
    Q_OBJECT

public:
    explicit HowToDownloadForSearch(QWidget *parent = nullptr);
    ~HowToDownloadForSearch() override;

    // The bubble placed so that the tip of its tail touches the screen point.
    void pointAt(const QPoint &globalPoint);
    void updateTipText();
    // The quality as the tip names it, e.g. "1080p", "320k" or the translation of "Best".
    static QString qualityText(const QString &upperFormat, int quality);

signals:
    void sOpenSettings();

public slots:
    void closeDialog();
    void gotoSettings();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QWidget *m_bubble = nullptr;
    QLabel *m_tipLabel = nullptr;
    StdLabel *m_close = nullptr;
    QPushButton *m_gotoSettings = nullptr;
};
