#pragma once

#include "app/languagenotify.h"

#include <QFrame>
#include <QString>
#include <QStringList>

#include <memory>

class QListWidgetItem;

namespace Ui {
class SearchMusicHistoryList;
}

// The drop-down below a search box: the engine's suggestions for what is typed, or the past searches, each with
// a button that removes it from the engine's history. It never takes the keyboard focus; the box that asked
// keeps it. Its owner places and shows it; it hides itself after a clear and when its last row goes.
class SearchMusicHistoryList final : public QFrame, public LanguageNotify
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 6;

    explicit SearchMusicHistoryList(QWidget *parent = nullptr);
    ~SearchMusicHistoryList() override;

    // Refills the list with the first six texts and takes the height they need; keeps position and width.
    void showHistory(bool isSearchHistory, const QStringList &texts);
    // Every text of the last fill, also those beyond the sixth.
    QStringList texts() const { return m_texts; }
    void setLargeStyle(bool large);
    void onLanguageChanged() override;

signals:
    void sSearchText(QString text);
    void sKillSearchText(QString text);

public slots:
    void onSearchItem(QString text);
    void onCloseItem(QString text, QListWidgetItem *listItem);
    void onClearBtnClicked();

private:
    std::unique_ptr<Ui::SearchMusicHistoryList> m_ui;
    QStringList m_texts;
    bool m_large = false;
    int m_titleHeight = 29;
    int m_rowHeight = 26;
    int m_topSpace = 8;
    int m_titleGap = 0;
    int m_bottomSpace = 16;
};
