#include "reportanissue.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/linkextraction.h"
#include "app/staticconstants.h"
#include "remote/appurl.h"
#include "remote/user.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/stdloading.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

constexpr int kTransferTimeoutMs = 20000;
const char kSuccess[] = "00000";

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

QLabel *newLabel(const QString &name, const QString &style, int minimumHeight, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->setMinimumHeight(minimumHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget *gap(const QString &name, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setMaximumHeight(5);
    return widget;
}

// Plain http is only for the loopback stand-in of the backend.
bool isAllowedEndpoint(const QUrl &url)
{
    return url.scheme() == QLatin1String("https")
           || (url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1"));
}

} // namespace

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : BaseDialog(parent, true)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setTransferTimeout(kTransferTimeoutMs);
    setDialogKeysEnabled(true);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(60);
    buildForm();
    adjustToContent();
    setBorderRadius(16);
    retranslate();
    refreshInfo();
    m_errorLabel->clear();
    m_spinner->hide();
    m_spinner->start();
    m_emailLineEdit->setText(User::instance()->email());
    setSubmitLook(false);
    connect(m_closeBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_submitBtn, &QPushButton::clicked, this, &ReportAnIssue::onSubmitBtnClicked);
    connect(m_emailLineEdit, &QLineEdit::textChanged, this, &ReportAnIssue::onSearchEditChanged);
    connect(m_questionTextEdit, &QPlainTextEdit::textChanged, this, &ReportAnIssue::limitDescription);
    connect(m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);
    if (m_emailLineEdit->text().isEmpty())
        m_submitBtn->setEnabled(false);
    else
        setSubmitLook(true);
}

ReportAnIssue::~ReportAnIssue() = default;

void ReportAnIssue::buildForm()
{
    QFrame *frame = contentFrame();
    frame->resize(500, 492);
    frame->setMaximumWidth(500);
    frame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame { background: #FAFAFA; border-radius: 16px; }"));
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(24, frameLayout->contentsMargins().top(), 24,
                                    frameLayout->contentsMargins().bottom());
    auto *column = new QWidget(frame);
    column->setObjectName(QStringLiteral("downloading_nofiles"));
    frameLayout->addWidget(column);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *header = new QWidget(column);
    header->setObjectName(QStringLiteral("widget"));
    header->setMinimumHeight(50);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("QWidget#widget { border-bottom: 1px solid #EDEDED; }"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->addStretch();
    auto *icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("label_2"));
    icon->setMaximumSize(16, 16);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/msg_info_icon@2x.png")));
    headerLayout->addWidget(icon);
    m_title = new QLabel(header);
    m_title->setObjectName(QStringLiteral("not_files_yet_label"));
    m_title->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 460; color: #000000;"));
    m_title->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_title);
    headerLayout->addStretch();
    layout->addWidget(header);

    m_intro = newLabel(QStringLiteral("label_4"), QStringLiteral("font-size: 14px; color: #000000;"), 34, column);
    m_sentTo = newLabel(QStringLiteral("label_6"), QStringLiteral("font-size: 12px; color: #585858;"), 30, column);
    m_info = newLabel(QStringLiteral("label"),
                      QStringLiteral("font-size: 12px; color: #9C9C9C; background: #F0F0F0; border: 1px solid "
                                     "#C5C5C5; padding: 10px 8px;"),
                      0, column);
    // The link comes from a site: never rich text.
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    m_describe = newLabel(QStringLiteral("label_7"), QStringLiteral("font-size: 12px; color: #585858;"), 30, column);
    m_questionTextEdit = new QPlainTextEdit(column);
    m_questionTextEdit->setObjectName(QStringLiteral("questionTextEdit"));
    m_questionTextEdit->setFixedHeight(72);
    m_leaveEmail = newLabel(QStringLiteral("label_8"), QStringLiteral("font-size: 12px; color: #585858;"), 30, column);
    m_emailLineEdit = new QLineEdit(column);
    m_emailLineEdit->setObjectName(QStringLiteral("emailLineEdit"));
    const QString fieldLook = QStringLiteral("font-size: 12px; color: #585858; background: #FFFFFF; border: 1px "
                                             "solid #C5C5C5;");
    m_questionTextEdit->setStyleSheet(fieldLook);
    m_emailLineEdit->setStyleSheet(fieldLook + QStringLiteral(" min-height: 28px; padding: 0 6px;"));
    m_errorLabel = newLabel(QStringLiteral("reportAnIssure_errorLabel"),
                            QStringLiteral("font-size: 12px; color: #FF0000;"), 20, column);

    auto *buttons = new QWidget(column);
    buttons->setObjectName(QStringLiteral("widget_4"));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setSpacing(32);
    buttonLayout->setContentsMargins(0, buttonLayout->contentsMargins().top(), 0,
                                     buttonLayout->contentsMargins().bottom());
    m_cancelBtn = new QPushButton(buttons);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setMinimumSize(120, 40);
    m_cancelBtn->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C; border: 1px solid #C5C5C5; "
                                              "border-radius: 8px; background: #FFFFFF;"));
    m_submitBtn = new QPushButton(buttons);
    m_submitBtn->setObjectName(QStringLiteral("submitBtn"));
    m_submitBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_submitBtn->setMinimumHeight(40);
    for (QPushButton *button : { m_cancelBtn, m_submitBtn }) {
        button->setCursor(Qt::PointingHandCursor);
        buttonLayout->addWidget(button);
    }

    for (QWidget *widget : { static_cast<QWidget *>(m_intro), static_cast<QWidget *>(m_sentTo),
                             static_cast<QWidget *>(m_info), gap(QStringLiteral("try_search_or_home"), column),
                             static_cast<QWidget *>(m_describe), static_cast<QWidget *>(m_questionTextEdit),
                             gap(QStringLiteral("try_search_or_home_2"), column),
                             static_cast<QWidget *>(m_leaveEmail), static_cast<QWidget *>(m_emailLineEdit),
                             static_cast<QWidget *>(m_errorLabel), buttons })
        layout->addWidget(widget);
    layout->addStretch();

    m_closeBtn = new QPushButton(frame);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(467, 21, 12, 12);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;\nimage: url(:/image/x.png);"));
    m_spinner = new StdLoading(frame);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    m_spinner->setGeometry(219, 220, 60, 60);
}

