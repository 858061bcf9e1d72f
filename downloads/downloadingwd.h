#pragma once

#include "app/languagenotify.h"
#include "data/libraryitem.h"
#include "services/ad.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class DownloadingOperateWd;
class QListWidgetItem;

namespace Ui {
class DownloadingWd;
}

// The page of unfinished downloads. Every item with kind bit 16 is an entry of the row map (queue order = file id
// order); a window of at most 20 entries has row widgets, moved by scrolling against either end of the list. The
// page follows the download manager's signals, turns row presses into starts and pauses (a Retry of an item the
// site refused with HTTP 403 re-creates it, a few times), and offers Start All, Pause All, Delete All and the number
// of parallel tasks.
// GUI thread only.
class DownloadingWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    // Answers the folder question of "Change file location": (parent, title, start folder) -> folder or "".
    using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    static constexpr int kWindowSize = 20;

    explicit DownloadingWd(QWidget *parent = nullptr);
    ~DownloadingWd() override;

    void setFolderChooser(const FolderChooser &chooser) { m_folderChooser = chooser; }

    // The unfinished items of the library at start, oldest first; each shows "Stop" until started. The count
    // shows at once, the rows of the window follow over a few event-loop turns.
    void loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items);
    // Starts the entries that wait for a site sign-in.
    void startPendingTasks();
    void onLanguageChanged() override;

    int entryCount() const { return m_rows.size(); }
    int shownCount() const;

signals:
    void sDownloadingCountChanged(int count);
    void sTipChangeSavePath();

public slots:
    void onOprateBtnClicked(int fileId, int type);
    void onOperateWdRemoveItem(int fileId);
    void onEmptyall();
    void onChangeFolder();
    void onOpenfolderClicked();
    void onScrollBarMax();
    void onScrollBarMin();
    void onChangeSavePath();
    void onBatchNewItemCount(int count);
    void onInsertLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onRemoveVirtualLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onUseLocation(int locationId, const QString &location);
    void onSelect(int fileId);
    void onStartall();
    void onPauseAll();
    void onSettingMaxDownloadTasksChange(int count);
    void onMaxDownloadTasksIndexChange(int index);
    void onHighSpeedBtnClicked();
    void onContinueDownload(QString sourceUrl);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void resizeAdPosition();
    void onUserInfoUpdate(int type);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct DownloadingRow
    {
        DownloadingOperateWd *row = nullptr;
        QListWidgetItem *listItem = nullptr;
        LibraryItemPtr item;
    };

    void setUpHeader();
    void setTooltips();
    void connectServices();
    void connectAdvertisement();
    void initMaxTasksCombo();
    void fitButtonWidth(QWidget *button);

    LibraryItemPtr neighbourItem(bool after) const;
    void insertLibraryItem(const LibraryItemPtr &item, bool atEnd, bool scrollTo);
    DownloadingOperateWd *buildRow(const LibraryItemPtr &item, QListWidgetItem *listItem);
    void dropRow(DownloadingRow &entry);
    void dropEntry(int fileId);
    // Takes the row's item out of the queue and the library.
    void removeRow(int fileId);
    void refill();
    void fillSomeRows();
    void refreshRow(DownloadingOperateWd *row, const LibraryItemPtr &item);
    void showStatus(DownloadingOperateWd *row, const LibraryItemPtr &item);
    void onRefreshTick();
    void updateDownloadingCount(int change);
    void showCount(int count);
    void updateStackedPage();
    void renumberRows();
    bool allowForbiddenRetry(const LibraryItemPtr &item);
    void retryForbiddenItem(const LibraryItemPtr &old);
    void onEmptyAnswer(bool ok);
    void clearAll();
    void deleteDownloadingDirIfNoItem();
    bool hasPendingWork() const;
    void sendFormatEvents();
    void askPathTipIfShown();
    void onFolderChosen();

    std::unique_ptr<Ui::DownloadingWd> m_ui;
    QString m_location;
    QMap<int, DownloadingRow> m_rows;
    QMap<QString, int> m_retryCounts;
    QSet<int> m_reportedFailures;
    QSet<int> m_dirty;          // shown entries whose item changed since the last refresh tick
    QSet<QString> m_newFormats; // formats of the arrivals since the last tick, for one analytics event each
    QTimer m_refreshTimer;
    QTimer m_fillTimer;
    int m_shownCount = 0;
    FolderChooser m_folderChooser;
    bool m_pathTipDue = false; // the first download came while the folder question was never asked
    bool m_pathTipShown = false; // the stored "path_tip", followed so that an arrival reads no setting
    AdItemPtr m_adItem; // the first advertisement placed stays for the run
};
