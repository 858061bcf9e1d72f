/*
 * Takes a page address, has the engine parse it and shows the audio, video and subtitle choices of
 * the reply, from which it builds a download request. parseUrl starts a parse through the Retry
 * slot, and onParseUtubedlUrl accepts the reply whose id equals m_awaitedId and turns it into a
 * result, a failure or a wait for a sign-in. showParseResult then rebuilds the two quality
 * columns, whose rows share one exclusive button group, so a single row is the choice. The
 * Download slot reads that row with the subtitle and track lists and passes the request to
 * sendDownload. Parse and download requests go to an installed sender if there is one, otherwise
 * to the engine.
 */
#include "webparsewd.h"

#include "ui_webparsewd.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/jsontext.h"
#include "app/languagetable.h"
#include "app/sitelinks.h"
#include "app/sizetext.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "browser/cefcookiesmanage.h"
#include "browser/downloadmanager.h"
#include "data/config.h"
#include "data/parsefailure.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/parseddownloader.h"
#include "engine/search.h"
#include "widgets/audiotrackchoice.h"
#include "widgets/searchlistitemaudiowd.h"
#include "widgets/searchlistitemqualitywd.h"
#include "widgets/searchlistitemvideowd.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFileDialog>
#include <QGraphicsDropShadowEffect>
#include <QJsonDocument>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QUrl>

namespace {

const char kAccent[] = "rgba(28, 141, 252, 1)";
const char kAccentHover[] = "rgba(28, 141, 252, 0.7)";
// Stored as item data and in the settings for "no subtitles". It stays untranslated, while the
// visible label goes through tr(), so the saved choice still matches after a language change.
const char kNone[] = "None";
// The engine's code for a page it read and found nothing to download on.
const char kNoMediaCode[] = "3010";
// Item data of the placeholder track, kept apart from its translated label for the same reason as
// kNone.
const char kOriginalAudio[] = "Original Audio";
// A subtitle item holds two values: the language code under the default user role and the file's
// address under this one.
constexpr int kSubtitleUrlRole = 1234;
constexpr int kAudioColumnWidth = 250;
constexpr int kPathWidth = 356;
constexpr int kTitleWidth = 480;
constexpr int kCanvasWidth = 160;
constexpr int kCanvasHeight = 90;

// Held in a function-local static, so the sender is built on first use and shared by all panels.
// While it is unset, the parse goes to the engine.
WebParseWd::ParseSender &parseSender()
{
    static WebParseWd::ParseSender sender;
    return sender;
}

// Shared by all panels like parseSender. While it is unset, sendDownload chooses between the two
// engine services itself.
WebParseWd::DownloadSender &downloadSender()
{
    static WebParseWd::DownloadSender sender;
    return sender;
}

bool isM4a(const QString &ext)
{
    return ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
}

// WAV is offered only where the sources are known to keep lossless masters.
bool isLosslessSource(const QString &sourceUrl)
{
    const QString key = CefCookiesManage::siteKey(sourceUrl);
    return key == QLatin1String("youtube.com") || key == QLatin1String("youtu.be")
        || key == QLatin1String("soundcloud.com");
}

// Drops the last character and reads the rest as a number: "320k" gives 320 and "1411k" gives
// 1411. Text that is no number without its last character gives 0, and so does an empty text.
int qualityNumber(const QString &qualityText)
{
    return qualityText.left(qualityText.size() - 1).toInt();
}

QJsonObject mediaLink(const QString &link, int quality)
{
    return QJsonObject { { QStringLiteral("link"), link }, { QStringLiteral("quality"), quality } };
}

// The rule selects by object name, so the argument must be the button's name in the form. The
// callers append the result to the parent widget's own style sheet, which keeps the rules already
// set there.
QString filledButtonStyle(const char *button)
{
    return QStringLiteral("QPushButton#%4 { background: %1; border-radius: 8px; font-size: 16px; color: %3;\t}"
                          "QPushButton#%4:hover { background: %2; }")
        .arg(QLatin1String(kAccent), QLatin1String(kAccentHover), AppColor::instance()->appButtonText(),
             QLatin1String(button));
}

// What a site answers a page it keeps for signed-in users.
bool isRefusedForSignIn(int httpCode)
{
    return httpCode == 401 || httpCode == 403;
}

} // namespace

void WebParseWd::setParseSender(ParseSender sender)
{
    parseSender() = std::move(sender);
}

void WebParseWd::setDownloadSender(DownloadSender sender)
{
    downloadSender() = std::move(sender);
}

WebParseWd::WebParseWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::WebParseWd>())
    , m_qualityGroup(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    DownloadManager::keepToastsOff(this);
    // The failure's explanation wraps: several languages say it in more than the panel's width.
    m_ui->label_7->setWordWrap(true);
    m_ui->loadingLabel->start();
    m_ui->loadingLabel->setMaxDotSize(6);
    m_ui->loadingLabel->setMinDotSize(1);
    // Audio and video rows join this same group, so checking a row in one column unchecks the row
    // chosen in the other.
    m_qualityGroup->setExclusive(true);
    showBlocks(true, false, false);
    m_ui->mp3BtnTitle_3->setPixmap(QPixmap(QStringLiteral(":/image/parse_retry.png")));
    styleForm();

    connect(m_ui->searchItemRetryBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemRetryBtnClicked);
    // Retry on the sign-in message does the same as Retry after a failure: it drops the wait and
    // sends a new parse.
    connect(m_ui->signInRetryBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemRetryBtnClicked);
    connect(m_ui->openSiteBtn, &QPushButton::clicked, this, &WebParseWd::onOpenSiteBtnClicked);
    connect(m_ui->searchItemChangeBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemChangeBtnClicked);
    connect(m_ui->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &WebParseWd::onSearchItemQualityDownloadBtnClicked);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &WebParseWd::onUseLocation);
    // The engine object is shared, so this slot also hears replies to requests made elsewhere. The
    // callback id tells them apart.
    connect(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl, this, &WebParseWd::onParseUtubedlUrl);
    connect(Grabhiveutil::instance(), &Grabhiveutil::sResetParseCallbackIdChange, this,
            &WebParseWd::onResetParseCallbackIdChange);
    connect(Search::instance(), &Search::sUpdateImage, this, &WebParseWd::onUpdateImage);
    // Tells the compiler which currentIndexChanged is meant where QComboBox has both an int and a
    // text overload.
    connect(m_ui->audioTrackCom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WebParseWd::followTrackChoice);

    showFolder(StoragePath::instance()->currentLocation(false));
}

