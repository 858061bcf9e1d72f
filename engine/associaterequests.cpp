/*
 * Delays suggestion requests with a single-shot timer and filters the engine's replies by callback
 * id. The engine's signals reach every instance, so each one compares the id with the one it
 * stored when asking.
 */
#include "associaterequests.h"

#include "engine/grabhiveutil.h"

AssociateRequests::AssociateRequests(QObject *parent)
    : QObject(parent)
{
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &AssociateRequests::sendSuggestionRequest);
    Grabhiveutil *engine = Grabhiveutil::instance();
    connect(engine, &Grabhiveutil::sAssociate, this, &AssociateRequests::onAssociate);
    connect(engine, &Grabhiveutil::sAssociateHistory, this, &AssociateRequests::onAssociateHistory);
}

void AssociateRequests::requestSuggestions(const QString &text)
{
    m_text = text;
    // Starting a running timer restarts it: texts at 0, 100 and 200 ms give one request at 350 ms,
    // with the last text.
    m_typingPause.start();
}

void AssociateRequests::requestHistory()
{
    m_historyId = Grabhiveutil::instance()->associateHistory();
}

void AssociateRequests::cancel()
{
    // Without this, a pause already running would still send its request after the cancel.
    m_typingPause.stop();
    m_suggestionId = -1;
    m_historyId = -1;
}

void AssociateRequests::sendSuggestionRequest()
{
    m_suggestionId = Grabhiveutil::instance()->associate(m_text);
}

void AssociateRequests::onAssociate(int callbackId, const QString &arrayJson)
{
    // An idle box holds -1, so the sign test keeps a reply numbered -1 from matching it.
    if (callbackId >= 0 && callbackId == m_suggestionId)
        emit sAssociate(callbackId, arrayJson);
}

void AssociateRequests::onAssociateHistory(int callbackId, const QString &historyArrayJson)
{
    if (callbackId >= 0 && callbackId == m_historyId)
        emit sAssociateHistory(callbackId, historyArrayJson);
}
