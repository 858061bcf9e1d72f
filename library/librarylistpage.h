#pragma once

#include "app/languagenotify.h"
#include "data/libraryitem.h"

#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class DownloadBaseListWidget;
class DownloadedOperateWd;
class NoFilesYet;
class QLabel;
class QListWidgetItem;

namespace Ui {
class LibraryListPage;
}

// One tab of the library: a window of rows over the page's items (newest first), a title filter, Delete All and
// the download folder. The four tabs differ only in their Kind; every change of the library reaches each page
// from the download and library hub.
class LibraryListPage : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    struct Kind
    {
        int fileType;      // 0 all, 1 music, 2 video, 8 pictures: the count signal's first argument
        int pageSize;      // rows built at once; the most a sliding page holds
        bool slides;       // a full view drops a row at its other end for each new one
        int acceptedKinds; // kind bits of the items the page takes
        int folderType;    // StoragePath::openFolderForType
        int rowKind;       // -1: the item's medialocation
        bool playQueue;    // music can be played, queued, selected by the player
    };

    // The question before Delete All; a test answers it.
    using DeleteQuestion = std::function<bool(const QString &text, QWidget *parent)>;
    static void setDeleteQuestion(DeleteQuestion question);

    static constexpr int kFilterDelayMs = 150;

    ~LibraryListPage() override;

    void setLibraryItems(QVector<LibraryItemPtr> items);
    int count() const { return m_count; }
    int rowCount() const;
    int searchRowCount() const;
    // Rows still to be built for the shown window (they come a few per tick, and only while the page is shown),
    // newer items above a window that follows the top of the list included.
    bool rowsPending() const;
    QString searchText() const { return m_searchText; }
    // Takes the items whose file is gone out of the library, with the stat calls off the GUI thread.
    void removeInvalidItems();
    void onLanguageChanged() override;

signals:
    void sUpdateTableWidgetCount(int fileType, int cnt);
    void sDownloadedCountChange(int count);
    void sNotNewFile(LibraryItem *item);
    void sSearchTextChanged(QString text);

