#pragma once

#include "app/languagenotify.h"

#include <QPointer>
#include <QWidget>

class CompactMoreWd;
class QLabel;
class QListWidgetItem;
class QPushButton;

// A single-line row of a music or video file list: index, title, duration, size and date columns, a new-file dot,
// a play button and a pop-up of further operations. The hosting list entry gives the row its number.
class CompactOperateWd : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    int fileId() const { return m_fileId; }
    void setTitle(const QString &title);
    void setDuration(const QString &text);
    void setSize(const QString &text);
    void setDate(const QString &text);
    void setItemVisible(bool visible);
    void setListItem(QListWidgetItem *listItem);

signals:
    void sRemoveItem(int fileId, int row);

public slots:
    void onPlayBtnClicked();
    void onMoreBtnClicked();
    void onOpenFolder();
    void onViewLink();
    virtual void onRemove();
    void onStateChange(int fileId);

protected:
    struct Parts
    {
        QLabel *index;
        QWidget *newDot;
        QPushButton *play;
        QPushButton *more;
        QLabel *title;
        QLabel *duration;
        QLabel *size;
        QLabel *date;
    };

    CompactOperateWd(int fileId, QListWidgetItem *listItem, QWidget *listWidget);

    // After the form is set up.
    void setUp(const Parts &parts);
    const Parts &parts() const { return m_parts; }
    int listRow() const;
    static QString buttonStyle(const QString &image);

    virtual void play() = 0;
    // A new pop-up, its row-specific entries connected.
    virtual CompactMoreWd *makeMore() = 0;
    // The buttons after the columns, which end at columnsEnd in a row `width` wide.
    virtual void placeButtons(int columnsEnd, int width) = 0;
    // A column's text changed: a row that colours its columns does it here.
    virtual void columnTextChanged() {}

    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setColumnText(QLabel *label, const QString &text);

    int m_fileId;
    QListWidgetItem *m_listItem;
    QPointer<QWidget> m_listWidget;
    Parts m_parts {};
};