// Defined here because destroying the owned form needs the complete type from ui_webparsewd.h,
// which is included in this file.
WebParseWd::~WebParseWd() = default;

void WebParseWd::styleForm()
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 50));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
    for (QFrame *block : { m_ui->mainBlock, m_ui->loadingBlock, m_ui->retryBlock, m_ui->detailBlock })
        block->setFrameShape(QFrame::NoFrame);
    // On a page shortened by the player bar the quality lists give up the room, not the Download button.
    m_ui->detailBlock->setMinimumHeight(0);
    // These blocks never show under the title block, so their dividers would be a stray line atop the panel.
    m_ui->label->hide();
    m_ui->label_5->hide();
    m_ui->label_3->setStyleSheet(QStringLiteral("font-size: 14px; color: %1; ").arg(QLatin1String(kAccent)));
    // Appended rather than assigned, so the style rules from the form stay in force beside the
    // button's own.
    m_ui->widget_9->setStyleSheet(m_ui->widget_9->styleSheet() + filledButtonStyle("searchItemRetryBtn"));
    m_ui->signInWd->setStyleSheet(m_ui->signInWd->styleSheet() + filledButtonStyle("signInRetryBtn"));
    // A text-only button: without its own background and padding the program's filled-button rule hides the word.
    m_ui->searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; background: transparent; padding: 0; font-size: 12px; color: %1;")
            .arg(QLatin1String(kAccent)));
    m_ui->widget_14->setStyleSheet(m_ui->widget_14->styleSheet() + filledButtonStyle("searchItemQualityDownloadBtn"));
    m_ui->openSiteBtn->setStyleSheet(
        QStringLiteral("border: 0; background: transparent; padding: 6px; font-size: 14px; color: %1;")
            .arg(QLatin1String(kAccent)));
    m_ui->openSiteBtn->hide();
}

// Reads m_waitsForSignIn as well as its arguments, so callers must set that flag first. With
// loading true, the flag decides whether the spinner or the sign-in message is seen inside the
// loading block.
void WebParseWd::showBlocks(bool loading, bool failed, bool ready)
{
    m_ui->loadingBlock->setVisible(loading);
    // Waiting for a sign-in is no loading: the spinner would sit over the message and its Retry.
    m_ui->signInWd->setVisible(loading && m_waitsForSignIn);
    m_ui->widget->setVisible(!m_waitsForSignIn);
    m_ui->retryBlock->setVisible(failed);
    m_ui->mainBlock->setVisible(ready);
    m_ui->detailBlock->setVisible(ready);
}

// The label gets a text shortened in the middle to fit kPathWidth pixels. The full path stays in
// m_shownFolder, where the folder dialog starts.
void WebParseWd::showFolder(const QString &folder)
{
    m_shownFolder = folder;
    m_ui->searchItemPathLabel->setText(elideTextMiddle(folder, m_ui->searchItemPathLabel->font(), kPathWidth));
}

// The clock starts when an awaited reply arrives, failed ones included, and is invalidated when a
// parse is sent or a sign-in is awaited.
bool WebParseWd::sameReplyStillFresh() const
{
    // No reply yet means a parse is on its way (or waits for a sign-in): nothing to renew.
    return !m_lastReply.isValid() || m_lastReply.elapsed() <= m_replyAgeLimitMs;
}

void WebParseWd::parseUrl(const QString &url)
{
    // Asking again for the page already shown leaves the panel, and the row chosen in it, as they
    // are until the reply has passed its age limit. Another address is parsed at once.
    if (url == m_pageUrl && sameReplyStillFresh())
        return;
    show();
    m_pageUrl = url;
    showFolder(StoragePath::instance()->currentLocation(false));
    onSearchItemRetryBtnClicked();
}

// Sends the parse for m_pageUrl. It serves parseUrl as well as both Retry buttons, so it resets
// all waiting state itself.
void WebParseWd::onSearchItemRetryBtnClicked()
{
    // Must be cleared before showBlocks, which would otherwise show the sign-in message in place
    // of the spinner.
    m_waitsForSignIn = false;
    m_lastReply.invalidate();
    showBlocks(true, false, false);
    // The parse gets the readable form of the address, with percent-encoded letters decoded where
    // that is unambiguous. m_pageUrl keeps the form it was given, because parseUrl compares
    // against it and the download request carries it.
    const QString url = QUrl::fromEncoded(m_pageUrl.toUtf8()).toString();
    // The new id replaces the old one, so a late reply to an earlier parse no longer matches. If
    // id 5 is still running when a retry gets id 6, the reply to 5 is dropped.
    m_awaitedId = parseSender() ? parseSender()(url) : Grabhiveutil::instance()->parseUtubedlUrl(url, 0, 0);
    // No engine, no reply: say so instead of spinning.
    if (m_awaitedId < 0)
        showFailed();
}

void WebParseWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    // -1 means that nothing is awaited. Without the first test, a reply carrying -1 would be taken
    // by a panel whose own id is -1.
    if (callbackId == -1 || callbackId != m_awaitedId)
        return;
    // Started before the reply is examined, so a failed reply ages like a good one and the same
    // page is not parsed again on every call.
    m_lastReply.start();
    if (httpcode != 200) {
        // This request is finished, so a second reply under the same id must not replace the
        // failure on screen.
        m_awaitedId = -1;
        showFailed(isRefusedForSignIn(httpcode), false, httpcode);
        return;
    }
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0) {
        showFailed();
        return;
    }
    // The reply has two parts: "code" with the error text, the source address and a possible
    // sign-in address, and "data" with the media. Error codes are compared as text, so the leading
    // zeros of "0000" count.
    const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
    const QString error = code.value(QStringLiteral("error")).toString();
    // Both codes ask for a sign-in. With a redirect address the panel waits for it, and without
    // one it shows the failure that offers to open the site.
    if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
        // A site without a known sign-in page: the user signs in on the site itself.
        if (code.value(QStringLiteral("redirect_url")).toString().isEmpty())
            showFailed(true);
        else
            waitForSignIn(code, page, downloadIdx);
        return;
    }
    if (error != QLatin1String("0000")) {
        // The number chooses the words in showFailureTexts. A code that is not a number becomes 0.
        showFailed(false, error == QLatin1String(kNoMediaCode), error.toInt());
        return;
    }
    // Set before showParseResult, because buildAudioColumn reads it to decide on the extra
    // lossless row.
    m_lossless = isLosslessSource(code.value(QStringLiteral("source_url")).toString());
    if (!showParseResult(reply.value(QStringLiteral("data")).toObject())) {
        showFailed();
        return;
    }
    qInfo().noquote() << "[WebParseWd] ready:" << m_title;
}

// Keeps the request alive across a sign-in. m_awaitedId is not cleared: it goes along with the
// sign-in request, and onResetParseCallbackIdChange swaps it when the parse is given a new id.
void WebParseWd::waitForSignIn(const QJsonObject &code, int page, int downloadIdx)
{
    const QString sourceUrl = code.value(QStringLiteral("source_url")).toString();
    m_lossless = isLosslessSource(sourceUrl);
    QString param;
    appendIdToList(page, param);
    appendIdToList(downloadIdx, param);
    // Stops the clock started for this reply. sameReplyStillFresh then holds, so a repeated
    // parseUrl for the page does not break off the wait.
    m_lastReply.invalidate();
    m_waitsForSignIn = true;
    showBlocks(true, false, false);
    qInfo().noquote() << "[WebParseWd] waits for a sign-in";
    CefCookiesManage::instance()->requestSiteLogin(code.value(QStringLiteral("redirect_url")).toString(), sourceUrl,
                                                   param, CefCookiesManage::OpParseBrowsePage, m_awaitedId);
}

void WebParseWd::onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId)
{
    // Without the test for -1, a panel that awaits nothing would adopt the id of somebody else's
    // request.
    if (oldCallbackId != -1 && oldCallbackId == m_awaitedId)
        m_awaitedId = newCallbackId;
}

// Stores the reason of the failure instead of finished texts, so retranslate can write them again
// in another language. The waiting flag goes first because showBlocks reads it.
void WebParseWd::showFailed(bool signInNeeded, bool noMedia, int code)
{
    qInfo().noquote() << "[WebParseWd] failed" << (signInNeeded ? "for want of a sign-in" : "");
    m_waitsForSignIn = false;
    m_signInNeeded = signInNeeded;
    m_noMedia = noMedia;
    m_failureCode = code;
    showFailureTexts();
    showBlocks(false, true, false);
}

// The reasons are tried in order: a needed sign-in, then a page without media, then the words for
// the failure code. A code without words of its own gets the general advice to try later.
void WebParseWd::showFailureTexts()
{
    if (m_signInNeeded) {
        m_ui->label_8->setText(tr("Sign-in needed"));
        m_ui->label_7->setText(tr("This page is for signed-in members: sign in to the site, then retry."));
    } else if (m_noMedia) {
        m_ui->label_8->setText(tr("No media here"));
        m_ui->label_7->setText(tr("This link is not media. Open a page that plays the video or audio, then retry."));
    } else {
        const QString words = ParseFailure::text(m_failureCode);
        m_ui->label_8->setText(tr("Parsing failed"));
        m_ui->label_7->setText(words.isEmpty() ? tr("Please try again later.") : words);
    }
    m_ui->openSiteBtn->setVisible(m_signInNeeded);
}

// The site's front page in a Browse tab, where the user signs in; the parse waits for that sign-in where the
// engine knows the site's sign-in cookies.
void WebParseWd::onOpenSiteBtnClicked()
{
    // The failed parse is not continued here, so -1 goes in place of a reply id.
    CefCookiesManage::instance()->requestSiteLogin(CefCookiesManage::frontPage(m_pageUrl), m_pageUrl,
                                                   QStringLiteral("0;0"), CefCookiesManage::OpParseBrowsePage, -1);
}

