#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;
class QVBoxLayout;

// The drop-down below a search box: the engine's suggestions for what is typed, or the past searches with a
// remove button each. It never takes the keyboard focus; the box that asked keeps it.
class SearchMusicHistoryList : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 6;
    static constexpr int kRowHeight = 26;

    explicit SearchMusicHistoryList(QWidget *parent = nullptr);

    // Refills the list with at most six texts and fits its height.
    void showHistory(bool isSearchHistory, const QStringList &texts);
    QStringList texts() const { return m_texts; }

signals:
    void sSearchText(QString text);
    void sKillSearchText(QString text);

private:
    QWidget *makeRow(const QString &text, bool removable);
    void removeText(const QString &text);
    void fitHeight();

    QLabel *m_title;
    QVBoxLayout *m_rows;
    QStringList m_texts;
    bool m_isHistory = false;
};
