/*
 * Builds the library's tab bar and connects its four list pages with each other. At start-up
 * onAllLibraryData deals the items out to the pages; the counts that the pages report become the
 * labels of the tabs. A click on a tab passes through onClickTabbar, which checks that button and
 * brings its page to the front. The file type, with 0 standing for all files, is the key shared by
 * tabWord, page and the count handler, so a further kind needs an entry in each of them as well as
 * in setupTabs.
 */
#include "downloadedmainwd.h"

#include "ui_downloadedmainwd.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "library/downloadedwd.h"
#include "library/imagewd.h"
#include "library/musicwd.h"
#include "library/videowd.h"
#include "remote/appurl.h"
#include "widgets/imagebutton.h"
#include "widgets/stdlabel.h"

#include <QHBoxLayout>
#include <QJsonObject>

#include <utility>

namespace {

const char *const kAccentColor = "rgba(28, 141, 252, 1)";
const QPoint kLinkPosition(135, 77);

} // namespace

DownloadedMainWd::DownloadedMainWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::downloaded_main_wd>())
{
    m_ui->setupUi(this);
    // Made inside their stack: moved in once built, each tab would be restyled whole at start.
    m_ui->stack_widget->adoptChildPages();
    setupTabs();
    // A file shown on a kind page is also on the All page, so the notice that it is no longer new
    // runs both ways between those two. The kind pages are not connected with each other, because
    // an item goes to one of them at most. The casts give the differing page classes one type for
    // the loop.
    for (LibraryListPage *kindPage : { static_cast<LibraryListPage *>(m_ui->musicPage),
                                       static_cast<LibraryListPage *>(m_ui->videoPage),
                                       static_cast<LibraryListPage *>(m_ui->imagePage) }) {
        connect(m_ui->allPage, &LibraryListPage::sNotNewFile, kindPage, &LibraryListPage::onNotNewFile);
        connect(kindPage, &LibraryListPage::sNotNewFile, m_ui->allPage, &LibraryListPage::onNotNewFile);
    }
    const QList<LibraryListPage *> listPages { m_ui->allPage, m_ui->musicPage, m_ui->videoPage, m_ui->imagePage };
    for (LibraryListPage *listPage : listPages) {
        connect(listPage, &LibraryListPage::sUpdateTableWidgetCount, this, &DownloadedMainWd::onUpdateTableWidgetCount);
        // A search typed on one page is passed to the other three. The page itself is skipped, so
        // it does not receive its own text back.
        for (LibraryListPage *other : listPages) {
            if (other != listPage)
                connect(listPage, &LibraryListPage::sSearchTextChanged, other, &LibraryListPage::onOtherTabFilter);
        }
    }
    // Made after the form's widgets, so it lies above its siblings, and placed by fixed
    // coordinates instead of a layout.
    m_linkLabel = new StdLabel(this);
    m_linkLabel->move(kLinkPosition);
    fillLinkLabel();
    // The handler only counts the click. Opening the address is left to the label, which
    // fillLinkLabel sets to open external links.
    connect(m_linkLabel, &StdLabel::sClicked, this,
            [] { GAnalytics::instance()->sendEvent(QStringLiteral("ad_click_downloaded_anchor")); });
}

// Defined here, where the form class is complete: the unique_ptr needs the full type to delete it.
DownloadedMainWd::~DownloadedMainWd() = default;

void DownloadedMainWd::setupTabs()
{
    struct Tab
    {
        ImageButton *button;
        int fileType;
        const char *picture;
    };
    const Tab tabs[] = { { m_ui->allButton, 0, "all" },
                         { m_ui->musicBtn, LibraryItem::KindMusic, "audio" },
                         { m_ui->videoBtn, LibraryItem::KindVideo, "video" },
                         { m_ui->imageBtn, LibraryItem::KindImage, "picture" } };
    for (const Tab &tab : tabs) {
        const QString normal = QStringLiteral(":/image/download_list_widget/%1_n.png").arg(QLatin1String(tab.picture));
        const QString active
            = QStringLiteral(":/image/download_list_widget/%1_h_tunebrook.png").arg(QLatin1String(tab.picture));
        // The plain word stands until the page reports its first count.
        tab.button->setText(tabWord(tab.fileType));
        tab.button->setPixmaps(normal, active, active);
        tab.button->setTextColors(QStringLiteral("#797979"), QLatin1String(kAccentColor), QLatin1String(kAccentColor));
        connect(tab.button, &ImageButton::sClicked, this, &DownloadedMainWd::onClickTabbar);
    }
    // No click has happened yet, so the checked button and the page set at the end of this method
    // have to be matched by hand.
    m_ui->allButton->setChecked(true);
    auto *layout = new QHBoxLayout(m_ui->topbar_wgt);
    layout->setSpacing(16);
    layout->setContentsMargins(40, 31, 0, 28);
    // One edition shows Video before Music. Only the order in the layout changes; buttons, pages
    // and connections stay the same.
    const bool videoFirst = AppInfo::instance()->appName() == QLatin1String("Ospreyal");
    layout->addWidget(m_ui->allButton);
    layout->addWidget(videoFirst ? m_ui->videoBtn : m_ui->musicBtn);
    layout->addWidget(videoFirst ? m_ui->musicBtn : m_ui->videoBtn);
    layout->addWidget(m_ui->imageBtn);
    layout->addStretch();
    m_ui->stack_widget->setCurrentWidget(m_ui->allPage);
}