public slots:
    void onScrollBarMax();
    void onScrollBarMin();
    void onOpenfolderClicked();
    void onEmptyallClicked();
    void onPlayallClicked();
    void onSearchEditChanged(const QString &text);
    // The title filter typed on another tab: every tab filters by the same text, so every count follows it.
    void onOtherTabFilter(const QString &text);
    void onClearSearchBtnClicked();
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onDbRemoveLibraryItem(LibraryItemPtr item);
    void onRemoveLibraryItems(QVector<int> fileIds);
    void onChangeFileState(int fileId, LibraryItem::FileState fileState);
    void onPlayMusic(int fileId);
    void onAlreadyInPlaylist(int fileId);
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onCopyLink(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onClickedItem(int fileId);
    void onRightClickedItem(int fileId);
    void onAddPlaylist(int fileId);
    void onOperateWdRemoveItem(int fileId);
    // The rows stay where the user saw them while a window acting on them is open (a row's menu), and after it
    // until the pointer has left the list.
    void holdRowsWhileOpen(int fileId, QWidget *window);
    void onNotNewFile(LibraryItem *item);
    void onUseLocation(int locationId, const QString &location);
    void updateDownloadedCount();

protected:
    LibraryListPage(const Kind &kind, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Side { Before, After };

    bool isSearchView(const DownloadBaseListWidget *view) const;
    QVector<LibraryItemPtr> &listOf(const DownloadBaseListWidget *view);
    int positionOf(int fileId, const DownloadBaseListWidget *view) const;
    DownloadedOperateWd *rowAt(const DownloadBaseListWidget *view, int row) const;
    LibraryItemPtr neighbour(DownloadBaseListWidget *view, Side side);
    void addRow(DownloadBaseListWidget *view, const LibraryItemPtr &item, Side side, bool scroll);
    void insertRow(DownloadBaseListWidget *view, const LibraryItemPtr &item, int at, bool scroll);
    // Files a finished item where the start would list it, and gives it a row when that falls inside the window.
    void placeArchived(const LibraryItemPtr &item);
    // Builds the rows of items filed above a window at the top of the list, or starts the window anew at the top.
    bool addRowAbove();
    // Whether the view shows the top of its list to a user not pointing at it: new rows may push the others down.
    bool followsTop(const DownloadBaseListWidget *view) const;
    // Whether the user points at the view's rows or acts on them through a window of its own.
    bool rowsHeld(const DownloadBaseListWidget *view) const;
    void holdRows(int fileId = -1);
    void releaseRows();
    bool pointerOverList() const;
    // The rows of items filed above the list while it was held come in the next build slices.
    void letHeldRowsIn();
    DownloadBaseListWidget *shownView() const;
    // Runs the change with the rows on screen kept in place (unless the view follows its top).
    void keepRowsInPlace(DownloadBaseListWidget *view, const std::function<void()> &change);
    // The row kept in place through a change: the one a window acts on, else the one under the pointer, else the
    // first in view; none while the view follows its top.
    QListWidgetItem *anchorRow(const DownloadBaseListWidget *view) const;
    void fillRow(DownloadedOperateWd *row, const LibraryItem &item, int position) const;
    void connectRow(DownloadedOperateWd *row);
    void removeRowAt(DownloadBaseListWidget *view, int row);
    bool removeRowOf(DownloadBaseListWidget *view, int fileId);
    // Empties the view a slice per tick (hundreds of rows once a long list was scrolled through).
    void dropAllRows(DownloadBaseListWidget *view);
    void refill(DownloadBaseListWidget *view);
    void topUp(DownloadBaseListWidget *view, int rows);
    int &wantedRows(const DownloadBaseListWidget *view);
    bool addNextRow(DownloadBaseListWidget *view);
    // Builds the next row between the window and the playing song's place in the list.
    bool addRowTowardsPlaying();
    // Builds one row still wanted (above the window first); false when none is.
    bool buildNextRow();
    void buildSomeRows();
    void renumber();
    void runFilter();
    void takeFilterResults(QVector<LibraryItemPtr> found, QVector<int> ids);
    void setSearchButtons(bool searching);
    void placeOverlays();
    void setTooltips();
    void fitPlayAllButton();
    QListWidgetItem *rowOfFile(const DownloadBaseListWidget *view, int fileId) const;
    bool isInView(QListWidgetItem *row) const;
    bool windowAtTop() const;
    void highlight(QListWidgetItem *row);
    void markEntriesSeen(int fileId);
    LibraryItemPtr lookUp(int fileId);
    bool accepts(const LibraryItem &item) const;
    bool hasSubFolder() const;
    void connectServices();
    void forgetDownloaded(const QVector<int> &fileIds);

    const Kind m_kind;
    std::unique_ptr<Ui::LibraryListPage> m_ui;
    NoFilesYet *m_emptyPanel;
    QLabel *m_noMatchLabel;
    QVector<LibraryItemPtr> m_items;
    QVector<LibraryItemPtr> m_results;
    // The file ids of m_items and m_results, in their order: a batch removal halves these, not the items.
    QVector<int> m_itemIds;
    QVector<int> m_resultIds;
    QString m_searchText;
    bool m_searching = false;
    int m_count = 0;
    QTimer m_filterTimer;
    QTimer m_buildTimer;
    int m_wantedMainRows = 0;
    int m_wantedSearchRows = 0;
    // Items filed above the main window while it shows the top of the list: their rows come in the build slices.
    int m_rowsAbove = 0;
    // Those filed while the list was held at its top: their rows come once it is let go.
    int m_rowsHeldAbove = 0;
    // Windows open that act on the rows (a row's menu, a question), and the row the last of them acts on.
    int m_openHolds = 0;
    int m_heldFileId = -1;
    // The last such window closed over the list: the rows stay until the pointer leaves it.
    bool m_heldUntilLeave = false;
    bool m_sweeping = false;
    // The list the running filter pass scans, and that pass's number: an older pass's answer is dropped.
    QVector<LibraryItemPtr> m_filteredItems;
    int m_filterPass = 0;
    // The file the player has current; its row, once built, is the highlighted one.
    int m_playingFileId = -1;
    // Play All shows the song it starts, also when its row is still to be built.
    bool m_showNextPlaying = false;
    bool m_showPlayingWhenBuilt = false;
    // The list follows the playing song to a place beyond the built rows: they are built up to it.
    bool m_buildToPlaying = false;
};
