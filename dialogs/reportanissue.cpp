/*
 * Collects the facts of a failed download together with the user's description and email address,
 * and posts them as a form to the feedback endpoint. The setters store the failure's data and
 * redraw the read-only block, and the same fields later go into the request. A submit checks the
 * email address, locks the button, shows the spinner and calls sendReport(); the reply arrives
 * asynchronously in onNetworkFinished(). Both the early failure and the handled reply end in
 * endRequest(), which unlocks the form for another try.
 */
#include "reportanissue.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/linkextraction.h"
#include "app/staticconstants.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "ui_reportanissue.h"
#include "widgets/autoclosemessagebox.h"

#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrlQuery>

namespace {

// In milliseconds. A stalled transfer is aborted and then reaches onNetworkFinished() as an error,
// so the form does not stay locked.
constexpr int kTransferTimeoutMs = 20000;
// Compared as text, so the zeros count; a numeric 0 in the reply would not be taken for success.
const char kSuccess[] = "00000";

// Version "2.1" with engine "7" gives "2.1_7", and an empty engine version leaves just "2.1".
QString versionPart()
{
    const AppInfo *info = AppInfo::instance();
    const QString engine = info->engineVersion();
    return engine.isEmpty() ? info->version() : info->version() + QLatin1Char('_') + engine;
}

QString productLine()
{
    return QStringLiteral("%1 %2 %3")
        .arg(AppInfo::instance()->appName(), AppUrl::instance()->argPlatformNameWin(), versionPart());
}

// Country and city travel, and are shown, only as a pair.
bool locationKnown()
{
    return !userCountry().isEmpty() && !userCity().isEmpty();
}

// Plain http is only for the loopback stand-in of the backend.
bool isAllowedEndpoint(const QUrl &url)
{
    // The host is compared literally, so plain http to "localhost" is refused even though it
    // usually means the same machine.
    return url.scheme() == QLatin1String("https")
        || (url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1"));
}

} // namespace

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::ReportAnIssue)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setTransferTimeout(kTransferTimeoutMs);
    setDialogKeysEnabled(true);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(60);
    m_ui->setupUi(contentFrame());
    // A plain QWidget paints the background from its style sheet only with this attribute set.
    m_ui->widget->setAttribute(Qt::WA_StyledBackground);
    // The cross and the spinner lie over the form's column, outside its layout.
    m_ui->closeBtn->raise();
    m_ui->spinner->raise();
    adjustToContent();
    setBorderRadius(16);
    // Fills the block with the default values, code 0 and quality 0, until the setters supply the
    // real ones.
    refreshInfo();
    m_ui->reportAnIssure_errorLabel->clear();
    // The animation starts here and keeps its state while hidden; a request later only shows and
    // hides the widget.
    m_ui->spinner->hide();
    m_ui->spinner->start();
    // Set before textChanged is connected, so onSearchEditChanged() does not run for this text.
    // The button's first state is therefore worked out at the end of the constructor.
    m_ui->emailLineEdit->setText(User::instance()->email());
    setSubmitLook(false);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ReportAnIssue::onSubmitBtnClicked);
    connect(m_ui->emailLineEdit, &QLineEdit::textChanged, this, &ReportAnIssue::onSearchEditChanged);
    connect(m_ui->questionTextEdit, &QPlainTextEdit::textChanged, this, &ReportAnIssue::limitDescription);
    connect(m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);
    if (m_ui->emailLineEdit->text().isEmpty())
        m_ui->submitBtn->setEnabled(false);
    else
        setSubmitLook(true);
}

ReportAnIssue::~ReportAnIssue()
{
    // The widgets belong to the content frame and are deleted with it. This object only holds
    // pointers to them and has no parent that would free it.
    delete m_ui;
}

void ReportAnIssue::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(contentFrame());
    QWidget::changeEvent(event);
}