// Fits a picture of any shape onto the fixed 160 by 90 canvas: it is scaled to the full height and
// centred across.
void WebParseWd::onUpdateImage(int callbackId, QImage img)
{
    // A picture requested for an earlier page can arrive late; its id no longer matches and it is
    // dropped.
    if (callbackId != m_imageRequestId)
        return;
    const QPixmap picture = QPixmap::fromImage(img);
    // Also protects the division by the picture's height below, since a null picture has height 0.
    if (picture.isNull())
        return;
    const QPixmap scaled = picture.scaledToHeight(kCanvasHeight, Qt::SmoothTransformation);
    QPixmap canvas(kCanvasWidth, kCanvasHeight);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    // The scaled width is worked out from the original size. A 480 by 360 picture becomes 120 wide
    // and starts at x = 20, leaving grey bars of 20 pixels. One of 2000 by 900 becomes 200 wide
    // and starts at -20, so its sides are cut off.
    painter.drawPixmap((kCanvasWidth - img.width() * kCanvasHeight / img.height()) / 2, 0, scaled);
    // Painting has to end before the canvas is handed to the label, since a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    m_ui->searchItemSnapshot->setPixmap(canvas);
}

void WebParseWd::onUseLocation(int, QString location)
{
    showFolder(location);
}

void WebParseWd::keepMeta(const QJsonObject &data)
{
    // Cleared first, so a reply without "meta" does not inherit that of the previous page. The
    // object is kept as JSON text, which downloadRequest parses back.
    m_meta.clear();
    if (data.contains(QStringLiteral("meta")))
        m_meta = QString::fromUtf8(
            QJsonDocument(data.value(QStringLiteral("meta")).toObject()).toJson(QJsonDocument::Indented));
}

// Fills the panel from the reply's "data" object. It returns false, before any block is switched,
// when there are no audios, videos or images. A reply with images alone counts as a result and
// shows the audio placeholder.
bool WebParseWd::showParseResult(const QJsonObject &data)
{
    keepMeta(data);
    const QJsonArray audios = data.value(QStringLiteral("audios")).toArray();
    const QJsonArray videos = data.value(QStringLiteral("videos")).toArray();
    if (audios.isEmpty() && videos.isEmpty() && data.value(QStringLiteral("images")).toArray().isEmpty())
        return false;
    m_waitsForSignIn = false;
    showBlocks(false, false, true);
    const QJsonObject info = data.value(QStringLiteral("info")).toObject();
    // simplified() turns line breaks and runs of spaces into single spaces, so the title stays on
    // one line and is also usable as the download's name.
    setTitle(info.value(QStringLiteral("title")).toString().simplified());
    setThumbnail(info.value(QStringLiteral("thumbnail")).toString());
    setDuration(info.value(QStringLiteral("duration")).toString());
    const QString published = info.value(QStringLiteral("publishedAt")).toString();
    setViewsText(viewsAndDate(info.value(QStringLiteral("view_count")).toString(), tr(" views"), published));
    // Must run before fillSubtitleChoice, which reads the reordered list in m_subtitles.
    setSubtitles(data.value(QStringLiteral("subtitles")).toArray());
    fillSubtitleChoice();

    clearQualityArea();
    m_rowSelected = false;
    // The old rows have just been deleted, so this pointer would otherwise refer to a button that
    // no longer exists.
    m_lastRow = nullptr;
    const QString edition = AppInfo::instance()->appName();
    // The order of building sets more than the places on screen: the first column that asks for it
    // gets the preselected row. When video comes first and there are videos, a video row is chosen
    // whatever useMP4() says.
    const bool videoFirst = edition == QLatin1String("Reelpath") || edition == QLatin1String("Larkwen");
    if (videoFirst)
        buildVideoColumn(videos);
    if (audios.isEmpty())
        buildAudioPlaceholder();
    else
        buildAudioColumn(audios);
    if (!videoFirst)
        buildVideoColumn(videos);
    // Reached when no column asked for the preselection, for example when useMP4() holds and the
    // page has no videos. The row added last through addRow is then chosen, so Download has
    // something to work on.
    if (!m_rowSelected && m_lastRow)
        m_lastRow->setChecked(true);
    const bool tracks = !m_audioTrackNotes.isEmpty();
    m_ui->audioTrackLab->setVisible(tracks);
    m_ui->audioTrackCom->setVisible(tracks);
    // Takes up the spare width so that the columns stay together at the left. clearQualityArea
    // removes it again with the columns.
    m_ui->horizontalLayout_12->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return true;
}

// The label shows a shortened title, while m_title keeps the whole one for the download request.
void WebParseWd::setTitle(const QString &title)
{
    m_title = title;
    m_ui->searchItemTitle->setText(elideTextRight(title, m_ui->searchItemTitle->font(), kTitleWidth));
    m_ui->searchItemTitle->setToolTip(makeRichLabelText(title));
}

void WebParseWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    m_ui->searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    // The new id also disowns a picture still on its way for the previous page.
    m_imageRequestId = url.isEmpty() ? -1 : Search::instance()->requestImage(url);
}

void WebParseWd::setDuration(const QString &duration)
{
    m_duration = duration;
    m_ui->searchItemDuration->setText(duration);
    // Without a length the badge would be an empty grey box on the picture.
    m_ui->searchItemDuration->setVisible(!duration.isEmpty());
}

void WebParseWd::setViewsText(const QString &text)
{
    m_ui->searchViewsLabel->setText(text);
}

