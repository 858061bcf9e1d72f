/*
 * Delays making a page until the holder is visible and a factory is set, in either order.
 */
#include "pageholder.h"

#include <QVBoxLayout>

PageHolder::PageHolder(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageHolder::setFactory(Factory factory)
{
    m_factory = std::move(factory);
    if (isVisible())
        build();
}

void PageHolder::setVisible(bool visible)
{
    // Built before showing, so the page appears together with its holder.
    if (visible)
        build();
    QWidget::setVisible(visible);
}

void PageHolder::build()
{
    if (m_page || !m_factory)
        return;
    m_page = m_factory(this);
    layout()->addWidget(m_page);
}
