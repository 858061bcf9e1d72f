/*
 * Shows a heading row built from its form and, when the language changes, renews its texts before
 * QWidget handles the event.
 */
#include "searchlistitemvideowd.h"

#include "ui_searchlistitemvideowd.h"

#include <QEvent>

SearchListItemVideoWd::SearchListItemVideoWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchListItemVideoWd>())
{
    m_ui->setupUi(this);
}

SearchListItemVideoWd::~SearchListItemVideoWd() = default;

void SearchListItemVideoWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
