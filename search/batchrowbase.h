#pragma once

#include "app/languagenotify.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPixmap;
class QPushButton;
struct BatchResult;

// What the two check rows of the bulk-download page share. A row is a view: the page keeps the entries and shows
// the ones in view on a few recycled rows, so a row only holds the texts it shows and the index of its entry.
class BatchRowBase : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    // The page's index of the entry shown; -1 while the row shows none.
    int entryIndex() const { return m_entryIndex; }
    void clearEntry() { m_entryIndex = -1; }
    // Shows the entry and its check without emitting sBatchItemChecked; the picture comes apart.
    void showEntry(const BatchResult &entry, int index);
    // A null picture shows the placeholder.
    void setPicture(const QPixmap &picture);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool isChecked() const;
    void setChecked(bool checked);

signals:
    void sBatchItemChecked(bool bToggled);

public slots:
    void onBatchItemCheckboxToggled(bool bToggled);

protected:
    explicit BatchRowBase(QWidget *parent);
    // The form's check box and thumbnail label, once its widgets exist.
    void bindForm(QPushButton *checkbox, QLabel *snapshot);
    // Takes what the row kind shows of an entry besides title, check and picture.
    virtual void showDetails(const BatchResult &entry) = 0;
    // Sets the labels from the stored texts.
    virtual void showTexts() = 0;
    void resizeEvent(QResizeEvent *event) override;

    QString m_title;
    QString m_duration;

private:
    QPushButton *m_checkbox = nullptr;
    QLabel *m_snapshot = nullptr;
    int m_entryIndex = -1;
};
