/*
 * Drives the header above the results: a stack of pages with search tabs, titles, covers and batch
 * buttons, whose fixed height follows the page and the filter row. A pressed keyword tab is
 * announced through the shared Search object, which this widget also listens to, so its tabs
 * follow changes made elsewhere. A pressed channel or account tab is turned into a new address
 * built from m_sourceUrl, which must hold the current address by then. Covers arrive later through
 * Search and are matched to their label by the stored request number.
 */
#include "searchtitleswd.h"

#include "ui_searchtitleswd.h"

#include "app/appinfo.h"
#include "app/colortext.h"
#include "app/ganalytics.h"
#include "app/productconfig.h"
#include "app/searchsources.h"
#include "app/textmetrics.h"
#include "app/texthelpers.h"
#include "engine/search.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");

// The markers the search service adds to a searched address, longest first.
QString withoutSearchMarkers(QString url)
{
    // The order matters: for "a/&pellmarksearch=1" the form with the slash leaves "a", whereas
    // removing the short form first would leave "a/".
    for (const char *marker : { "/&pellmarksearch=1", "/&PellmarkSearch=1", "&pellmarksearch=1", "&PellmarkSearch=1" })
        url.remove(QLatin1String(marker));
    return url;
}

QString withoutFinalSlash(QString url)
{
    // Takes off a single slash, so "a//" becomes "a/".
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

// Keeps the language query at the end: "a?lang=en" with "/like" gives "a/like?lang=en". An address
// without "?lang" simply gets the part appended.
QString insertBeforeLangQuery(const QString &url, const QString &part)
{
    const int query = url.indexOf(QLatin1String("?lang"));
    if (query < 0)
        return url + part;
    QString result = url;
    return result.insert(query, part);
}

QPixmap roundPicture(const QPixmap &picture)
{
    // Half the width as radius turns a square picture into a circle.
    return roundedPixmap(picture, picture.width() / 2);
}

} // namespace

SearchTitlesWd::SearchTitlesWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchTitlesWd>())
{
    m_ui->setupUi(this);
    initUi();
    m_ui->normalVideoFilterWd->hide();
    setHeaderPage(TabsPage);
    // Only the normal button asks for the batch list without auto-loading; the three collection
    // buttons pass true.
    const struct
    {
        QPushButton *button;
        bool autoLoad;
        const char *event;
    } batches[] = { { m_ui->normal_batch_down, false, "dl_batch_button_normal" },
                    { m_ui->playlist_batch_down, true, "dl_batch_button_playlist" },
                    { m_ui->channel_batch_down, true, "dl_batch_button_channel" },
                    { m_ui->account_batch_down, true, "dl_batch_button_account" } };
    for (const auto &batch : batches) {
        // Copied into locals because the handler captures them by value and runs long after this
        // array is gone.
        const bool autoLoad = batch.autoLoad;
        const QString event = QLatin1String(batch.event);
        connect(batch.button, &QPushButton::clicked, this, [this, autoLoad, event] {
            emit sShowBatchList(autoLoad);
            GAnalytics::instance()->sendEvent(event);
        });
    }
    // Search answers all its callers through this one signal, so onUpdateImage has to pick out the
    // numbers requested here.
    connect(Search::instance(), &Search::sUpdateImage, this, &SearchTitlesWd::onUpdateImage);
    connect(Search::instance(), &Search::sChangeSearchType, this, &SearchTitlesWd::onSearchTypeChange);
}

SearchTitlesWd::~SearchTitlesWd() = default;

