#pragma once

#include <QJsonArray>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class SearchTitlesWd;
}

// The header strip of a result page, a stack of four pages: the site's search-type tabs with "Bulk Download"
// and an optional filter row; a playlist or hashtag with cover, title and count; a channel with its Videos,
// Shorts and Live tabs; an account with its Videos, Liked and Favorites tabs. It turns the user's choices into
// signals; the page decides which page shows and fills it from the reply's header.
class SearchTitlesWd final : public QWidget
{
    Q_OBJECT

public:
    enum Page { TabsPage = 0, PlaylistPage = 1, ChannelPage = 2, AccountPage = 3 };

    explicit SearchTitlesWd(QWidget *parent = nullptr);
    ~SearchTitlesWd() override;

    void buildSearchTypeTabs(int siteType);
    // The tabs of the site from a source document other than the edition's.
    void buildSearchTypeTabs(int siteType, const QJsonArray &sources);
    void setSearchTypeTabsVisible(bool visible);
    void setHeaderPage(int page);
    int headerPage() const { return m_page; }
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;
    void setBatchButtonEnabled(int which, bool enabled);
    void setChannelTab(int tab);
    void setAccountTab(int tab);
    void setSourceUrl(const QString &url) { m_sourceUrl = url; }
    void setPlaylistButtonText(const QString &text);
    void setCollectionInfo(bool isPlaylist, const QString &title, const QString &coverUrl, const QString &countText);
    void setAccountInfo(const QString &title, const QString &coverUrl, const QString &countText);
    void clearCovers();

    // The address of a channel tab's list (Videos, Shorts, Live) or an account tab's list from the source URL.
    static QString channelTabUrl(QString sourceUrl, const QString &key);
    static QString accountTabUrl(QString sourceUrl, const QString &key);
    // A cover centred on the 180 x 100 playlist canvas at the canvas's height.
    static QImage coverCanvas(const QImage &cover);

signals:
    void sShowBatchList(bool bAutoLoad);
    void sShowFilterWd();
    void sFilterLeave();
    void sChannelSearchTypeChange(QString searchType, QString url);

public slots:
    void onSearchTypeClicked(QAbstractButton *btn);
    void onChannelSearchTypeClicked(QAbstractButton *btn);
    void onAccountSearchTypeClicked(QAbstractButton *btn);
    void onUpdateImage(int callbackId, QImage img);
    void onSearchTypeChange(int searchSiteType, QString searchType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUi();
    void initAccountTabs();
    void updateFixedHeight();
    void clearLayout();
    void setTitleAndCount(class QLabel *title, class QLabel *count, const QString &text, const QString &countText);
    void fitBatchButtons();

    std::unique_ptr<Ui::SearchTitlesWd> m_ui;
    int m_page = TabsPage;
    bool m_filterRowShown = false;
    QButtonGroup *m_tabGroup = nullptr;
    QString m_sourceUrl;
    int m_coverRequest = -1;
    int m_channelAvatarRequest = -1;
    int m_accountAvatarRequest = -1;
};