// Changes the colours only. Whether the button can be clicked is set separately with setEnabled(),
// so callers that want both must do both.
void ReportAnIssue::setSubmitLook(bool enabled)
{
    if (enabled)
        m_ui->submitBtn->setStyleSheet(
            QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
                .arg(QStringLiteral("rgba(28, 141, 252, 1)"), AppColor::instance()->appButtonText()));
    else
        m_ui->submitBtn->setStyleSheet(
            QStringLiteral("font-size: 14px;  color: %1; border-radius: 8px;border: 1px solid "
                           "#C5C5C5; ")
                .arg(QStringLiteral("#9C9C9C")));
}

void ReportAnIssue::setErrorInfo(int code, const QString &url)
{
    m_code = code;
    m_url = url;
    refreshInfo();
}

void ReportAnIssue::setFormat(const QString &format)
{
    m_format = format;
    refreshInfo();
}

void ReportAnIssue::setQuality(int quality)
{
    m_quality = quality;
    refreshInfo();
}

// Each setter ends here, so they can be called in any order and the block shows the latest values.
void ReportAnIssue::refreshInfo()
{
    m_ui->label->setText(reportInfo());
}

QString ReportAnIssue::reportInfo() const
{
    QStringList lines { QStringLiteral("Product: ") + productLine(),
                        QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
                        QStringLiteral("ErrorCode: ") + QString::number(m_code),
                        QStringLiteral("Url: ") + m_url,
                        QStringLiteral("Format: ") + m_format,
                        QStringLiteral("Quality: ") + QString::number(m_quality) };
    // Appended last and only as a pair, so the lines above keep their positions whether or not the
    // location is known.
    if (locationKnown())
        lines << QStringLiteral("Country: ") + userCountry() << QStringLiteral("City: ") + userCity();
    return lines.join(QLatin1Char('\n'));
}

bool ReportAnIssue::isValidEmail(const QString &email)
{
    // The domain separators may be any character but a blank, as before; the local part takes the usual marks.
    static const QRegularExpression rule(
        QStringLiteral("^[a-zA-Z0-9\\x{4E00}-\\x{9FA5}._+-]+@[a-zA-Z0-9_-]+(\\S[a-zA-Z0-9_-]+)+$"));
    // The domain needs a first part, a separator and a further part, so at least three characters:
    // "b" fails and "b.c" passes. The range in the local part admits Chinese characters.
    return rule.match(email).hasMatch();
}

// Works from its arguments and not from the form, so the result does not depend on an open dialog.
// The location is the exception to what the caller passes in: it is looked up here.
QByteArray ReportAnIssue::buildReportBody(int code, const QString &url, const QString &description,
                                          const QString &email, const QString &format, int quality)
{
    const QJsonObject system { { QStringLiteral("ErrorCode"), code },
                               { QStringLiteral("Os Version"), QSysInfo::prettyProductName() },
                               { QStringLiteral("Product"),
                                 QStringLiteral("%1 %2 %3_%4")
                                     .arg(AppInfo::instance()->appName(), AppUrl::instance()->argPlatformNameWin(),
                                          AppInfo::instance()->version(), AppInfo::instance()->engineVersion()) },
                               { QStringLiteral("Url"), url } };
    // The indented JSON is folded into one line, since simplified() turns each run of blanks and
    // line breaks into a single space. The result is still valid JSON.
    const QString systemInfo = QString::fromUtf8(QJsonDocument(system).toJson(QJsonDocument::Indented)).simplified();
    // The description is cut again here because a caller can pass text that never went through
    // limitDescription().
    QList<QPair<QString, QString>> fields { { QStringLiteral("system_info"), systemInfo },
                                            { QStringLiteral("description"), description.left(kMaxDescription) },
                                            { QStringLiteral("email"), email },
                                            { QStringLiteral("format"), format },
                                            { QStringLiteral("quality"), QString::number(quality) } };
    if (locationKnown())
        fields << qMakePair(QStringLiteral("Country"), userCountry()) << qMakePair(QStringLiteral("City"), userCity());
    // Every value fully encoded, so "&", "=", "+" and "%" in what the user typed arrive as typed.
    QUrlQuery query;
    // A description "a&b=c" is stored as "a%26b%3Dc", and the fully encoded output keeps it that
    // way. What results is plain ASCII, so the conversion to Latin-1 loses nothing.
    for (const auto &field : fields)
        query.addQueryItem(field.first, QString::fromLatin1(QUrl::toPercentEncoding(field.second)));
    return query.query(QUrl::FullyEncoded).toLatin1();
}