void SearchTitlesWd::initUi()
{
    setWindowFlag(Qt::FramelessWindowHint);
    const QString batchStyle = QStringLiteral("QPushButton{font-size: 14px;font-weight: 460;color:#fff;background:%1;"
                                              "border-radius:6px;}QPushButton:hover{background:%2;}"
                                              "QPushButton:disabled{background:%3;}")
                                   .arg(kAccent, QStringLiteral("rgba(28, 141, 252, 0.7)"),
                                        QStringLiteral("rgba(28, 141, 252, 0.3)"));
    for (QPushButton *button : { m_ui->normal_batch_down, m_ui->playlist_batch_down, m_ui->channel_batch_down,
                                 m_ui->account_batch_down })
        button->setStyleSheet(batchStyle);
    // The tabs' looks, selected by their "key" property.
    setStyleSheet(QStringLiteral("QPushButton[key=\"tabs\"], QPushButton[key^=\"yt_channel\"], "
                                 "QPushButton[key^=\"tiktok_account\"] { border: 0; border-radius: 6px; "
                                 "padding: 0 8px; font-size: 14px; color: #5C5C5C; background: transparent; }"
                                 "QPushButton[key=\"tabs\"]:hover, QPushButton[key^=\"yt_channel\"]:hover, "
                                 "QPushButton[key^=\"tiktok_account\"]:hover { color: %1; }"
                                 "QPushButton[key=\"tabs\"]:checked { background: #FFFFFF; color: %1; }"
                                 "QPushButton[key^=\"yt_channel\"]:checked, QPushButton[key^=\"tiktok_account\"]:checked"
                                 " { background: rgba(28, 141, 252, 0.1); color: %1; }")
                      .arg(kAccent));
    m_ui->filter_btn->setStyleSheet(QStringLiteral("#filter_btn { background:%1;border-radius:15px; }")
                                        .arg(QStringLiteral("rgba(241, 244, 248, 1)")));
    // Lets a plain widget paint the background its style sheet gives it.
    m_ui->filter_btn->setAttribute(Qt::WA_StyledBackground);
    m_ui->filter_btn->installEventFilter(this);
    // The text and the icon let the mouse through, so a press on them reaches filter_btn, the
    // widget eventFilter watches.
    m_ui->normal_filter_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->filterIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->playlist_avatar->setScaledContents(true);
    m_ui->channel_avatar->setScaledContents(true);
    setMouseTracking(true);
    initAccountTabs();
}

void SearchTitlesWd::initAccountTabs()
{
    const auto makeGroup = [this](std::initializer_list<std::pair<QPushButton *, const char *>> tabs) {
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        for (const auto &tab : tabs) {
            // The key has two uses: its prefix selects the tab's style sheet rule, and its full
            // text names the tab in sChannelSearchTypeChange.
            tab.first->setProperty("key", QLatin1String(tab.second));
            group->addButton(tab.first);
        }
        return group;
    };
    QButtonGroup *channel = makeGroup({ { m_ui->channel_video_btn, "yt_channel_videos" },
                                        { m_ui->channel_short_btn, "yt_channel_shorts" },
                                        { m_ui->channel_live_btn, "yt_channel_streams" } });
    QButtonGroup *account = makeGroup({ { m_ui->account_videos_btn, "tiktok_account_videos" },
                                        { m_ui->account_liked_btn, "tiktok_account_liked" },
                                        { m_ui->account_favorites_btn, "tiktok_account_favorites" } });
    // buttonPressed comes from a press by the user, not from setChecked, so setChannelTab and
    // setAccountTab can mark a tab without starting a search.
    connect(channel, &QButtonGroup::buttonPressed, this, &SearchTitlesWd::onChannelSearchTypeClicked);
    connect(account, &QButtonGroup::buttonPressed, this, &SearchTitlesWd::onAccountSearchTypeClicked);
}

void SearchTitlesWd::clearLayout()
{
    QLayout *layout = m_ui->tabs_wd->layout();
    if (!layout)
        return;
    // A layout item does not own its widget, so both are deleted, the widget first.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A widget accepts a new layout only once the old one is gone; buildSearchTypeTabs installs
    // the next one right after this.
    delete layout;
}

void SearchTitlesWd::buildSearchTypeTabs(int siteType)
{
    buildSearchTypeTabs(siteType, searchSourceArray());
}

