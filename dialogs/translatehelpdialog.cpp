/*
 * Shows an invitation to help translate the program and opens a prepared mail to the support
 * address on request. The constructor builds the whole card in code: two helpers make spacer and
 * text rows, and one list fixes their order from top to bottom. The widgets have parents inside
 * the content frame, so Qt deletes them with the dialog. The send button leads to mailLink(),
 * which composes the mail from the current program name at the time of the click.
 */
#include "translatehelpdialog.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "remote/appurl.h"
#include "widgets/stdlabel.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// A spacer made from a widget, so that it has a name and its own height limits. Equal limits give
// a fixed gap, such as 24 and 24, while QWIDGETSIZE_MAX as the upper one lets the row take up
// spare height.
QWidget *emptyRow(const QString &name, int minimumHeight, int maximumHeight, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setMinimumHeight(minimumHeight);
    widget->setMaximumHeight(maximumHeight);
    return widget;
}

QWidget *paragraphRow(const QString &rowName, const QString &labelName, const QString &text, bool semibold,
                      QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(rowName);
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(6);
    // These 20 pixels add to the 20 of the frame's layout, so the text starts 40 pixels from the
    // frame's edge.
    layout->setContentsMargins(20, 0, 20, 0);
    auto *label = new StdLabel(widget);
    label->setObjectName(labelName);
    label->setStyleSheet(QStringLiteral("font-size: 14px; font-family: \"%1\"; color: #000000; line-height: 20px;")
                             .arg(semibold ? QStringLiteral("Open Sans Semibold") : QStringLiteral("Open Sans")));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Wrapping lets a longer translation grow downwards instead of widening the dialog. Line
    // breaks in the text are kept, which the numbered steps rely on.
    label->setWordWrap(true);
    label->setText(text);
    layout->addWidget(label);
    return widget;
}

} // namespace