void ReportAnIssue::limitDescription()
{
    const QString text = m_ui->questionTextEdit->toPlainText();
    if (text.size() <= kMaxDescription)
        return;
    // Setting the text emits textChanged and enters this method again; the second pass finds no
    // more than the allowed length and returns, which ends the recursion. The cursor is moved
    // because replacing the text puts it at the start.
    m_ui->questionTextEdit->setPlainText(text.left(kMaxDescription));
    m_ui->questionTextEdit->moveCursor(QTextCursor::End);
}

void ReportAnIssue::onCloseBtnClicked()
{
    close();
}

void ReportAnIssue::onSearchEditChanged(const QString &text)
{
    // Acts only on the step from disabled to enabled, so further typing does not set the style
    // sheet again.
    if (!m_ui->submitBtn->isEnabled()) {
        m_ui->submitBtn->setEnabled(true);
        setSubmitLook(true);
    }
    // Comes second so that it has the last word: when the field is emptied, the button ends up
    // disabled whatever the block above did.
    if (text.isEmpty()) {
        setSubmitLook(false);
        m_ui->submitBtn->setEnabled(false);
    }
}

void ReportAnIssue::onSubmitBtnClicked()
{
    m_ui->reportAnIssure_errorLabel->clear();
    const QString email = m_ui->emailLineEdit->text();
    if (email.isEmpty()) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    if (!isValidEmail(email)) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Please enter a valid email address."));
        return;
    }
    // Locked before sending so that a second click cannot post the report twice. The button keeps
    // its active colours meanwhile.
    m_ui->submitBtn->setEnabled(false);
    m_ui->spinner->show();
    sendReport();
}

// Does not check the email address; onSubmitBtnClicked() does that before it calls this.
void ReportAnIssue::sendReport()
{
    const QString endpoint = AppUrl::instance()->addFeedback();
    const QUrl url(endpoint, QUrl::TolerantMode);
    if (!url.isValid() || !isValidUrl(endpoint) || !isAllowedEndpoint(url)) {
        qWarning() << "[ReportAnIssue] no usable feedback endpoint";
        m_ui->reportAnIssure_errorLabel->setText(tr("Network error. Please try again."));
        // No request was started, so no finished signal will come to unlock the form.
        endRequest();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    m_network->post(request,
                    buildReportBody(m_code, m_url, m_ui->questionTextEdit->toPlainText(), m_ui->emailLineEdit->text(),
                                    m_format, m_quality));
}

void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    // Scheduled first so that the reply is released on every return path below; it stays usable
    // until control is back in the event loop.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Network error. Please try again."));
        endRequest();
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!body.isEmpty())
        qDebug() << "[Json]:" << body;
    // An empty or malformed body gives a document that is not an object, and the method goes
    // straight to endRequest().
    if (document.isObject()) {
        const QJsonObject code = document.object().value(QStringLiteral("code")).toObject();
        if (code.value(QStringLiteral("error")).toString() == QLatin1String(kSuccess)) {
            m_ui->spinner->hide();
            // The dialog may be destroyed while the message is showing. The guarded pointer then
            // turns null, and returning avoids touching the deleted form in endRequest().
            QPointer<ReportAnIssue> self(this);
            AutoCloseMessageBox::showMessage(tr("Success"), geometry(), this, 0, 0, false, true);
            if (!self)
                return;
        } else {
            qDebug() << "[ReportAnIssue] refused:" << code.value(QStringLiteral("msg")).toString();
        }
    }
    endRequest();
}

// Restores only what onSubmitBtnClicked() changed. The error label is left alone, so a message set
// just before stays readable.
void ReportAnIssue::endRequest()
{
    m_ui->spinner->hide();
    m_ui->submitBtn->setEnabled(true);
}