void ReportAnIssue::retranslate()
{
    m_title->setText(tr("Report an issue"));
    m_intro->setText(tr("If the download fails, please report the issue to us. "));
    m_sentTo->setText(tr("The report will be sent to the support team"));
    m_describe->setText(tr("Describe the issue in detail (max. 1,000 characters)"));
    m_questionTextEdit->setPlaceholderText(tr("Write down your question (Not required)"));
    m_leaveEmail->setText(tr("Please leave your contact email address"));
    m_emailLineEdit->setPlaceholderText(tr("Enter your Email (Required)"));
    m_cancelBtn->setText(tr("Cancel"));
    m_submitBtn->setText(tr("Submit"));
}

void ReportAnIssue::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ReportAnIssue::setSubmitLook(bool enabled)
{
    if (enabled)
        m_submitBtn->setStyleSheet(QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
                                       .arg(QStringLiteral("rgba(28, 141, 252, 1)"),
                                            AppColor::instance()->appButtonText()));
    else
        m_submitBtn->setStyleSheet(QStringLiteral("font-size: 14px;  color: %1; border-radius: 8px;border: 1px solid "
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

void ReportAnIssue::refreshInfo()
{
    m_info->setText(reportInfo());
}

QString ReportAnIssue::reportInfo() const
{
    QStringList lines { QStringLiteral("Product: ") + productLine(),
                        QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
                        QStringLiteral("ErrorCode: ") + QString::number(m_code),
                        QStringLiteral("Url: ") + m_url,
                        QStringLiteral("Format: ") + m_format,
                        QStringLiteral("Quality: ") + QString::number(m_quality) };
    if (locationKnown())
        lines << QStringLiteral("Country: ") + userCountry() << QStringLiteral("City: ") + userCity();
    return lines.join(QLatin1Char('\n'));
}

bool ReportAnIssue::isValidEmail(const QString &email)
{
    // The domain separators may be any character but a blank, as before; the local part takes the usual marks.
    static const QRegularExpression rule(
        QStringLiteral("^[a-zA-Z0-9\\x{4E00}-\\x{9FA5}._+-]+@[a-zA-Z0-9_-]+(\\S[a-zA-Z0-9_-]+)+$"));
    return rule.match(email).hasMatch();
}

QByteArray ReportAnIssue::buildReportBody(int code, const QString &url, const QString &description,
                                          const QString &email, const QString &format, int quality)
{
    const QJsonObject system { { QStringLiteral("ErrorCode"), code },
                               { QStringLiteral("Os Version"), QSysInfo::prettyProductName() },
                               { QStringLiteral("Product"), QStringLiteral("%1 %2 %3_%4")
                                                                .arg(AppInfo::instance()->appName(),
                                                                     AppUrl::instance()->argPlatformNameWin(),
                                                                     AppInfo::instance()->version(),
                                                                     AppInfo::instance()->engineVersion()) },
                               { QStringLiteral("Url"), url } };
    const QString systemInfo = QString::fromUtf8(QJsonDocument(system).toJson(QJsonDocument::Indented)).simplified();
    QList<QPair<QString, QString>> fields { { QStringLiteral("system_info"), systemInfo },
                                            { QStringLiteral("description"), description.left(kMaxDescription) },
                                            { QStringLiteral("email"), email },
                                            { QStringLiteral("format"), format },
                                            { QStringLiteral("quality"), QString::number(quality) } };
    if (locationKnown())
        fields << qMakePair(QStringLiteral("Country"), userCountry()) << qMakePair(QStringLiteral("City"), userCity());
    // Every value fully encoded, so "&", "=", "+" and "%" in what the user typed arrive as typed.
    QUrlQuery query;
    for (const auto &field : fields)
        query.addQueryItem(field.first, QString::fromLatin1(QUrl::toPercentEncoding(field.second)));
    return query.query(QUrl::FullyEncoded).toLatin1();
}

void ReportAnIssue::limitDescription()
{
    const QString text = m_questionTextEdit->toPlainText();
    if (text.size() <= kMaxDescription)
        return;
    m_questionTextEdit->setPlainText(text.left(kMaxDescription));
    m_questionTextEdit->moveCursor(QTextCursor::End);
}

void ReportAnIssue::onCloseBtnClicked()
{
    close();
}

void ReportAnIssue::onSearchEditChanged(const QString &text)
{
    if (!m_submitBtn->isEnabled()) {
        m_submitBtn->setEnabled(true);
        setSubmitLook(true);
    }
    if (text.isEmpty()) {
        setSubmitLook(false);
        m_submitBtn->setEnabled(false);
    }
}

void ReportAnIssue::onSubmitBtnClicked()
{
    m_errorLabel->clear();
    const QString email = m_emailLineEdit->text();
    if (email.isEmpty()) {
        m_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    if (!isValidEmail(email)) {
        m_errorLabel->setText(tr("Please enter a valid email address."));
        return;
    }
    m_submitBtn->setEnabled(false);
    m_spinner->show();
    sendReport();
}

void ReportAnIssue::sendReport()
{
    const QString endpoint = AppUrl::instance()->addFeedback();
    const QUrl url(endpoint, QUrl::TolerantMode);
    if (!url.isValid() || !isValidUrl(endpoint) || !isAllowedEndpoint(url)) {
        qWarning() << "[ReportAnIssue] no usable feedback endpoint";
        m_errorLabel->setText(tr("Network error. Please try again."));
        endRequest();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    m_network->post(request, buildReportBody(m_code, m_url, m_questionTextEdit->toPlainText(),
                                             m_emailLineEdit->text(), m_format, m_quality));
}

void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        m_errorLabel->setText(tr("Network error. Please try again."));
        endRequest();
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!body.isEmpty())
        qDebug() << "[Json]:" << body;
    if (document.isObject()) {
        const QJsonObject code = document.object().value(QStringLiteral("code")).toObject();
        if (code.value(QStringLiteral("error")).toString() == QLatin1String(kSuccess)) {
            m_spinner->hide();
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

void ReportAnIssue::endRequest()
{
    m_spinner->hide();
    m_submitBtn->setEnabled(true);
}
