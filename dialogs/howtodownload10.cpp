/*
 * Shows a modal help card over the main window, with step texts that depend on the application
 * name. The constructor sets up, styles and places the form, then replaces its texts where the
 * running edition has its own. A language change repeats the translation and the replacement. The
 * buttons close the guide; the help line first emits a signal, leaving it to the receiver to open
 * the help centre.
 */
#include "howtodownload10.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "dialogs/guidecover.h"
#include "ui_howtodownload10.h"

#include <QEvent>

namespace {

// Only marked here and translated by tr() at use. The context string must equal the class name, or
// tr() finds no entry.
const char kTip1Mp4First[] = QT_TRANSLATE_NOOP("HowToDownload10",
                                               "Tip 1. Click \"MP4\" or \"MP3\" button to download "
                                               "directly according to your Settings.");

// One text and the editions that show it. The text stays untranslated here, so one static list
// serves after a language switch too.
struct ColumnText
{
    QStringList editions;
    const char *text;
};

} // namespace

HowToDownload10::HowToDownload10(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::HowToDownload10)
{
    m_ui->setupUi(this);
    for (QWidget *panel : { m_ui->background, m_ui->HowToDownload_1, m_ui->HowToDownload_2, m_ui->HowToDownload_3 })
        panel->setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#background { border-radius: 8px; background-color: %1; }")
                      .arg(QLatin1String(GuideCover::panelColour())));
    m_ui->howtodownload_gotitBtn->setStyleSheet(
        QStringLiteral("QPushButton#howtodownload_gotitBtn{ background: %1; border-radius:8px; font-size:16px; "
                       "font-weight:460; color: %3;}QPushButton#howtodownload_gotitBtn:hover { background: %2; }")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"),
                 AppColor::instance()->appButtonText()));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &HowToDownload10::onCloseClicked);
    connect(m_ui->howtodownload_gotitBtn, &QPushButton::clicked, this, &HowToDownload10::onGotItClicked);
    connect(m_ui->stillHaveQuestionLabel, &StdLabel::sClicked, this, &HowToDownload10::onHelpClicked);
    setModal(true);
    GuideCover::placeOverMainWindow(this);
    applyEditionTexts();
}

HowToDownload10::~HowToDownload10()
{
    delete m_ui;
}

void HowToDownload10::applyEditionTexts()
{
    static const QList<ColumnText> columns {
        { { QStringLiteral("Ospreyal") },
          QT_TR_NOOP("Search by username, hashtag, or any term related to the topic you are interested in.") },
        { { QStringLiteral("Clipwell"), QStringLiteral("Sorrelbox"), QStringLiteral("Mirrowen") },
          QT_TR_NOOP("Search by keywords or paste URLs. Then, click on the Search button.") },
        { { QStringLiteral("Tunebrook"), QStringLiteral("Zephyra"), QStringLiteral("Quenta"),
            QStringLiteral("Quillory"), QStringLiteral("Fenwarth") },
          QT_TR_NOOP("Type songs, artists, albums, or lyrics. Then, click on the Search button.") },
        { { QStringLiteral("Reelpath"), QStringLiteral("Tessarine"), QStringLiteral("Corvalyn"),
            QStringLiteral("Larkwen") },
          QT_TR_NOOP("Search by keywords or paste URLs. Then, click on the Search button.") },
    };
    const QString edition = AppInfo::instance()->appName();
    // The first row that lists the edition wins; a name in no row leaves the label as it is.
    for (const ColumnText &column : columns) {
        if (!column.editions.contains(edition))
            continue;
        m_ui->howtodl_label1->setText(tr(column.text));
        break;
    }
    static const QStringList mp4First { QStringLiteral("Ospreyal"), QStringLiteral("Larkwen"),
                                        QStringLiteral("Reelpath"), QStringLiteral("Tessarine") };
    // Chosen independently of the rows above: an edition from the last row that is also listed
    // here gets that row's text in label 1 and this one in label 2.
    if (mp4First.contains(edition))
        m_ui->howtodl_label2->setText(tr(kTip1Mp4First));
}

void HowToDownload10::setHelpLinkText(const QString &text)
{
    m_ui->stillHaveQuestionLabel->setText(text);
}

void HowToDownload10::setStep1Text(const QString &text)
{
    m_ui->howtodl_label1->setText(text);
}

void HowToDownload10::setStep2Text(const QString &text)
{
    m_ui->howtodl_label2->setText(text);
}

void HowToDownload10::setStep3Text(const QString &text)
{
    m_ui->howtodl_label3->setText(text);
}

void HowToDownload10::onGotItClicked()
{
    close();
}

void HowToDownload10::onCloseClicked()
{
    close();
}

void HowToDownload10::onHelpClicked()
{
    // Sent before closing, so a directly connected slot runs while the guide is still open.
    emit sOpenHelpCenter();
    close();
}

void HowToDownload10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Painted on the guide itself; its child widgets are drawn afterwards and so stay undimmed.
    GuideCover::paintDimLayer(this);
}

void HowToDownload10::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back, so the edition's texts have to follow it;
        // in the other order they would be overwritten.
        m_ui->retranslateUi(this);
        applyEditionTexts();
    } else {
        QDialog::changeEvent(event);
    }
}
