#pragma once

#include "batchresult.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QVector>

#include <memory>

class BatchRowBase;

namespace Ui {
class BatchPage;
}

// One list of search results as plain check rows under the bulk-download header: the user picks rows one by one
// or all at once and downloads the picked ones in one request. Its owner picks the row kind, fills it and closes it.
// The results are a plain buffer; the rows in view are a few recycled widgets over it, and a picture is asked for
// when its row first comes into view (kept scaled in QPixmapCache).
class BatchPage final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 78;

    explicit BatchPage(QWidget *parent = nullptr);
    ~BatchPage() override;

    // Photo and short-video rows instead of video and music rows, from the next fill on.
    void setInsMode(bool insMode) { m_insMode = insMode; }
    void setResults(const QJsonArray &results);
    int rowCount() const;
    const BatchResult &entry(int index) const { return m_entries.at(index); }
    // The row showing the entry, or null when the entry is out of view.
    BatchRowBase *row(int index) const;
    // The rows made so far, in view or not: a window over the results, never one per result.
    int rowWidgetCount() const { return m_rows.size(); }
    // Scrolls so that the entry's row is the first in view (as far as the list allows).
    void scrollToRow(int index);

signals:
    void sClose();

public slots:
    void onDownload(int type, QString quality, QString path);
    void onAllBtnToggled(bool bToggled);
    void onBatchItemChecked(bool bToggled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BatchResult entryOf(const QJsonObject &result) const;
    void layoutRows();
    void showRows();
    void ensureRows(int count);
    void showEntry(BatchRowBase *view, int index);
    void askPicture(int index);
    void showCounts(bool all);
    // The request item of a checked entry; empty when the entry is not checked.
    QJsonObject downloadItem(int index, int type, const QString &quality, const QString &path) const;
    void onUpdateImage(int callbackId, QImage img);

    std::unique_ptr<Ui::BatchPage> m_ui;
    QVector<BatchResult> m_entries;
    QVector<BatchRowBase *> m_rows;
    bool m_insMode = false;
    bool m_rowsInsMode = false; // the row kind of the last fill
    int m_checkedCount = 0;
    // Each thumbnail reply goes to the one entry that asked for it.
    QHash<int, int> m_pendingPictures;
};
