/*
 * Builds the veil from its form, starts the form's gif once, and sets the form's texts again on a
 * language change.
 */
#include "searchloadingwd.h"

#include "ui_searchloadingwd.h"

#include <QEvent>

SearchLoadingWd::SearchLoadingWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SearchLoadingWd>())
{
    m_ui->setupUi(this);
    m_ui->gif->start();
}

SearchLoadingWd::~SearchLoadingWd() = default;

void SearchLoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