// Moves the first entry named exactly "English", in any letter case, to the front and keeps the
// order of the rest: French, English, German becomes English, French, German. fillSubtitleChoice
// falls back on the first entry, so this order matters there.
void WebParseWd::setSubtitles(const QJsonArray &subtitles)
{
    m_subtitles = QJsonArray();
    int english = -1;
    for (int i = 0; i < subtitles.size() && english < 0; ++i) {
        const QString name = subtitles.at(i).toObject().value(QStringLiteral("showname")).toString();
        if (name.compare(QLatin1String("english"), Qt::CaseInsensitive) == 0)
            english = i;
    }
    if (english >= 0)
        m_subtitles.append(subtitles.at(english));
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english)
            m_subtitles.append(subtitles.at(i));
    }
}

// Item 0 is "None", so subtitle i sits at item i + 1. When there are no subtitles the list is left
// empty and hidden, and the download then reads an empty subtitle address from it.
void WebParseWd::fillSubtitleChoice()
{
    IconDropdown *combo = m_ui->subtitlesCombo;
    combo->clear();
    const bool offered = !m_subtitles.isEmpty();
    m_ui->subtitleLab->setVisible(offered);
    combo->setVisible(offered);
    if (!offered)
        return;
    combo->addIconItem(tr("None"), QString::fromLatin1(kNone));
    const QString saved = Config::instance()->searchSubtitleLanguage();
    // 0 stands for "not found" in both variables, which works because item 0 is "None" and no
    // subtitle can have that number.
    int savedAt = 0;
    int englishAt = 0;
    for (int i = 0; i < m_subtitles.size(); ++i) {
        const QJsonObject entry = m_subtitles.at(i).toObject();
        const QString abbr = entry.value(QStringLiteral("abbr")).toString();
        combo->addIconItem(subtitleDisplayName(entry.value(QStringLiteral("showname")).toString(), abbr), abbr);
        combo->setItemData(i + 1, entry.value(QStringLiteral("url")).toString(), kSubtitleUrlRole);
        if (!saved.isEmpty() && abbr.toLower() == saved.toLower())
            savedAt = i + 1;
        if (abbr.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            englishAt = i + 1;
    }
    // A saved "None" wins, then the saved language, then "en", then the first subtitle. With "de"
    // saved and only "en" and "fr" offered, savedAt stays 0 and English at item 1 is chosen.
    const int current = saved == QLatin1String(kNone) ? 0 : savedAt ? savedAt : englishAt ? englishAt : 1;
    combo->setCurrentIndex(current);
}

void WebParseWd::clearQualityArea()
{
    // The rows go at once, so the group holds only this reply's buttons.
    while (QLayoutItem *item = m_ui->horizontalLayout_12->takeAt(0)) {
        // takeAt() hands over the layout item but leaves its widget alive, so both are deleted.
        // The spacer has no widget, and deleting a null pointer does nothing.
        delete item->widget();
        delete item;
    }
}

// Adds an empty row that the caller fills. Several columns may ask for a preselection, but
// m_rowSelected lets only the first such row since the last reset have it.
SearchListItemQualityWd *WebParseWd::addRow(QVBoxLayout *column, QWidget *parent, bool preselect)
{
    auto *row = new SearchListItemQualityWd(parent);
    column->addWidget(row);
    m_qualityGroup->addButton(row->button());
    m_lastRow = row->button();
    if (preselect && !m_rowSelected) {
        row->button()->setChecked(true);
        m_rowSelected = true;
    }
    return row;
}

// Returns the layout inside the scroll area, already headed by its title row. Callers get the list
// widget back through column->parentWidget() and use it as the parent of their rows.
QVBoxLayout *WebParseWd::addScrolledColumn(bool audio)
{
    auto *area = new QScrollArea(this);
    area->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->horizontalLayout_12->addWidget(area);
    auto *list = new QWidget(area);
    auto *column = new QVBoxLayout(list);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    if (audio)
        column->addWidget(new SearchListItemAudioWd(list));
    else
        column->addWidget(new SearchListItemVideoWd(list));
    // Set once the list has its layout, as QScrollArea requires; otherwise the list would not
    // show.
    area->setWidget(list);
    return column;
}

// A column takes the width its widest row needs, so a track's name shows whole; the other column gives way.
void WebParseWd::fitColumn(QVBoxLayout *column, int leastWidth)
{
    QWidget *list = column->parentWidget();
    // Finds all the rows under the list, the lossless one too. Call this after the rows have their
    // texts, since contentWidth() is measured here once.
    const QList<SearchListItemQualityWd *> rows = list->findChildren<SearchListItemQualityWd *>();
    int width = leastWidth;
    for (const SearchListItemQualityWd *row : rows)
        width = qMax(width, row->contentWidth());
    for (SearchListItemQualityWd *row : rows)
        row->setMinimumWidth(width);
    list->setMinimumWidth(width);
    // The list sits in the area's viewport.
    list->parentWidget()->parentWidget()->setMinimumWidth(width);
}

// Stands in for the audio column when the reply has no audio: two MP3 rows at 320k and 128k,
// without size or link. The track list is emptied, which also keeps it hidden.
void WebParseWd::buildAudioPlaceholder()
{
    m_ui->audioTrackCom->clear();
    m_audioTrackNotes.clear();
    auto *holder = new QWidget(this);
    holder->setMinimumWidth(kAudioColumnWidth);
    m_ui->horizontalLayout_12->addWidget(holder);
    auto *column = new QVBoxLayout(holder);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SearchListItemAudioWd(holder));
    const bool preselect = !AppInfo::instance()->useMP4();
    for (const auto &[high, quality] : { std::pair(true, "320k"), std::pair(false, "128k") }) {
        SearchListItemQualityWd *row = addRow(column, holder, preselect);
        row->setSizeText(QStringLiteral("--"));
        row->setExt(QStringLiteral("mp3"));
        row->setQuality(SearchListItemQualityWd::Audio, high, QString::fromLatin1(quality));
        // The empty link together with the ext "mp3" is the sign by which the Download slot
        // recognises these rows and sends the page to the batch download.
        row->setLink(QString());
    }
    column->addStretch();
}

