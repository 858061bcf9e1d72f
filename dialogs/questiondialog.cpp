/*
 * Builds a modal yes-or-no card in code: an icon and a wrapping text on top, two buttons at the
 * lower right. The caller sets the text, and the other icon if wanted, before running the dialog,
 * and reads the answer from its result: accepted for Yes, rejected for No. The frame's style sheet
 * is put together in two parts, the second giving Yes its own colours.
 */
#include "questiondialog.h"

#include "app/appcolor.h"
#include "widgets/customshadoweffect.h"
#include "widgets/mainwindowcard.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fits the picture into the 47-pixel square of the icon label without distorting it; one twice as
// wide as high fills the width, and the label centres it vertically.
QPixmap iconPixmap(const QString &name)
{
    return QPixmap(QStringLiteral(":/image/") + name).scaled(47, 47, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QuestionDialog::QuestionDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QuestionDialog"));
    setFixedSize(572, 216);
    // QLabel derives from QFrame, so this border would also be drawn round the icon and the text;
    // that is why both turn it off in their own sheets.
    setStyleSheet(QStringLiteral("QFrame { background: rgba(255,255,255,1); border: 1px solid rgba(0, 0, 0, 0.05); "
                                 "border-radius: 5px; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(10, 10, 10, 10);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMaximumSize(612, 386);
    frame->setStyleSheet(QStringLiteral("QPushButton { background: #9C9C9C; border-radius: 4px; font-size: 16px; "
                                        "color: #FFFFFF; }"));
    frame->setFrameShape(QFrame::NoFrame);
    layout->addWidget(frame);
    auto *cardLayout = new QVBoxLayout(frame);
    cardLayout->setSpacing(6);
    cardLayout->setContentsMargins(32, 41, 32, 24);

    auto *top = new QWidget(frame);
    top->setObjectName(QStringLiteral("widget"));
    top->setMinimumHeight(51);
    auto *grid = new QGridLayout(top);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(top);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(47, 47);
    m_icon->setStyleSheet(QStringLiteral("border: none;"));
    m_icon->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_icon, 0, 0);
    // Takes up the spare height below the icon, which keeps the icon at the top while the text
    // beside it spans both rows.
    grid->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    m_label = new QLabel(tr("Question Text?"), top);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumHeight(51);
    // The dialog's size is fixed, so the text can't push the buttons down; wrapped lines beyond
    // these 80 pixels are cut off.
    m_label->setMaximumHeight(80);
    m_label->setStyleSheet(QStringLiteral("font-size: 14px; border: none; color: #000000;"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    grid->addWidget(m_label, 0, 1, 2, 1);
    cardLayout->addWidget(top);
    cardLayout->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Minimum));

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    // The stretch comes first and pushes both buttons to the right, with No before Yes.
    buttons->addStretch();
    auto *noBtn = new QPushButton(tr("No"), frame);
    noBtn->setObjectName(QStringLiteral("noBtn"));
    auto *yesBtn = new QPushButton(tr("Yes"), frame);
    yesBtn->setObjectName(QStringLiteral("yesBtn"));
    for (QPushButton *button : { noBtn, yesBtn }) {
        button->setMinimumSize(132, 40);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    // Return and Enter therefore answer Yes unless No has the focus, while Escape rejects as No
    // does.
    yesBtn->setDefault(true);
    cardLayout->addLayout(buttons);

    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    makeCardWindow(this);
    applyCardShadow(frame);
    m_icon->setPixmap(iconPixmap(QStringLiteral("question.png")));
    // Appended to the grey rule for all buttons rather than replacing it: the selector by name is
    // more specific, so Yes turns blue and No stays grey.
    frame->setStyleSheet(frame->styleSheet()
                         + QStringLiteral("QPushButton#yesBtn { background: rgba(28, 141, 252, 1); border-radius: "
                                          "4px; font-size: 16px; color: %1; }"
                                          "QPushButton#yesBtn:hover { background: rgba(28, 141, 252, 0.7); }")
                               .arg(AppColor::instance()->appButtonText()));
    connect(yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(noBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void QuestionDialog::setText(const QString &text)
{
    m_label->setText(text);
}

// Swaps the question mark set in the constructor; the buttons and the text stay as they are.
void QuestionDialog::setOkIcon()
{
    m_icon->setPixmap(iconPixmap(QStringLiteral("ok.png")));
}
