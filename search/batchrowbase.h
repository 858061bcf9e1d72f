#pragma once

#include "app/languagenotify.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// What the two check rows of the bulk-download page share: the check box, the stored values the page sends, and
// the thumbnail that arrives for the row's own request id (the page routes each reply to its row).
class BatchRowBase : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    QString title() const { return m_title; }
    QString url() const { return m_url; }
    QString duration() const { return m_duration; }
    QString thumbnail() const { return m_thumbnail; }
    // -1 until a thumbnail was asked for.
    int thumbnailRequest() const { return m_thumbnailRequest; }

    void setTitle(const QString &title);
    void setUrl(const QString &url) { m_url = url; }
    // Asks the search service for the picture; an empty address asks nothing and keeps the placeholder.
    void setThumbnail(const QString &url);

    bool isChecked() const;
    void setChecked(bool checked);

signals:
    void sBatchItemChecked(bool bToggled);

public slots:
    void onBatchItemCheckboxToggled(bool bToggled);
    void onUpdateImage(int callbackId, QImage img);

protected:
    explicit BatchRowBase(QWidget *parent);
    // The form's check box and thumbnail label, once its widgets exist.
    void bindForm(QPushButton *checkbox, QLabel *snapshot);
    // Sets the labels from the stored texts.
    virtual void showTexts() = 0;
    void resizeEvent(QResizeEvent *event) override;

    QString m_title;
    QString m_duration;

private:
    QPushButton *m_checkbox = nullptr;
    QLabel *m_snapshot = nullptr;
    QString m_url;
    QString m_thumbnail;
    int m_thumbnailRequest = -1;
};
