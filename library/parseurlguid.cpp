/*
 * Turns a mouse press on the card into a message emitted through the IPC client's own receive
 * signal, so its listeners handle it like one from outside.
 */
#include "parseurlguid.h"

#include "ui_parseurlguid.h"

#include "app/ipcclient.h"

#include <QJsonObject>

ParseUrlGuid::ParseUrlGuid(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::parse_url_guidClass>())
{
    m_ui->setupUi(this);
    setMouseTracking(true);
}

ParseUrlGuid::~ParseUrlGuid() = default;

void ParseUrlGuid::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    const QJsonObject message { { QStringLiteral("type"), QStringLiteral("showParsePage") } };
    emit IPCClient::instance()->sDataReceived(QString::fromUtf8(IPCClient::messageBytes(message)));
}
