#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

class FullFrameWebview;

// The advertisement shown as the program quits, in a window of its own where the (already hidden) main window's
// content was. It ends when the user or the page closes it, when its page fails or is not there in time, and at
// the latest after a while on screen, so that it never holds the quit.
class ExitAdvertisement final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLoadWaitMs = 8000;
    static constexpr int kLongestShowMs = 60000;

    // The advertisement's web address, empty when the advertisement service has none to show.
    static QString url();

    ExitAdvertisement(const QString &url, const QRect &frame, QObject *parent);
    ~ExitAdvertisement() override;

signals:
    // Once, when the advertisement is over.
    void sFinished();

private:
    void onLoaded(bool ok);
    void finish();

    std::unique_ptr<FullFrameWebview> m_window;
    QTimer m_limit;
    bool m_loaded = false;
    bool m_finished = false;
};
