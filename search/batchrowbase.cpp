/*
 * Carries what both row kinds share, a check box, a picture and a stored title, and leaves the
 * rest to the subclass through showDetails and showTexts.
 */
#include "batchrowbase.h"

#include "batchresult.h"
#include "widgets/stylesheetbuilders.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

BatchRowBase::BatchRowBase(QWidget *parent)
    : QWidget(parent)
{
}

// Has to run before showEntry, setPicture or setChecked, which use the two pointers without a null
// test.
void BatchRowBase::bindForm(QPushButton *checkbox, QLabel *snapshot)
{
    m_checkbox = checkbox;
    m_checkbox->setIcon(QIcon());
    m_checkbox->setStyleSheet(checkButtonRules(QStringLiteral("QPushButton")));
    m_snapshot = snapshot;
    setCursor(Qt::ArrowCursor);
    connect(m_checkbox, &QPushButton::toggled, this, &BatchRowBase::onBatchItemCheckboxToggled);
}

void BatchRowBase::showEntry(const BatchResult &entry, int index)
{
    m_entryIndex = index;
    m_title = entry.title;
    // A recycled row still has the last entry's check; unblocked, changing it would report a click
    // nobody made.
    const QSignalBlocker quiet(m_checkbox);
    m_checkbox->setChecked(entry.checked);
    showDetails(entry);
}

void BatchRowBase::setPicture(const QPixmap &picture)
{
    m_snapshot->setPixmap(picture.isNull() ? QPixmap(QStringLiteral(":/image/downloading_picture.png")) : picture);
}

void BatchRowBase::setTitle(const QString &title)
{
    m_title = title;
    showTexts();
}

bool BatchRowBase::isChecked() const
{
    return m_checkbox->isChecked();
}

void BatchRowBase::setChecked(bool checked)
{
    m_checkbox->setChecked(checked);
}

void BatchRowBase::onBatchItemCheckboxToggled(bool bToggled)
{
    emit sBatchItemChecked(bToggled);
}

void BatchRowBase::resizeEvent(QResizeEvent *event)
{
    // Set again from the stored strings, so a subclass can refit them to the new width.
    showTexts();
    QWidget::resizeEvent(event);
}