// Fills the audio rows and the track list in one pass over the entries. The track is chosen after
// the loop, when it is known whether one of them is marked as the original.
void WebParseWd::buildAudioColumn(const QJsonArray &audios)
{
    QVBoxLayout *column = addScrolledColumn(true);
    QWidget *list = column->parentWidget();
    m_ui->audioTrackCom->clear();
    m_ui->audioTrackCom->addIconItem(tr("Original Audio"), QString::fromLatin1(kOriginalAudio));
    m_audioTrackNotes.clear();
    // Item number the next track will get; 0 is taken by the placeholder added above.
    int next = 1;
    int matched = 0;
    int marked = 0;
    bool markedSeen = false;
    // One M4A row per track: the first of each; a stream's languages are tracks of their own.
    QSet<QString> m4aTracks;
    FirstAudio first;
    const bool preselect = !AppInfo::instance()->useMP4();
    for (const QJsonValue &value : audios) {
        const QJsonObject entry = value.toObject();
        const QString ext = entry.value(QStringLiteral("ext")).toString();
        const QString size = entry.value(QStringLiteral("fileSize")).toString();
        const QString url = entry.value(QStringLiteral("url")).toString();
        const QString note = entry.value(QStringLiteral("format_note")).toString();
        // Done before the M4A test, so a skipped duplicate row can still add its track to the
        // list.
        if (!note.isEmpty())
            fillAudioTrack(note, entry, next, matched, marked, markedSeen);
        if (isM4a(ext)) {
            if (m4aTracks.contains(note))
                continue;
            // Entries without a note share the empty key, so they too get one M4A row between
            // them.
            m4aTracks.insert(note);
        }
        SearchListItemQualityWd *row = addRow(column, list, preselect);
        row->setExt(ext);
        row->setSizeText(size);
        row->setQuality(SearchListItemQualityWd::Audio, entry.value(QStringLiteral("hd")).toBool(),
                        entry.value(QStringLiteral("formatNote")).toString());
        row->setLink(url);
        AudioTrackChoice(m_ui->audioTrackCom).bindRow(row, note);
        // Remembers the first row's data for addLosslessRow. The first entry is never skipped as a
        // duplicate, so this is set whenever there are audios.
        if (!first.set)
            first = FirstAudio { true, size, url, ext };
    }
    if (m_lossless)
        addLosslessRow(column, list, first);
    chooseAudioTrack(matched, marked, markedSeen);
    // Called explicitly because the list sends no signal when its index stays the same. Without
    // it, the preselected row could belong to another track than the one shown.
    followTrackChoice();
    fitColumn(column, kAudioColumnWidth);
    column->addStretch();
}

// Registers an entry's track and notes its item number if it is the saved language or marked as
// original. When several tracks match, the last one counts. An entry that addTrack turns down uses
// up no number, so next stays in step with the list.
void WebParseWd::fillAudioTrack(const QString &note, const QJsonObject &entry, int &next, int &matched, int &marked,
                                bool &markedSeen)
{
    const QString saved = Config::instance()->searchAudioTrackLanguage();
    if (!AudioTrackChoice(m_ui->audioTrackCom).addTrack(entry))
        return;
    m_audioTrackNotes.append(note);
    if (!saved.isEmpty() && note.contains(saved, Qt::CaseInsensitive))
        matched = next;
    if (note.contains(QLatin1String("original"), Qt::CaseInsensitive)) {
        markedSeen = true;
        marked = next;
    }
    ++next;
}

// Takes the saved language first, then the original track, then item 0. With "English original" as
// item 1 and "German" as item 2, the placeholder is removed and the shift is 1: a saved "German"
// gives index 1, and no saved match gives index 0, the original. Without a marked track the
// placeholder stays and item 0 is the default.
void WebParseWd::chooseAudioTrack(int matched, int marked, bool markedSeen)
{
    // Item numbers are counted with the placeholder in place; a saved track found as item 1 stays chosen after
    // the placeholder goes.
    const int shift = markedSeen ? 1 : 0;
    if (markedSeen)
        m_ui->audioTrackCom->removeItem(0);
    if (matched > 0)
        m_ui->audioTrackCom->setCurrentIndex(matched - shift);
    else if (!m_audioTrackNotes.isEmpty())
        m_ui->audioTrackCom->setCurrentIndex(qMax(0, marked - shift));
}

// Offers the first audio again as 1411k, with the same link and ext; the request differs in its
// quality number. It bypasses addRow, so this row is neither preselected nor the fallback in
// m_lastRow.
void WebParseWd::addLosslessRow(QVBoxLayout *column, QWidget *parent, const FirstAudio &first)
{
    auto *separator = new QLabel(parent);
    separator->setObjectName(QStringLiteral("label"));
    separator->setFixedSize(212, 1);
    separator->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 0.1);"));
    column->addWidget(separator);
    auto *row = new SearchListItemQualityWd(parent);
    column->addWidget(row);
    row->setSizeText(parseSizeText(first.size, 4));
    row->setExt(first.ext);
    row->setQuality(SearchListItemQualityWd::Audio, true, QStringLiteral("1411k"));
    row->setLink(first.url);
    // Joining the group by hand is what makes this row selectable, because selectedRow asks the
    // group.
    m_qualityGroup->addButton(row->button());
}