// Translated anew on each call, so a label built after a language change gets the new word. An
// unknown type gives an empty string.
QString DownloadedMainWd::tabWord(int fileType) const
{
    switch (fileType) {
    case 0:
        return tr("All");
    case LibraryItem::KindMusic:
        return tr("Music");
    case LibraryItem::KindVideo:
        return tr("Video");
    case LibraryItem::KindImage:
        return tr("Image");
    default:
        return QString();
    }
}

// Returns null for a type that has no tab, so a caller with an unchecked type must test the
// result.
LibraryListPage *DownloadedMainWd::page(int fileType) const
{
    switch (fileType) {
    case 0:
        return m_ui->allPage;
    case LibraryItem::KindMusic:
        return m_ui->musicPage;
    case LibraryItem::KindVideo:
        return m_ui->videoPage;
    case LibraryItem::KindImage:
        return m_ui->imagePage;
    default:
        return nullptr;
    }
}

void DownloadedMainWd::onAllLibraryData(const QVector<LibraryItemPtr> &allItems)
{
    // Vectors, not lists: a list of shared pointers allocates a node per entry, 200 000 of them for a large library.
    QVector<LibraryItemPtr> all;
    // Items are appended in the order they come, so each page keeps the order of the incoming
    // list.
    QVector<LibraryItemPtr> music;
    QVector<LibraryItemPtr> video;
    QVector<LibraryItemPtr> pictures;
    // Only this vector has a known upper bound; how the items divide among the kinds shows only
    // during the loop.
    all.reserve(allItems.size());
    for (const LibraryItemPtr &item : allItems) {
        // Null entries and items still downloading reach no page, not even All.
        if (!item || item->isDownloading())
            continue;
        all << item;
        // An item that is none of the three kinds appears under All alone. Of ten items with one
        // downloading, five songs, two videos, one picture and one of another kind, All gets nine
        // and the kind pages eight together.
        if (item->isMusic())
            music << item;
        else if (item->isVideo())
            video << item;
        else if (item->isImage())
            pictures << item;
    }
    m_ui->allPage->setLibraryItems(std::move(all));
    m_ui->musicPage->setLibraryItems(std::move(music));
    m_ui->videoPage->setLibraryItems(std::move(video));
    m_ui->imagePage->setLibraryItems(std::move(pictures));
}

void DownloadedMainWd::removeInvalidItems()
{
    m_ui->allPage->removeInvalidItems();
}

int DownloadedMainWd::itemCount() const
{
    // Counted on the All page, since a sum over the kind pages would miss items of other kinds.
    return m_ui->allPage->count();
}

void DownloadedMainWd::onClickTabbar()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot
    // returns here without changing anything.
    auto *clicked = qobject_cast<ImageButton *>(sender());
    if (!clicked)
        return;
    m_linkLabel->move(kLinkPosition);
    // All four buttons are set on each click, which leaves exactly one checked.
    for (ImageButton *button : { m_ui->allButton, m_ui->musicBtn, m_ui->videoBtn, m_ui->imageBtn })
        button->setChecked(button == clicked);
    m_musicTabActive = clicked == m_ui->musicBtn;
    const QHash<ImageButton *, QWidget *> pages = { { m_ui->allButton, m_ui->allPage },
                                                    { m_ui->musicBtn, m_ui->musicPage },
                                                    { m_ui->videoBtn, m_ui->videoPage },
                                                    { m_ui->imageBtn, m_ui->imagePage } };
    m_ui->stack_widget->setCurrentWidget(pages.value(clicked));
}

void DownloadedMainWd::onUpdateTableWidgetCount(int fileType, int cnt)
{
    const QHash<int, ImageButton *> buttons = { { 0, m_ui->allButton },
                                                { LibraryItem::KindMusic, m_ui->musicBtn },
                                                { LibraryItem::KindVideo, m_ui->videoBtn },
                                                { LibraryItem::KindImage, m_ui->imageBtn } };
    // A type without a tab finds no button and is ignored. The text is built from the bare word
    // each time, so "Music (12)" becomes "Music (13)" and counts do not pile up.
    if (ImageButton *button = buttons.value(fileType))
        button->setText(tabWord(fileType) + QStringLiteral(" (%1)").arg(cnt));
}

void DownloadedMainWd::fillLinkLabel()
{
    const QJsonObject target = AppUrl::instance()->downloadedAnchorTarget();
    // A missing or non-numeric value reads as 0, which hides the label and leaves the rest of the
    // target unread.
    const int open = target.value(QStringLiteral("open")).toInt();
    m_linkLabel->setOpenExternalLinks(true);
    m_linkLabel->setVisible(open != 0);
    if (open == 0)
        return;
    const QString url = target.value(QStringLiteral("url")).toString();
    const QString word = target.value(QStringLiteral("all_word"))
                             .toObject()
                             .value(AppUrl::instance()->languageOrDefault())
                             .toString();
    // The three values go in through one arg() call, which replaces in a single pass: a "%20"
    // inside the address is not taken for a placeholder, as it could be with chained calls. Both
    // texts are escaped, because a quote or an angle bracket would otherwise break the markup.
    m_linkLabel->setText(QStringLiteral("<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" "
                                        "style=\"color: %3;text-decoration: underline;\">%2</a></span>")
                             .arg(url.toHtmlEscaped(), word.toHtmlEscaped(), QLatin1String(kAccentColor)));
    // No layout manages the label, so it has to be fitted to its new text here.
    m_linkLabel->adjustSize();
}

void DownloadedMainWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The link label is not part of the form, so retranslating the form does not reach it;
        // filling it again picks the word for the new language.
        m_ui->retranslateUi(this);
        fillLinkLabel();
    }
    QWidget::changeEvent(event);
}
