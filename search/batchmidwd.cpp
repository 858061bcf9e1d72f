/*
 * Relays the user's select-all clicks as sAllToggled and displays the selection state that its
 * owner sets; it keeps no counts of its own beyond the label text.
 */
#include "batchmidwd.h"

#include "ui_batchmidwd.h"

#include "widgets/stylesheetbuilders.h"

#include <QEvent>

BatchMidWd::BatchMidWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::BatchMidWd>())
{
    m_ui->setupUi(this);
    m_ui->batch_title_all_btn->setIcon(QIcon());
    m_ui->batch_title_all_btn->setStyleSheet(checkButtonRules(QStringLiteral("QPushButton")));
    connect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
}

BatchMidWd::~BatchMidWd() = default;

// The slot is disconnected around setChecked because toggled would otherwise reach sAllToggled:
// unticking one row of ten clears this button, and that must not untick the other nine.
void BatchMidWd::setAllChecked(bool checked)
{
    disconnect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
    m_ui->batch_title_all_btn->setChecked(checked);
    connect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
}

bool BatchMidWd::isAllChecked() const
{
    return m_ui->batch_title_all_btn->isChecked();
}

void BatchMidWd::setSelectedCount(int selected, int total)
{
    // With 3 and 10 the label reads (3/10).
    m_ui->batch_title_number_label->setText(QStringLiteral("(%1/%2)").arg(selected).arg(total));
}

QString BatchMidWd::countText() const
{
    return m_ui->batch_title_number_label->text();
}

void BatchMidWd::onAllBtnToggled(bool bToggled)
{
    emit sAllToggled(bToggled);
}

void BatchMidWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->label->setText(tr("Selected"));
        return;
    }
    QFrame::changeEvent(event);
}