void WebParseWd::buildVideoColumn(const QJsonArray &videos)
{
    // Unlike the audio side, no column or placeholder is added when there is nothing to list.
    if (videos.isEmpty())
        return;
    QVBoxLayout *column = addScrolledColumn(false);
    QWidget *list = column->parentWidget();
    for (const QJsonValue &value : videos) {
        const QJsonObject entry = value.toObject();
        const bool ownAudio = entry.value(QStringLiteral("audio_exist")).toBool();
        // Asks for the preselection regardless of useMP4(); an audio row chosen earlier keeps it.
        SearchListItemQualityWd *row = addRow(column, list, true);
        row->setExt(entry.value(QStringLiteral("ext")).toString());
        row->setQuality(SearchListItemQualityWd::Video, entry.value(QStringLiteral("hd")).toBool(),
                        entry.value(QStringLiteral("formatNote")).toString());
        row->setSizeText(entry.value(QStringLiteral("fileSize")).toString());
        row->setLink(entry.value(QStringLiteral("url")).toString());
        // A video without sound of its own carries the address of a separate audio. An empty
        // address tells downloadRequest that no second link is needed.
        row->setAudioLink(ownAudio ? QString() : entry.value(QStringLiteral("orgin_audio_url")).toString());
    }
    fitColumn(column, 0);
    // Keeps a short list at the top, level with the audio column, instead of spread over the column's height.
    column->addStretch();
}

// A track chosen in the list moves the choice off an audio row of another track, to the first row of its own.
void WebParseWd::followTrackChoice()
{
    const SearchListItemQualityWd *chosen = selectedRow();
    const QString track = m_ui->audioTrackCom->currentData().toString();
    // Rows without a track name belong to no track, so the choice stays on them whatever the list
    // shows. It also stays where it is when no row of the new track is found.
    if (!chosen || chosen->trackName().isEmpty() || chosen->trackName() == track)
        return;
    for (SearchListItemQualityWd *row : findChildren<SearchListItemQualityWd *>()) {
        if (row->trackName() == track) {
            row->button()->setChecked(true);
            return;
        }
    }
}

SearchListItemQualityWd *WebParseWd::selectedRow() const
{
    QAbstractButton *checked = m_qualityGroup->checkedButton();
    // Relies on the button being a direct child of its row; with any other parent the cast gives
    // null.
    return checked ? qobject_cast<SearchListItemQualityWd *>(checked->parentWidget()) : nullptr;
}

// Collects the choices and starts the download. Rows with a link go through downloadRequest and
// those of the audio placeholder through addBatchDownload.
void WebParseWd::onSearchItemQualityDownloadBtnClicked()
{
    emit sHideWd();
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_browse"));
    // An empty folder in the request means that no folder of its own was set. The disk check needs
    // a real path, so it falls back on the current location.
    const QString saveFolder = m_ownFolderFlag ? m_ownFolder : QString();
    const QString checked = saveFolder.trimmed().isEmpty() ? StoragePath::instance()->currentLocation(false)
                                                           : saveFolder;
    if (!DiskFullDialog::allowsDownloadTo(checked))
        return;
    const QString subtitleUrl = m_ui->subtitlesCombo->currentData(kSubtitleUrlRole).toString();
    const QString subtitleCode = m_ui->subtitlesCombo->currentData().toString();
    const SearchListItemQualityWd *row = selectedRow();
    const AudioTrackChoice tracks(m_ui->audioTrackCom);
    const int track = tracks.trackFor(row);
    const QString trackCode = m_ui->audioTrackCom->itemData(track).toString();
    GAnalytics::instance()->sendEvent(tracks.trackLink(track).isEmpty()
                                          ? QStringLiteral("dl_original_audio")
                                          : QStringLiteral("dl_other_audio"));
    if (!row)
        return;
    // A placeholder row from buildAudioPlaceholder: there is no media link, so the page address
    // and the number, 320 or 128, go to the batch download. Returning here leaves the saved track
    // and subtitle languages untouched.
    if (row->link().isEmpty() && row->downloadExt() == QLatin1String("mp3")) {
        addBatchDownload(qualityNumber(row->qualityText()));
        return;
    }
    const QJsonObject request = downloadRequest(row, saveFolder, subtitleUrl, track);
    qDebug().noquote() << "[downloadInfo]" << QJsonDocument(request).toJson(QJsonDocument::Compact);
    // Saved for the next reply, where fillAudioTrack and fillSubtitleChoice preselect by these
    // values.
    Config::instance()->setSearchAudioTrackLanguage(trackCode);
    Config::instance()->setSearchSubtitleLanguage(subtitleCode);
    sendDownload(request, false);
}

