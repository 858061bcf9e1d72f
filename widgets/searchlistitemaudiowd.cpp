/*
 * Shows a heading row built from its Designer form; a language change makes the form set its texts
 * again while the program runs.
 */
#include "searchlistitemaudiowd.h"

#include "ui_searchlistitemaudiowd.h"

#include <QEvent>

SearchListItemAudioWd::SearchListItemAudioWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchListItemAudioWd>())
{
    m_ui->setupUi(this);
}

SearchListItemAudioWd::~SearchListItemAudioWd() = default;

void SearchListItemAudioWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
