/*
 * Builds a notice card about a YouTube download outage, or later about its end, from two remote
 * JSON entries. loadNotice() has to run before the dialog is shown: it picks the entry, passes its
 * texts to fill() and switches a stored flag, and its result tells whether there is anything to
 * show. Title and message are HTML-escaped before they reach the rich-text labels, and the contact
 * link is put together in templatedMessage(). A click on that link runs through linkTarget()
 * again, so building the link and opening it follow the same rule.
 */
#include "repair_dialog.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "data/config.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/mainwindowcard.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Used for both the contact link and the button, which keeps the two in the same colour.
const char kLinkColour[] = "rgba(28, 141, 252, 1)";

// A missing key or a value that is not a string gives an empty string, so an incomplete entry
// leaves blank text instead of failing.
QString textOf(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

// An address with nothing that could add recipients or header fields to a mail link.
bool isPlainEmail(const QString &address)
{
    // The excluded characters have a meaning in a mail link: "?" and "&" begin and divide header
    // fields, ":", "/" and "#" delimit parts of a URL, and "%" could stand for any of them in
    // encoded form. The domain needs a dot with text on both sides.
    static const QRegularExpression rule(QStringLiteral("^[^@\\s?&/:#%]+@[^@\\s?&/:#%]+\\.[^@\\s?&/:#%]+$"));
    return rule.match(address).hasMatch();
}

bool isHttpsAddress(const QString &link)
{
    // Strict parsing rejects a malformed address instead of repairing it. The host test is needed
    // because a text such as "https:page" has the right scheme but names no server.
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
           && !link.contains(QRegularExpression(QStringLiteral("\\s")));
}

QString versionPart()
{
    // With version "2.1" and engine version "7" this gives "2.1_7"; without an engine version it
    // gives "2.1", with no trailing underscore.
    const AppInfo *info = AppInfo::instance();
    return info->engineVersion().isEmpty() ? info->version()
                                           : info->version() + QLatin1Char('_') + info->engineVersion();
}

// The address must already have passed isPlainEmail(), as linkTarget() ensures, because it becomes
// the path of the link unchanged.
QUrl supportMail(const QString &address)
{
    const QString appName = AppInfo::instance()->appName();
    // Only this request is translated. The labels added below stay in English whatever language
    // the user has chosen.
    QString body = repair_dialog::tr("Please describe your problem and attach the screenshot, so we can help you solve "
                                     "the problem.");
    body += QStringLiteral("\nProduct: ")
            + QStringLiteral("%1 %2 %3").arg(appName, AppUrl::instance()->argPlatformNameWin(), versionPart());
    body += QStringLiteral("\nOs Version: ") + QSysInfo::prettyProductName();
    body += QStringLiteral("\nCountry: ") + User::instance()->country();
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(address);
    QUrlQuery query;
    // Subject and body are percent-encoded before they enter the query, so an "&" in a product
    // name becomes "%26" and does not start a new field. The line breaks of the body survive in
    // the same way.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(appName + QStringLiteral(" Update Complete"))));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    mail.setQuery(query);
    return mail;
}

// The card inside the window's shadow room.
constexpr QRect kCard(90, 80, 400, 208);
// Has to agree with the 16px border radius in the frame's style sheet, which repeats the number as
// text.
constexpr int kCardRadius = 16;

} // namespace

