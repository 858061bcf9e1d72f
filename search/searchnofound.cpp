/*
 * Shows a fixed message and opens the help page when its contact line is clicked. The contact line
 * is rich text put together in code, with the link colour filled in for %1.
 */
#include "searchnofound.h"

#include "ui_searchnofound.h"

#include "data/pages.h"

#include <QEvent>

SearchNoFound::SearchNoFound(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchNoFound>())
{
    m_ui->setupUi(this);
    m_ui->frame_2->setFrameShape(QFrame::NoFrame);
    onLanguageChanged();
    connect(m_ui->label_contact, &StdLabel::sClicked, this, &SearchNoFound::onContactUsClicked);
}

SearchNoFound::~SearchNoFound() = default;

void SearchNoFound::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    // Comes after retranslateUi, which sets the form's texts and could otherwise put the form's
    // wording back on this label.
    m_ui->label_contact->setText(tr("<html><head/><body><p>Please try different keywords or <span style=\"color: "
                                    "%1;\">contact us &gt;</span></p></body></html>")
                                     .arg(QStringLiteral("rgba(28, 141, 252, 1)")));
}

void SearchNoFound::onContactUsClicked()
{
    Pages::instance()->gotoHelp();
}

void SearchNoFound::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
