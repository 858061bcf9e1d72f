#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// The suggestion and search-history requests of one search box. Typing is answered once it pauses, and only the
// reply to the box's latest request of each kind is passed on: an older reply, or one asked for by another box,
// never overwrites what the box shows. GUI thread.
class AssociateRequests final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTypingPauseMs = 150;

    explicit AssociateRequests(QObject *parent = nullptr);

    // Suggestions for the text once no newer text came for kTypingPauseMs.
    void requestSuggestions(const QString &text);
    void requestHistory();
    // Forgets what was asked; replies still on their way are dropped.
    void cancel();

signals:
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);

private:
    void sendSuggestionRequest();
    void onAssociate(int callbackId, const QString &arrayJson);
    void onAssociateHistory(int callbackId, const QString &historyArrayJson);

    QTimer m_typingPause;
    QString m_text;
    int m_suggestionId = -1;
    int m_historyId = -1;
};
