#pragma once

#include <QObject>

class QNetworkReply;

// Bounds one request to the maker's services: an overall deadline (an answer dripped a byte at a time never trips
// an inactivity timeout), a cap on the answer's size, and an abort when the program quits. It lives as the reply's
// child, so it goes with the reply. An aborted reply carries the property "timedout" or "tooLarge" = true. Its answer
// goes to the turns of its origin (AskTurns), which every service asks before it sends.
class ServiceReplyGuard final : public QObject
{
    Q_OBJECT

public:
    // Far above any real answer of the services.
    static constexpr qint64 kAnswerCapBytes = 4 * 1024 * 1024;

    ServiceReplyGuard(QNetworkReply *reply, int deadlineMs);
    ~ServiceReplyGuard() override;

    // Off the GUI thread: guards the reply and waits for its end on a local event loop.
    static void waitFor(QNetworkReply *reply, int deadlineMs);
    // At quit, from any thread: aborts every guarded reply, and every later one as soon as it is guarded.
    static void abortAll();

signals:
    // The deadline passed and the reply was aborted.
    void sTimeout();

private slots:
    void onDeadline();
    void onProgress(qint64 received, qint64 total);
    void onQuit();

private:
    QNetworkReply *guardedReply() const;
    bool abortWith(const char *reason);
};
