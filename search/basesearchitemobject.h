#pragma once

#include "searchitemgroup.h"

#include <QWidget>

class ListItemPrivateData;
class QListWidgetItem;

// Base of the list row and the grid tile: the drop-down states (loading, retry, formats; at most one), the
// preview state, the bulk-selection state, and the rules by which at most one row of all result pages is open
// and at most one previews. GUI thread only.
class BaseSearchItemObject : public QWidget
{
    Q_OBJECT

public:
    BaseSearchItemObject(int siteType, QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent = nullptr);
    ~BaseSearchItemObject() override;

    // Height the embedded player adds under a row of the site type.
    static int previewHeight(int siteType);

    void setUuid(int uuid) { m_uuid = uuid; }
    int uuid() const { return m_uuid; }
    void setGroup(const SearchItemGroupPtr &group) { m_group = group; }
    SearchItemGroupPtr group() const { return m_group; }
    int siteType() const { return m_siteType; }
    QListWidgetItem *listItem() const { return m_item; }
    // The row's list entry is gone and the row waits for its deletion: it is no longer a row of the list, nor the
    // open or the previewing one.
    void leaveList();
    ListItemPrivateData *itemData() const { return m_data; }

    bool isLoadingShown() const { return m_loading; }
    bool isRetryShown() const { return m_retry; }
    bool isFormatsShown() const { return m_formats; }
    bool isPreviewShown() const { return m_preview; }
    void setLoadingShown(bool on);
    void setRetryShown(bool on);
    void setFormatsShown(bool on);
    void setPreviewShown(bool on);
    void clearDropDownStates(bool alsoPreview);
    void setFormatsPanelHeight(int height) { m_formatsPanelHeight = height; }
    int formatsPanelHeight() const { return m_formatsPanelHeight; }

    virtual void setBatchState(bool batch);
    virtual bool isBatchState() const;
    virtual void stopPreview() = 0;
    virtual void collapseDetails() = 0;
    virtual void ensureDetailPanel() = 0;
    virtual void updateRowHeight() = 0;
    virtual void toggleChecked() = 0;
    // The bulk check box and the result's own check state.
    virtual void setChecked(bool checked) = 0;
    virtual void takePreviewFocus();
    virtual void takeOpenFocus();
    virtual void collapseAll();
    virtual void applyBatchState() = 0;

signals:
    void checkStateChanged(bool ischeck);

public slots:
    void onBatchState(bool isBatchState);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum DropDown { Closed, Loading, Retry, Formats };
    void setDropDown(DropDown state, bool on);
    void leaveGroup();

    int m_siteType = 0;
    bool m_loading = false;
    bool m_retry = false;
    bool m_formats = false;
    bool m_preview = false;
    bool m_batch = false;
    SearchItemGroupPtr m_group;
    QListWidgetItem *m_item = nullptr;
    int m_formatsPanelHeight = 0;
    int m_uuid = -1;
    ListItemPrivateData *m_data = nullptr;
};