repair_dialog::repair_dialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("repair_dialogClass"));
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    // The window is larger than the card. With the card at 90, 80 and 400 by 208 in size, 98
    // pixels stay free on its right (588 - 490) and 126 below it (414 - 288).
    resize(588, 414);
    makeCardWindow(this, kCard, kCardRadius);
    setWindowTitle(QStringLiteral("repair_dialog"));

    auto *frame = new QFrame(this);
    m_frame = frame;
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(kCard);
    frame->setMinimumSize(kCard.size());
    frame->setFrameShape(QFrame::NoFrame);
    frame->setStyleSheet(QStringLiteral("QFrame#frame { background: rgba(255,255,255,1); border: 1px solid rgba(0, "
                                        "0, 0, 0.05); border-radius: 16px; }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QWidget(frame);
    top->setObjectName(QStringLiteral("widget"));
    top->setFixedHeight(20);
    top->setCursor(Qt::PointingHandCursor);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 4, 0);
    topLayout->addStretch();
    auto *closeBtn = new QPushButton(top);
    closeBtn->setObjectName(QStringLiteral("close_btn"));
    closeBtn->setFixedSize(20, 20);
    // The program's button rule would fill the cross's button blue.
    closeBtn->setStyleSheet(QStringLiteral("border: 0; padding: 0; background: transparent;"));
    closeBtn->setIcon(QIcon(QStringLiteral(":/image/dialog/close.png")));
    closeBtn->setIconSize(QSize(20, 20));
    closeBtn->setCursor(Qt::PointingHandCursor);
    topLayout->addWidget(closeBtn);
    layout->addWidget(top);

    auto *body = new QWidget(frame);
    body->setObjectName(QStringLiteral("widget_2"));
    // Together with the 20 pixels of the top strip, the minimum of 188 makes up the card's height
    // of 208.
    body->setMinimumSize(400, 188);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(16);
    bodyLayout->setContentsMargins(24, 0, 24, 24);
    m_title = new QLabel(body);
    m_title->setObjectName(QStringLiteral("title_lab"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(
        QStringLiteral("QLabel#title_lab{color: #101417;border: 0px;font-size: 16px;font-weight:460;}"));
    // This title, the message and the button text below are placeholders that stay until fill()
    // replaces them.
    m_title->setText(QString::fromUtf8("\xF0\x9F\x9B\xA0\xEF\xB8\x8F") + tr("fixing youtube downloads"));
    m_content = new QLabel(body);
    m_content->setObjectName(QStringLiteral("content_lab"));
    m_content->setAlignment(Qt::AlignCenter);
    m_content->setWordWrap(true);
    m_content->setStyleSheet(QStringLiteral("QLabel#content_lab{border: 0px;}"));
    m_content->setText(tr("YouTube downloads are temporarily unavailable due to recent changes on the YouTube "
                          "platform.\nWe're urgently updating our system to restore this feature ASAP. Thanks for "
                          "your patience."));
    auto *buttonRow = new QWidget(body);
    buttonRow->setObjectName(QStringLiteral("widget_3"));
    buttonRow->setFixedHeight(40);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(tr("Got It"), buttonRow);
    m_button->setObjectName(QStringLiteral("pushButton"));
    m_button->setMinimumSize(180, 40);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
                                .arg(QLatin1String(kLinkColour), AppColor::instance()->appButtonText()));
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_button);
    buttonLayout->addStretch();
    bodyLayout->addWidget(m_title);
    bodyLayout->addWidget(m_content);
    bodyLayout->addWidget(buttonRow);
    layout->addWidget(body);

    // QLabel emits linkActivated only while it does not open links itself, which is its default.
    // Turning on external links for this label would bypass contectLink() and its check.
    connect(m_content, &QLabel::linkActivated, this, &repair_dialog::contectLink);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_button, &QPushButton::clicked, this, &QDialog::accept);
}

repair_dialog::~repair_dialog() = default;

// An outage notice has priority and sets the flag; the completed notice needs the flag and clears
// it. So with an outage entry the first call returns true, after the entry is gone the next call
// shows the completed notice once, and a further call returns false.
bool repair_dialog::loadNotice()
{
    Config *config = Config::instance();
    const QJsonObject progress = AppUrl::instance()->fixDialogProgress();
    if (!progress.isEmpty()) {
        // The outage message is escaped as a whole, so braces in it stay visible as text and no
        // link arises.
        fill(textOf(progress, "title").toHtmlEscaped(), textOf(progress, "content").toHtmlEscaped(),
             textOf(progress, "button"));
        config->setYoutubeUpdate(true);
        return true;
    }
    if (!config->youtubeUpdate())
        return false;
    // If there is no completed entry yet, the flag stays set, and a later call can still show that
    // notice.
    const QJsonObject completed = AppUrl::instance()->fixDialogCompleted();
    if (completed.isEmpty())
        return false;
    fill(textOf(completed, "title").toHtmlEscaped(), templatedMessage(textOf(completed, "content")),
         textOf(completed, "button"));
    config->setYoutubeUpdate(false);
    return true;
}

