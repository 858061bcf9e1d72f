#pragma once

#include <QByteArray>
#include <QNetworkRequest>

class QNetworkAccessManager;
class QNetworkReply;

// POSTs a body that the network layer can read only once. Qt sends a request again by itself when the server
// closes the connection before answering; a request that changes something at the server must not go twice
// behind its sender's back, so the reply ends with ContentReSendError instead and the sender decides.
QNetworkReply *postOnce(QNetworkAccessManager *manager, QNetworkRequest request, const QByteArray &body);