// Builds the request from the row and the page's details. An audio row yields one "audio" link. A
// video row yields "video", and "audio" as well if its sound is separate. A link belonging to the
// chosen track replaces the row's own audio link.
QJsonObject WebParseWd::downloadRequest(const SearchListItemQualityWd *row, const QString &saveFolder,
                                        const QString &subtitleUrl, int track) const
{
    const AudioTrackChoice tracks(m_ui->audioTrackCom);
    const QString trackLink = tracks.trackLink(track);
    QJsonObject request { { QStringLiteral("name"), m_title },
                          { QStringLiteral("duration"), m_duration },
                          { QStringLiteral("saveLocation"), saveFolder },
                          { QStringLiteral("totalSize"), m_totalSize.toInt() },
                          { QStringLiteral("subtitles"), subtitleUrl },
                          { QStringLiteral("downloadUrl"), m_pageUrl },
                          { QStringLiteral("thumbnail"), m_thumbnailUrl } };
    const int quality = qualityNumber(row->qualityText());
    QJsonObject info;
    if (row->kind() == SearchListItemQualityWd::Audio) {
        info.insert(QStringLiteral("audio"), mediaLink(trackLink.isEmpty() ? row->link() : trackLink, quality));
    } else if (row->kind() == SearchListItemQualityWd::Video) {
        info.insert(QStringLiteral("video"), mediaLink(tracks.withTrackLanguage(row->link(), track), quality));
        // Tested on the row's own audio link, so a video that already has sound gets no second
        // link even when the track has one. The quality is 0 because the row's number describes
        // the picture.
        if (!row->audioLink().isEmpty())
            info.insert(QStringLiteral("audio"), mediaLink(trackLink.isEmpty() ? row->audioLink() : trackLink, 0));
    }
    if (row->kind() == SearchListItemQualityWd::Audio || row->kind() == SearchListItemQualityWd::Video)
        request.insert(QStringLiteral("ext"), row->downloadExt());
    // Tells the receiver which kind of row was chosen, as the number of the kind.
    info.insert(QStringLiteral("bit"), row->kind());
    info.insert(QStringLiteral("meta"), jsonObjectFromString(m_meta));
    request.insert(QStringLiteral("downloadInfo"), info);
    return request;
}

// Describes the page itself instead of a media link, as a list of one item. The quality goes in as
// text, such as "320".
void WebParseWd::addBatchDownload(int quality)
{
    QJsonObject item { { QStringLiteral("checkedTitle"), m_title },
                       { QStringLiteral("checkedUrl"), m_pageUrl },
                       { QStringLiteral("checkedQuality"), QString::number(quality) },
                       { QStringLiteral("checkedType"), QStringLiteral("music") },
                       { QStringLiteral("checkedExt"), QStringLiteral("mp3") },
                       { QStringLiteral("needChangeLocation"), m_ownFolderFlag },
                       { QStringLiteral("checkedLocation"), m_ownFolder },
                       { QStringLiteral("checkedNeedSubtitles"), false },
                       { QStringLiteral("checkedFavicon"), checkedFaviconOf(m_pageUrl) },
                       { QStringLiteral("checkedDuration"), m_duration },
                       { QStringLiteral("checkedThumbnail"), m_thumbnailUrl } };
    if (Config::instance()->downloadSubtitles())
        item.insert(QStringLiteral("subtitleLanguage"), Config::instance()->subtitleLanguage());
    sendDownload(QJsonObject { { QStringLiteral("url"), QJsonArray { item } } }, true);
}

// An installed sender gets both kinds of request and tells them apart by the batch flag. Otherwise
// the flag picks the engine service, and the two expect differently shaped objects.
void WebParseWd::sendDownload(const QJsonObject &request, bool batch)
{
    if (downloadSender())
        downloadSender()(request, batch);
    else if (batch)
        DataManage::instance()->batchDownload(request, true);
    else
        ParsedDownloader::instance()->downloadParsedItem(request, false);
}

void WebParseWd::onSearchItemChangeBtnClicked()
{
    QString folder = QFileDialog::getExistingDirectory(this, tr("Change saved Folder"), m_shownFolder,
                                                       QFileDialog::ShowDirsOnly);
    // Cancelling the dialog returns an empty path, and the folder stays as it was.
    if (folder.isEmpty())
        return;
    // Added before the path is stored and compared, because the comparison with the current
    // location below is an exact text match.
    folder.append(QLatin1Char('/'));
    StoragePath::instance()->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Browse"));
    showFolder(folder);
    // Requests name their own folder only when the storage service settled on another one.
    const bool current = folder == StoragePath::instance()->currentLocation(false);
    m_ownFolderFlag = !current;
    m_ownFolder = current ? QString() : folder;
}

// Receives the visible, translated name and saves the code behind it. A text that matches no item
// changes nothing.
void WebParseWd::onSubtitlesLanguageChanced(QString text)
{
    const int index = m_ui->subtitlesCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchSubtitleLanguage(m_ui->subtitlesCombo->itemData(index).toString());
}

// Works like onSubtitlesLanguageChanced: the visible name is looked up and the item's data is
// saved.
void WebParseWd::onAudioTrackLanguageChanced(QString text)
{
    const int index = m_ui->audioTrackCom->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchAudioTrackLanguage(m_ui->audioTrackCom->itemData(index).toString());
}

void WebParseWd::onSubtitlesCheckToggled(bool bToggled)
{
    Config::instance()->setSearchDownloadSubtitles(bToggled);
}

void WebParseWd::retranslate()
{
    m_ui->label_3->setText(tr("Loading..."));
    m_ui->signInLab->setText(tr("Sign in to the site in the tab that opened, or try again."));
    m_ui->mp3BtnIcon_4->setText(tr("Retry"));
    // Writes the failure words again from the stored reason, so a failure on screen changes
    // language without a new parse.
    showFailureTexts();
    m_ui->openSiteBtn->setText(tr("Open the site in Browse"));
    m_ui->mp3BtnIcon_3->setText(tr("Retry"));
    m_ui->subtitleLab->setText(tr("Subtitles/Lyrics"));
    m_ui->audioTrackLab->setText(tr("Audio Track"));
    m_ui->searchItemChangeBtn->setText(tr("Change"));
    m_ui->mp3BtnIcon_2->setText(tr("Download"));
}

// Qt sends LanguageChange to widgets when a translator is installed or removed. The event still
// goes on to QFrame, which handles the other kinds of change.
void WebParseWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}
