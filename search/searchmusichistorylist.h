#pragma once

#include <QFrame>
#include <QStringList>

class QVBoxLayout;

// The drop-down of suggestions or past searches under a search box: at most six texts; a click searches for one.
class SearchMusicHistoryList : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 6;
    static constexpr int kRowHeight = 26;

    explicit SearchMusicHistoryList(QWidget *parent = nullptr);

    // Refills the rows and fits the height to them.
    void showHistory(bool isHistory, const QStringList &texts);
    QStringList texts() const { return m_texts; }

signals:
    void sSearchText(QString text);
    void sKillSearchText(QString text);

private:
    QVBoxLayout *m_rows;
    QStringList m_texts;
};
