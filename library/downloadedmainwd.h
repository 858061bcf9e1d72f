#pragma once

#include "data/libraryitem.h"

#include <QVector>
#include <QWidget>

// The library: the pages of finished downloads (all, music, video, pictures).
class DownloadedMainWd : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadedMainWd(QWidget *parent = nullptr);

    void onAllLibraryData(const QVector<LibraryItemPtr> &items);
    int itemCount() const { return m_items.size(); }

private:
    QVector<LibraryItemPtr> m_items;
};