QString repair_dialog::templatedMessage(const QString &content)
{
    // The lazy match ends a group at the first closing brace, so "{a} or {b}" is two groups. A
    // group that spans a line break does not match and stays as text.
    static const QRegularExpression group(QStringLiteral("\\{(.*?)\\}"));
    const QRegularExpressionMatch first = group.match(content);
    if (!first.hasMatch())
        return content.toHtmlEscaped();
    const QString contact = AppUrl::instance()->contactUs();
    const QString target = contact.isEmpty() ? AppUrl::instance()->supportEmail() : contact;
    // The words of the first group serve for all groups: "{a} or {b}" shows "a" in both places.
    const QString words = first.captured(1).toHtmlEscaped();
    // A target that linkTarget() refuses leaves plain words without an anchor. The values go into
    // the pattern in a single arg() call, so a "%1" inside the words is not taken for a place
    // marker.
    const QString replacement = linkTarget(target).isEmpty()
                                    ? QStringLiteral(" %1 ").arg(words)
                                    : QStringLiteral("<a style='color: %1;' href=\"%2\"> %3 </a>")
                                          .arg(QLatin1String(kLinkColour), target.toHtmlEscaped(), words);
    QString message;
    int from = 0;
    QRegularExpressionMatchIterator it = group.globalMatch(content);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The text between groups is escaped piece by piece, because escaping the finished message
        // would destroy the anchors. For "Write {us} now" the group spans 6 to 10, so "Write "
        // comes before the link and " now" is added after the loop.
        message += content.mid(from, match.capturedStart() - from).toHtmlEscaped() + replacement;
        from = match.capturedEnd();
    }
    return message + content.mid(from).toHtmlEscaped();
}

// Title and message are inserted into HTML as they are, so the caller must escape them first. The
// button text is set as it comes, without that step.
void repair_dialog::fill(const QString &title, const QString &message, const QString &button)
{
    m_button->setText(button);
    // A link in the title goes nowhere: only the message's contact link is meant to be followed.
    m_title->setTextInteractionFlags(Qt::NoTextInteraction);
    m_title->setOpenExternalLinks(false);
    m_title->setTextFormat(Qt::RichText);
    m_title->setText(QStringLiteral("<div style=\"font-size: 16px; font-weight: 600; line-height: 22px; text-align: "
                                    "center; color: #101417\">%1 <br></div>")
                         .arg(title));
    m_content->setTextFormat(Qt::RichText);
    m_content->setText(QStringLiteral("<div style=\"font-size: 16px; font-weight: 400; line-height: 14px; "
                                      "text-align: center; color: %2\">%1 </div>")
                           .arg(message, QStringLiteral("rgba(16, 20, 23, 0.7)")));
    // The frame was placed by setGeometry() and not by a layout, so it must be told to fit the new
    // text. Its minimum size keeps a short notice from shrinking it below the card.
    m_frame->adjustSize();
}

QUrl repair_dialog::linkTarget(const QString &link)
{
    const QString trimmed = link.trimmed();
    // Blanks around a web address are tolerated here, while the mail test below gets the text
    // untrimmed.
    if (isHttpsAddress(trimmed))
        return QUrl(trimmed, QUrl::StrictMode);
    if (isPlainEmail(link))
        return supportMail(link);
    return QUrl();
}

// The href is checked again at the click, and an empty result means that nothing is opened.
void repair_dialog::contectLink(QString link)
{
    const QUrl target = linkTarget(link);
    if (!target.isEmpty())
        QDesktopServices::openUrl(target);
}