void SearchTitlesWd::buildSearchTypeTabs(int siteType, const QJsonArray &sources)
{
    // The old group is deleted when control is back in the event loop; its tabs are deleted
    // separately by clearLayout.
    if (m_tabGroup)
        m_tabGroup->deleteLater();
    m_tabGroup = new QButtonGroup(m_ui->tabs_wd);
    m_tabGroup->setExclusive(true);
    connect(m_tabGroup, &QButtonGroup::buttonPressed, this, &SearchTitlesWd::onSearchTypeClicked);
    // Under this application name the new group stays empty, so the loops over its buttons find
    // nothing to do.
    if (AppInfo::instance()->appName() == QLatin1String("Ospreyal"))
        return;
    QString checkedKey;
    // Also fills checkedKey, which decides below which tab starts out checked. An entry holds the
    // search type first and the visible label second.
    const QList<SearchSourceEntry> entries = keywordSearchSources(sources, siteType, checkedKey);
    clearLayout();
    auto *layout = new QHBoxLayout(m_ui->tabs_wd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (const SearchSourceEntry &entry : entries) {
        auto *tab = new QPushButton(entry.second, m_ui->tabs_wd);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setCheckable(true);
        tab->setProperty("key", QStringLiteral("tabs"));
        // The site type and the search type travel on the tab itself: onSearchTypeClicked reads
        // them back, and onSearchTypeChange compares them to find its tab.
        tab->setProperty("searchSiteType", siteType);
        tab->setProperty("searchType", entry.first);
        tab->setMinimumSize(76, 30);
        tab->setChecked(entry.first == checkedKey);
        tab->show();
        m_tabGroup->addButton(tab);
        layout->addWidget(tab);
    }
    // Takes up the spare width, so the tabs stay together at the start of the row.
    layout->addStretch();
}

void SearchTitlesWd::setSearchTypeTabsVisible(bool visible)
{
    if (!m_tabGroup)
        return;
    for (QAbstractButton *tab : m_tabGroup->buttons())
        tab->setVisible(visible);
}

void SearchTitlesWd::setHeaderPage(int page)
{
    // Stored before the height is worked out, since updateFixedHeight reads it.
    m_page = page;
    m_ui->stack_widget->setCurrentIndex(page);
    updateFixedHeight();
}

void SearchTitlesWd::setFilterRowVisible(bool visible)
{
    // The flag is remembered on every page but affects the height on the tabs page only.
    m_filterRowShown = visible;
    m_ui->normalVideoFilterWd->setVisible(visible);
    updateFixedHeight();
}

bool SearchTitlesWd::isFilterRowVisible() const
{
    // Asks for the row's own hidden flag: isVisible would also say no while the header or one of
    // its parents is not shown.
    return !m_ui->normalVideoFilterWd->isHidden();
}

void SearchTitlesWd::updateFixedHeight()
{
    // One height per page, in stack order. The index is held within 0 to 3, so page 5 would get
    // 168, and the tabs page with its filter row takes 120 instead of its entry.
    static const int heights[] = { 60, 122, 168, 168 };
    setFixedHeight(m_page == TabsPage && m_filterRowShown ? 120 : heights[qBound(0, m_page, 3)]);
}

void SearchTitlesWd::setBatchButtonEnabled(int which, bool enabled)
{
    // The order of this list is the meaning of "which": normal, playlist, channel, account. Other
    // numbers are ignored.
    const QList<QPushButton *> buttons { m_ui->normal_batch_down, m_ui->playlist_batch_down, m_ui->channel_batch_down,
                                         m_ui->account_batch_down };
    if (which >= 0 && which < buttons.size())
        buttons.at(which)->setEnabled(enabled);
}

void SearchTitlesWd::setChannelTab(int tab)
{
    // Tab numbers follow this order, and others are ignored. The exclusive group unchecks the
    // former tab.
    const QList<QPushButton *> tabs { m_ui->channel_video_btn, m_ui->channel_short_btn, m_ui->channel_live_btn };
    if (tab >= 0 && tab < tabs.size())
        tabs.at(tab)->setChecked(true);
}

void SearchTitlesWd::setAccountTab(int tab)
{
    const QList<QPushButton *> tabs { m_ui->account_videos_btn, m_ui->account_liked_btn, m_ui->account_favorites_btn };
    if (tab >= 0 && tab < tabs.size())
        tabs.at(tab)->setChecked(true);
}

void SearchTitlesWd::setPlaylistButtonText(const QString &text)
{
    // The width depends on the text, so the buttons are fitted again after each change.
    m_ui->playlist_batch_down->setText(text);
    fitBatchButtons();
}

void SearchTitlesWd::setTitleAndCount(QLabel *title, QLabel *count, const QString &text, const QString &countText)
{
    // The title is shortened in the middle to 390 pixels; the tooltip keeps the full text.
    title->setText(elideTextMiddle(text, title->font(), 390));
    title->setToolTip(makeRichLabelText(text));
    count->setText(countText);
    // The counts are placed by hand: longer languages ("4 枚の写真、2 本のクリップ") need the label to grow.
    count->resize(qMax(count->width(), count->sizeHint().width()), count->height());
    count->setVisible(!countText.isEmpty());
}

void SearchTitlesWd::setCollectionInfo(bool isPlaylist, const QString &title, const QString &coverUrl,
                                       const QString &countText)
{
    if (isPlaylist) {
        // The placeholder stands until the cover arrives, so the title need not wait for the
        // network.
        m_ui->playlist_avatar->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
        setTitleAndCount(m_ui->playlist_title_text, m_ui->playlist_video_cnt, title, countText);
        // The new number replaces the former one, so a late answer to the earlier request no
        // longer matches in onUpdateImage.
        if (!coverUrl.isEmpty())
            m_coverRequest = Search::instance()->requestImage(coverUrl);
        return;
    }
    m_ui->channel_avatar->setPixmap(roundPicture(QPixmap(QStringLiteral(":/image/channel_background.png"))));
    setTitleAndCount(m_ui->channel_title_text, m_ui->channel_video_cnt, title, countText);
    if (!coverUrl.isEmpty())
        m_channelAvatarRequest = Search::instance()->requestImage(coverUrl);
}

void SearchTitlesWd::setAccountInfo(const QString &title, const QString &coverUrl, const QString &countText)
{
    m_ui->account_avatar->setScaledContents(true);
    m_ui->account_avatar->setPixmap(roundPicture(QPixmap(QStringLiteral(":/image/channel_background.png"))));
    setTitleAndCount(m_ui->account_title_text, m_ui->account_video_cnt, title, countText);
    if (!coverUrl.isEmpty())
        m_accountAvatarRequest = Search::instance()->requestImage(coverUrl);
}

void SearchTitlesWd::clearCovers()
{
    m_ui->playlist_avatar->setPixmap(QPixmap());
    m_ui->channel_avatar->setPixmap(QPixmap());
}

QString SearchTitlesWd::channelTabUrl(QString sourceUrl, const QString &key)
{
    // The markers go first, since they would otherwise hide the tab name at the end of the
    // address.
    QString url = withoutSearchMarkers(std::move(sourceUrl));
    // Example: "c/shorts" is cut to "c/", then to "c", and the videos key makes it "c/videos". An
    // address that ends in none of the three names is kept whole and only extended.
    const QString last = url.section(QLatin1Char('/'), -1);
    if (last == QLatin1String("videos") || last == QLatin1String("shorts") || last == QLatin1String("streams"))
        url.chop(last.size());
    url = withoutFinalSlash(url);
    if (key == QLatin1String("yt_channel_videos"))
        return url + QStringLiteral("/videos");
    if (key == QLatin1String("yt_channel_shorts"))
        return url + QStringLiteral("/shorts");
    // Any key other than the videos and shorts ones leads to the streams tab.
    return url + QStringLiteral("/streams");
}

QString SearchTitlesWd::accountTabUrl(QString sourceUrl, const QString &key)
{
    QString url = withoutSearchMarkers(std::move(sourceUrl));
    // The tab name may be followed by a query, so it is not looked for at the end only:
    // "u/like?lang=en" becomes "u?lang=en", and the favorites key then gives
    // "u/favorites?lang=en".
    url.remove(QRegularExpression(QStringLiteral("(/videos|/like|/favorites)")));
    url = withoutFinalSlash(url);
    if (key == QLatin1String("tiktok_account_videos"))
        return insertBeforeLangQuery(url, QStringLiteral("/videos"));
    if (key == QLatin1String("tiktok_account_liked"))
        return insertBeforeLangQuery(url, QStringLiteral("/like"));
    return insertBeforeLangQuery(url, QStringLiteral("/favorites"));
}

QImage SearchTitlesWd::coverCanvas(const QImage &cover)
{
    QImage canvas(180, 100, QImage::Format_RGB32);
    canvas.fill(QColor(245, 246, 247));
    // A null image has height 0: it yields the plain canvas, and the division below is never
    // reached with 0.
    if (cover.height() <= 0)
        return canvas;
    // The height is fitted to 100 and the width follows: 480 x 360 gives 133, drawn at x = 23
    // between two bands. A 300 x 100 cover stays 300 wide and starts at -60, losing 60 pixels on
    // each side.
    const int width = cover.width() * 100 / cover.height();
    QPainter painter(&canvas);
    painter.drawImage((180 - width) / 2, 0,
                      cover.scaled(width, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return canvas;
}

void SearchTitlesWd::onSearchTypeClicked(QAbstractButton *btn)
{
    const int siteType = btn->property("searchSiteType").toInt();
    const QString searchType = btn->property("searchType").toString();
    // Only the "Videos" search of site type 1 has the filter row. It is switched before the signal
    // goes out, so listeners find the header at its new height.
    setFilterRowVisible(siteType == 1 && searchType == QLatin1String("Videos"));
    emit Search::instance()->sChangeSearchType(siteType, searchType);
}

// Reached also for this widget's own presses, because onSearchTypeClicked emits the same signal.
// setChecked does not raise buttonPressed, so no loop arises.
void SearchTitlesWd::onSearchTypeChange(int searchSiteType, QString searchType)
{
    if (!m_tabGroup)
        return;
    for (QAbstractButton *tab : m_tabGroup->buttons()) {
        if (tab->property("searchSiteType").toInt() == searchSiteType
            && tab->property("searchType").toString() == searchType)
            tab->setChecked(true);
    }
}

void SearchTitlesWd::onChannelSearchTypeClicked(QAbstractButton *btn)
{
    const QString key = btn->property("key").toString();
    emit sChannelSearchTypeChange(key, channelTabUrl(m_sourceUrl, key));
}

void SearchTitlesWd::onAccountSearchTypeClicked(QAbstractButton *btn)
{
    // Checks the pressed tab once more after 100 ms, whatever the listeners of the signal below
    // have done to the group by then. With btn as context the call is dropped if the button is
    // deleted first.
    QTimer::singleShot(100, btn, [btn] { btn->setChecked(true); });
    const QString key = btn->property("key").toString();
    emit sChannelSearchTypeChange(key, accountTabUrl(m_sourceUrl, key));
}

void SearchTitlesWd::onUpdateImage(int callbackId, QImage img)
{
    // A cover that could not be had still replaces the placeholder here, as coverCanvas turns a
    // null image into an empty tile.
    if (callbackId == m_coverRequest) {
        m_ui->playlist_avatar->setPixmap(QPixmap::fromImage(coverCanvas(img)));
        return;
    }
    // A number that belongs to neither avatar is another caller's picture and is ignored.
    QLabel *avatar = callbackId == m_channelAvatarRequest   ? m_ui->channel_avatar
                     : callbackId == m_accountAvatarRequest ? m_ui->account_avatar
                                                            : nullptr;
    const QPixmap round = avatar ? roundPicture(QPixmap::fromImage(img)) : QPixmap();
    // A picture that failed to load leaves the round placeholder in place.
    if (!round.isNull())
        avatar->setPixmap(round);
}

bool SearchTitlesWd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->filter_btn) {
        switch (event->type()) {
        case QEvent::Enter:
            m_ui->normal_filter_text->setStyleSheet(
                QStringLiteral("font-size: 14px;font-weight: 400;color: %1;").arg(kAccent));
            m_ui->filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_h_%1.png").arg(QStringLiteral("tunebrook"))));
            emit sShowFilterWd();
            break;
        case QEvent::Leave:
            m_ui->filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_n.png")));
            m_ui->normal_filter_text->setStyleSheet(
                QStringLiteral("font-size: 14px;font-weight: 400;color:rgba(92, 92, 92, 1); "));
            emit sFilterLeave();
            break;
        // Entering has already asked for the filter panel; a press asks again while the pointer is
        // still inside.
        case QEvent::MouseButtonPress:
            emit sShowFilterWd();
            break;
        default:
            break;
        }
    }
    // The event is passed on in each case, so filter_btn still handles its own hover and press.
    return QWidget::eventFilter(watched, event);
}

void SearchTitlesWd::fitBatchButtons()
{
    // The start-up library's fitting helper links the shell, which links this one: the same rule, here.
    for (const auto &fit :
         { std::make_pair(m_ui->normal_batch_down, 125), std::make_pair(m_ui->channel_batch_down, 159),
           std::make_pair(m_ui->playlist_batch_down, 159), std::make_pair(m_ui->account_batch_down, 159) }) {
        // The font and padding of the style sheets, not the plain ones the buttons start with.
        fit.first->ensurePolished();
        // Example: a text 120 wide with a size hint of 130 needs max(130, 136) = 136. The normal
        // button, with its least width of 125, becomes 136, while the channel button stays at 159.
        const int width = qMax(fit.first->sizeHint().width(), textWidth(fit.first->text(), fit.first->font()) + 16);
        // The margin counts also for words just under the least width, whose ends would touch the rounded edge.
        fit.first->setFixedWidth(qMax(fit.second, width));
    }
}

void SearchTitlesWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The new texts have to be in place before fitBatchButtons measures them.
        m_ui->retranslateUi(this);
        fitBatchButtons();
    }
    QWidget::changeEvent(event);
}
