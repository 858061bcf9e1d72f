/*
 * Makes a push button look like a check box by laying a picture label at its left edge and padding
 * the text past it. Toggling swaps the picture and resizing changes its side; both then pass the
 * current style sheet through setStyleSheet again, which brings the size block up to date with
 * m_heightUnit.
 */
#include "stdcheckiconbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>

namespace {
const QString kBaseBlock = QStringLiteral(
    "StdCheckIconButton { border: 0; color: #707070; background-color: #fff; } "
    "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; } StdCheckIconButton:hover { color: #818181; } ");

// A height of 30 gives a padding of 30 * 2 / 3 + 6 = 26 and a font of 18 pixels. The expression in
// setStyleSheet has to match this text exactly, trailing space included, or old blocks stay.
QString sizeBlock(int unit)
{
    return QStringLiteral("StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ")
        .arg(unit * 2 / 3 + 6)
        .arg(unit * 3 / 5);
}
} // namespace

StdCheckIconButton::StdCheckIconButton(QWidget *parent)
    : QPushButton(parent)
    , m_unchecked(QStringLiteral(":/image/paste_url/checkbox.png"))
    , m_checked(QStringLiteral(":/image/paste_url/%1/checkbox_checked.png").arg(QStringLiteral("tunebrook")))
    , m_checkLabel(new QLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCheckable(true);
    setStyleSheet(QString());
    m_checkLabel->setFixedSize(m_heightUnit, m_heightUnit);
    m_checkLabel->setScaledContents(true);
    m_checkLabel->setPixmap(m_unchecked);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_checkLabel);
    layout->addStretch();
    connect(this, &QPushButton::toggled, this, &StdCheckIconButton::onToggled);
}

// Hides QWidget's function, which is not virtual: a call through a QWidget pointer sets the text
// as it is, and the blocks join it at the next toggle or resize.
void StdCheckIconButton::setStyleSheet(const QString &styleSheet)
{
    QString sheet = styleSheet;
    if (!sheet.contains(kBaseBlock))
        sheet.prepend(kBaseBlock);
    const QString block = sizeBlock(m_heightUnit);
    if (!sheet.contains(block)) {
        // Only the last size block counts; earlier ones would pile up with every new height.
        static const QRegularExpression oldBlocks(
            QStringLiteral("StdCheckIconButton\\{ padding-left: \\d+px; text-align: left; font-size: \\d+px; \\} "));
        sheet.remove(oldBlocks);
        sheet.append(block);
    }
    QPushButton::setStyleSheet(sheet);
}

void StdCheckIconButton::onToggled(bool checked)
{
    m_checkLabel->setPixmap(checked ? m_checked : m_unchecked);
    // Qt does not re-evaluate a property selector such as [checked="true"] by itself when the
    // property changes; setting the sheet again does it.
    setStyleSheet(styleSheet());
}

void StdCheckIconButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    m_heightUnit = height();
    m_checkLabel->setFixedSize(m_heightUnit, m_heightUnit);
    setStyleSheet(styleSheet());
}
