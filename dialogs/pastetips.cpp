/*
 * Builds the card inside the base's content frame and fills in its texts through retranslate,
 * which also runs on each language change. The card holds the keyboard focus itself, and losing it
 * closes the card just as either button does.
 */
#include "pastetips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PasteTips::PasteTips(QWidget *parent)
    : BaseDialog(parent, true)
{
    setCaptionVisible(false);
    QFrame *frame = contentFrame();
    frame->resize(341, 134);
    frame->setStyleSheet(QStringLiteral("background: #FFF;"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->setContentsMargins(12, 12, 12, 16);
    auto *background = new QLabel(frame);
    background->setObjectName(QStringLiteral("background"));
    // The frame's 341 pixels less the two margins of 12 leave exactly these 317 for the picture.
    background->setMaximumSize(317, 68);
    background->setScaledContents(true);
    background->setPixmap(QPixmap(QStringLiteral(":/image/paste_tips_bg@2x.png")));
    layout->addWidget(background);
    m_label = new QLabel(frame);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("font-size: 14px; font-family: \"Open Sans Semibold\"; color: #000000;"));
    layout->addWidget(m_label);
    m_advice = new QLabel(frame);
    m_advice->setObjectName(QStringLiteral("label_2"));
    m_advice->setStyleSheet(QStringLiteral("font-size: 12px; font-family: \"Open Sans\"; color: #000000;"));
    m_advice->setWordWrap(true);
    layout->addWidget(m_advice);
    // Both buttons sit on the picture, where the card shows them.
    m_closeBtn = new QPushButton(background);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    // Both buttons are placed by hand and end at the same x, 297 + 12 = 246 + 63 = 309, which
    // leaves 8 pixels to the picture's right edge.
    m_closeBtn->setGeometry(297, 8, 12, 12);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_gotItBtn = new QPushButton(background);
    m_gotItBtn->setObjectName(QStringLiteral("pastetips_gotitBtn"));
    m_gotItBtn->setGeometry(246, 40, 63, 22);
    m_gotItBtn->setStyleSheet(QStringLiteral("QPushButton { border: 0; border-radius: 11px; background: rgba(28, "
                                             "141, 252, 1); color: #FFFFFF; font-size: 12px; }"));
    // The buttons must not take the focus: a press on one would take it from the card, and
    // focusOutEvent would close the card before the click arrived.
    for (QPushButton *button : { m_closeBtn, m_gotItBtn }) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
    }
    // The texts go in before adjustToContent, so that the size is worked out with the real
    // wording.
    retranslate();
    adjustToContent();
    setBorderRadius(5);
    // The base made it see-through where a compositor runs, and opaque where none does.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    // Without the focus there would be none to lose, and a click elsewhere would leave the card
    // open.
    setFocus();
    connect(m_closeBtn, &QPushButton::clicked, this, &PasteTips::onCloseClicked);
    connect(m_gotItBtn, &QPushButton::clicked, this, &PasteTips::onGotItClicked);
}

void PasteTips::retranslate()
{
    setWindowTitle(tr("Paste Tips"));
    m_gotItBtn->setText(tr("Got it"));
    m_label->setText(tr("No valid URL detected. "));
    m_advice->setText(tr("Copy a music or video link, and click \"+\" to paste."));
}

void PasteTips::onGotItClicked()
{
    close();
}

void PasteTips::onCloseClicked()
{
    close();
}

void PasteTips::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    close();
}

void PasteTips::changeEvent(QEvent *event)
{
    // The base still gets the event afterwards, whatever its type.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseDialog::changeEvent(event);
}
