#pragma once

#include "data/libraryitem.h"

#include <QVector>
#include <QWidget>

#include <memory>

class DownloadedWd;
class ImageButton;
class LibraryListPage;
class StdLabel;

namespace Ui {
class downloaded_main_wd;
}

// The library page: the All, Music, Video and Image tabs over their list pages, each tab labelled with its count.
// It sorts the start-up items into the pages and relays the new-item notices between them.
class DownloadedMainWd final : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadedMainWd(QWidget *parent = nullptr);
    ~DownloadedMainWd() override;

    // Finished and present items, newest first, once at start-up.
    void onAllLibraryData(const QVector<LibraryItemPtr> &allItems);
    // The main area's periodic check: items whose file is gone leave the library.
    void removeInvalidItems();
    int itemCount() const;
    LibraryListPage *page(int fileType) const;

public slots:
    void onClickTabbar();
    void onUpdateTableWidgetCount(int fileType, int cnt);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupTabs();
    void fillLinkLabel();
    QString tabWord(int fileType) const;

    std::unique_ptr<Ui::downloaded_main_wd> m_ui;
    StdLabel *m_linkLabel;
    bool m_musicTabActive = false;
};
