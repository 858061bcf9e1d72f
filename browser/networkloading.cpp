/*
 * Stacks a single ring on a white widget and hands each new percentage straight to that ring, so
 * the panel keeps no progress value of its own.
 */
#include "networkloading.h"

#include "browser/ringsprogressbar.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int kRingSide = 100;

} // namespace

NetworkLoading::NetworkLoading(QWidget *parent)
    : QWidget(parent)
    , m_ring(new RingsProgressbar(this))
{
    setObjectName(QStringLiteral("NetworkLoading"));
    resize(400, 300);
    m_ring->setObjectName(QStringLiteral("networkLoading"));
    // An upper limit, not a fixed size: the layout can shrink the ring below 100 by 100 but not
    // stretch it as the panel grows.
    m_ring->setMaximumSize(kRingSide, kRingSide);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(m_ring);
    setWindowTitle(tr("NetworkLoading"));
}

void NetworkLoading::setPercent(int percent)
{
    m_ring->setPercent(percent);
}

void NetworkLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#fff")));
}