TranslateHelpDialog::TranslateHelpDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(365);
    const QString appName = AppInfo::instance()->appName();
    QFrame *frame = contentFrame();
    frame->resize(636, 490);
    // Without a selector the rule also applies to the widgets inside the frame, so rows and labels
    // share this background. The send button overrides it with a rule of its own.
    frame->setStyleSheet(QStringLiteral("background-color: #FAFAFA;"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 15, 20, 20);

    auto *titleRow = new QWidget(frame);
    titleRow->setObjectName(QStringLiteral("widget"));
    titleRow->setMaximumHeight(32);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addStretch();
    // The name is inserted after the translation lookup, so the lookup key stays the same for any
    // program name and translators can move the marker.
    auto *title = new QLabel(tr("Can you help us translate %1?").arg(appName), titleRow);
    title->setObjectName(QStringLiteral("label_2"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-family: \"Open Sans Semibold\"; color: #000000;"));
    titleLayout->addWidget(title);
    titleLayout->addStretch();
    titleLayout->addWidget(emptyRow(QStringLiteral("widget_4"), 0, QWIDGETSIZE_MAX, titleRow));
    // emptyRow() limits only the height, so the width is capped here. The row is found again by
    // its name, which must match the one given above, because findChild() returns null otherwise.
    titleRow->findChild<QWidget *>(QStringLiteral("widget_4"))->setMaximumWidth(18);
    auto *closeBtn = new QPushButton(titleRow);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    // The button is placed by hand and is not part of titleLayout. At the frame's width of 636,
    // less two margins of 20, the row is 596 wide, so a button from 580 to 592 ends 4 pixels
    // before its right edge.
    closeBtn->setGeometry(580, 0, 12, 12);
    closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    closeBtn->setCursor(Qt::PointingHandCursor);
    // Lifts the button above its siblings in the row, so that none of them covers it and takes its
    // clicks.
    closeBtn->raise();

    auto *sendRow = new QWidget(frame);
    sendRow->setObjectName(QStringLiteral("widget_2"));
    sendRow->setFixedHeight(40);
    auto *sendLayout = new QHBoxLayout(sendRow);
    sendLayout->setSpacing(0);
    sendLayout->setContentsMargins(0, 0, 0, 0);
    auto *sendEmailBtn = new QPushButton(tr("Send Email"), sendRow);
    sendEmailBtn->setObjectName(QStringLiteral("sendEmailBtn"));
    sendEmailBtn->setFixedSize(300, 40);
    sendEmailBtn->setCursor(Qt::PointingHandCursor);
    sendLayout->addWidget(sendEmailBtn);
    const AppColor *colors = AppColor::instance();
    // Markers are filled by number and not by position in the text: %1 is the normal background,
    // %2 the hover background and %3 the text colour, although %3 appears before %2.
    sendRow->setStyleSheet(sendRow->styleSheet()
                           + QStringLiteral("QPushButton#sendEmailBtn { border: 0; background: %1; border-radius: "
                                            "8px; font-size: 14px;  color: %3; }QPushButton#sendEmailBtn:hover { "
                                            "background: %2; }")
                                 .arg(colors->appButton(), colors->appButtonHover(), colors->appButtonText()));

    // The order of this list is the order on screen. The layout's own spacing is 0, so the gaps
    // come from the empty rows; of these, widget_5 and widget_17 have no upper limit and can
    // absorb spare height.
    const QList<QWidget *> rows {
        titleRow,
        emptyRow(QStringLiteral("widget_3"), 19, 24, frame),
        paragraphRow(QStringLiteral("widget_9"), QStringLiteral("clickHereLabel_3"),
                     tr("Thank you for your interest in %1. It has been our goal to make our software as accessible "
                        "as possible so that people who don't speak English can use it.")
                         .arg(appName),
                     false, frame),
        emptyRow(QStringLiteral("widget_13"), 24, 24, frame),
        paragraphRow(QStringLiteral("widget_8"), QStringLiteral("clickHereLabel"),
                     tr("It's an honor to have a community of translators that enjoy helping others to understand "
                        "it. We would be happy to see %1 in your language.")
                         .arg(appName),
                     false, frame),
        emptyRow(QStringLiteral("widget_14"), 24, 24, frame),
        paragraphRow(QStringLiteral("widget_10"), QStringLiteral("clickHereLabel_4"), tr("How to join us?"), true,
                     frame),
        emptyRow(QStringLiteral("widget_15"), 14, 14, frame),
        paragraphRow(QStringLiteral("widget_11"), QStringLiteral("clickHereLabel_5"),
                     tr("1. Send an email to our support team for the UI copywriting.\n2. Translate and send it back "
                        "to us."),
                     false, frame),
        emptyRow(QStringLiteral("widget_16"), 18, 18, frame),
        emptyRow(QStringLiteral("widget_5"), 0, QWIDGETSIZE_MAX, frame),
        emptyRow(QStringLiteral("widget_17"), 32, QWIDGETSIZE_MAX, frame),
        sendRow,
    };
    for (QWidget *row : rows)
        layout->addWidget(row);
    // Called once the layout holds all rows, so that their sizes can count.
    adjustToContent();
    setBorderRadius(16);
    connect(closeBtn, &QPushButton::clicked, this, &TranslateHelpDialog::onCloseClicked);
    connect(sendEmailBtn, &QPushButton::clicked, this, &TranslateHelpDialog::onSendEmailClicked);
}

TranslateHelpDialog::~TranslateHelpDialog() = default;

// Subject and body are not passed through tr(), so the mail is in English whatever the interface
// language.
QUrl TranslateHelpDialog::mailLink()
{
    const QString appName = AppInfo::instance()->appName();
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(AppUrl::instance()->supportEmail());
    QUrlQuery query;
    // Encoding turns the blanks into "%20" and an "&" in the program name into "%26", which keeps
    // the name from ending the subject early.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Help to translate ") + appName)));
    // The name has to be inserted before the encoding. Afterwards the marker itself would read
    // "%251", and arg() would take sequences such as "%20" for place markers. The words in braces
    // are for the user to replace in the mail program.
    query.addQueryItem(QStringLiteral("body"),
                       QString::fromLatin1(QUrl::toPercentEncoding(
                           QStringLiteral("I would like to translate %1 in { REPLACE THIS WITH LANGUAGE YOU WANT TO "
                                          "TRANLATE }")
                               .arg(appName))));
    link.setQuery(query);
    return link;
}

void TranslateHelpDialog::onCloseClicked()
{
    close();
}

void TranslateHelpDialog::onSendEmailClicked()
{
    // Hands the link to the program the system has registered for mail. The dialog stays open, so
    // its instructions can still be read.
    QDesktopServices::openUrl(mailLink());
}
