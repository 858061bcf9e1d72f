#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QListWidgetItem;

namespace Ui {
class SearchMusicHistoryListItem;
}

// One text of the history drop-down: the whole row searches for it, the close button at its right end removes
// it from the history. The text is shown cut at the right to fit and elided afresh on every resize.
class SearchMusicHistoryListItem final : public QWidget
{
    Q_OBJECT

public:
    explicit SearchMusicHistoryListItem(QWidget *parent = nullptr);
    ~SearchMusicHistoryListItem() override;

    void setListItem(QListWidgetItem *item) { m_listItem = item; }
    void setCloseVisible(bool visible);
    void setLargeStyle(bool large);
    void setText(const QString &text);
    QString text() const { return m_text; }
    // The shown, possibly elided, text.
    QString shownText() const;
    void setHighlighted();

signals:
    void sSearchItem(QString text);
    void sDeleteItem(QString text, QListWidgetItem *listItem);

public slots:
    void onItemClicked();
    void onCloseClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elideText();

    std::unique_ptr<Ui::SearchMusicHistoryListItem> m_ui;
    QListWidgetItem *m_listItem = nullptr;
    QString m_text;
    bool m_large = false;
};
