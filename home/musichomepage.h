#pragma once

#include <QString>
#include <QWidget>

// The home page: the search box with its source buttons and the home web content.
class MusicHomePage : public QWidget
{
    Q_OBJECT

public:
    explicit MusicHomePage(QWidget *parent = nullptr);

    // The key of the checked search source.
    QString currentSearchSource() const;

signals:
    void searchKeywordOrUrl(QString keywordOrUrl);
    void updateSearchKeyWord(QString keywordOrUrl);
    void sHomeHowToDownload();
};
