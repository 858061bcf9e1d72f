#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class BaseSearchItemObject;

// The one record, shared by every result page and row, of the row whose drop-down is open, the row that
// previews, the single preview container and the row whose panel holds it. Guarded pointers: a row that dies
// never leaves a dangling entry behind.
struct SearchItemGroup
{
    QPointer<BaseSearchItemObject> openRow;
    QPointer<BaseSearchItemObject> previewRow;
    QPointer<QWidget> previewContainer;
    // Where the container is parked, hidden, when the row that held it goes (the page stack).
    QPointer<QWidget> containerOwner;

    void setOpenRow(BaseSearchItemObject *row);
    void setPreviewRow(BaseSearchItemObject *row);
    void setContainerHolder(BaseSearchItemObject *row);
    BaseSearchItemObject *containerHolder() const;

private:
    QPointer<BaseSearchItemObject> m_containerHolder;
};

using SearchItemGroupPtr = QSharedPointer<SearchItemGroup>;
