/*
 * Keeps the states of one search result row and its place in the group it shares with other rows.
 * Showing a drop-down or the preview sets flags here and ends in updateRowHeight, which the
 * derived row implements. The take-focus methods first close the row the group points to, then
 * register this one. The group's openRow and previewRow must not outlive their row, so leaveGroup
 * clears them when a row leaves the list or is destroyed.
 */
#include "basesearchitemobject.h"

#include "browser/cefbridge.h"

#include <QMouseEvent>

BaseSearchItemObject::BaseSearchItemObject(int siteType, QListWidgetItem *item, ListItemPrivateData *data,
                                           QWidget *parent)
    : QWidget(parent)
    , m_siteType(siteType)
    , m_item(item)
    , m_data(data)
{
}

BaseSearchItemObject::~BaseSearchItemObject()
{
    if (!m_group)
        return;
    if (m_group->containerHolder() == this) {
        CefBridge::instance()->setVideoData(QString());
        // Parked hidden with its owner: left without a parent it would turn into a window of its own, and left
        // here it would die with this row.
        if (QWidget *container = m_group->previewContainer) {
            container->hide();
            container->setParent(m_group->containerOwner);
        }
        m_group->setContainerHolder(nullptr);
    }
    // Only pointers are reset here: the derived part is already destroyed, so its virtuals such as
    // stopPreview can no longer be called.
    leaveGroup();
}

void BaseSearchItemObject::leaveList()
{
    m_item = nullptr;
    if (m_group)
        leaveGroup();
}

void BaseSearchItemObject::leaveGroup()
{
    if (m_group->openRow == this)
        m_group->openRow = nullptr;
    if (m_group->previewRow == this)
        m_group->previewRow = nullptr;
}

int BaseSearchItemObject::previewHeight(int siteType)
{
    switch (siteType) {
    case 2:
        return 152;
    case 5:
        return 100;
    case 6:
        return 284;
    default:
        return 296;
    }
}

// Turning a state on replaces the others, while turning one off clears just that one: with Formats
// showing, a late setLoadingShown(false) leaves Formats in place.
void BaseSearchItemObject::setDropDown(DropDown state, bool on)
{
    if (on) {
        m_loading = state == Loading;
        m_retry = state == Retry;
        m_formats = state == Formats;
    } else if (state == Loading) {
        m_loading = false;
    } else if (state == Retry) {
        m_retry = false;
    } else if (state == Formats) {
        m_formats = false;
    }
    updateRowHeight();
}

void BaseSearchItemObject::setLoadingShown(bool on)
{
    setDropDown(Loading, on);
}

void BaseSearchItemObject::setRetryShown(bool on)
{
    setDropDown(Retry, on);
}

void BaseSearchItemObject::setFormatsShown(bool on)
{
    setDropDown(Formats, on);
}

void BaseSearchItemObject::setPreviewShown(bool on)
{
    m_preview = on;
    updateRowHeight();
}

void BaseSearchItemObject::clearDropDownStates(bool alsoPreview)
{
    m_loading = m_retry = m_formats = false;
    if (alsoPreview)
        m_preview = false;
    updateRowHeight();
}

void BaseSearchItemObject::setBatchState(bool batch)
{
    m_batch = batch;
    if (batch && m_preview)
        stopPreview();
    if (batch && m_loading)
        collapseDetails();
    applyBatchState();
}

bool BaseSearchItemObject::isBatchState() const
{
    return m_batch;
}

void BaseSearchItemObject::onBatchState(bool isBatchState)
{
    setBatchState(isBatchState);
}

// A preview already registered for this same row is stopped too, unlike takeOpenFocus, which
// spares its own row.
void BaseSearchItemObject::takePreviewFocus()
{
    if (!m_group)
        return;
    if (m_group->previewRow)
        m_group->previewRow->stopPreview();
    m_group->setPreviewRow(this);
}

void BaseSearchItemObject::takeOpenFocus()
{
    if (!m_group)
        return;
    BaseSearchItemObject *open = m_group->openRow;
    if (open && open != this) {
        open->collapseDetails();
        open->clearDropDownStates(false);
    }
    m_group->setOpenRow(this);
}

// Taking both focuses closes whichever other rows were previewing or open, before this row's own
// details and flags go.
void BaseSearchItemObject::collapseAll()
{
    if (!m_group)
        return;
    takePreviewFocus();
    takeOpenFocus();
    collapseDetails();
    if (m_group->openRow)
        m_group->openRow->clearDropDownStates(true);
    if (m_group->previewRow)
        m_group->previewRow->clearDropDownStates(true);
}

void BaseSearchItemObject::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_batch) {
        toggleChecked();
        // Left unaccepted so that the release goes on to the parent widget after the tick is
        // toggled.
        event->ignore();
    }
    QWidget::mouseReleaseEvent(event);
}
