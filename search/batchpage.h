#pragma once

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <memory>

class BatchRowBase;
class QStandardItemModel;

namespace Ui {
class BatchPage;
}

// One list of search results as plain check rows under the bulk-download header: the user picks rows one by one
// or all at once and downloads the picked ones in one request. Its owner picks the row kind, fills it and closes it.
class BatchPage final : public QFrame
{
    Q_OBJECT

public:
    explicit BatchPage(QWidget *parent = nullptr);
    ~BatchPage() override;

    // Photo and short-video rows instead of video and music rows, from the next fill on.
    void setInsMode(bool insMode) { m_insMode = insMode; }
    void setResults(const QJsonArray &results);
    int rowCount() const;
    BatchRowBase *row(int index) const;

signals:
    void sClose();

public slots:
    void onDownload(int type, QString quality, QString path);
    void onAllBtnToggled(bool bToggled);
    void onBatchItemChecked(bool bToggled);

private:
    BatchRowBase *makeRow(const QJsonObject &result);
    // The request item of a checked row; empty when the row is not checked.
    QJsonObject downloadItem(int index, int type, const QString &quality, const QString &path) const;
    void onUpdateImage(int callbackId, QImage img);

    std::unique_ptr<Ui::BatchPage> m_ui;
    QStandardItemModel *m_model;
    bool m_insMode = false;
    // Each thumbnail reply goes to the one row that asked for it.
    QHash<int, QPointer<BatchRowBase>> m_thumbnailRows;
};
