/*
 * Draws one filter chip and reports the address it carries when pressed. setStatus picks the
 * colours and shows or hides the close mark, and the hover handlers recolour a chip only while it
 * is not selected.
 */
#include "filteritembtn.h"

#include "ui_filteritembtn.h"

namespace {

const char *const kAccent = "rgba(28, 141, 252, 1)";
const char *const kWhite = "rgba(255, 255, 255, 1)";
const char *const kGround = "rgba(241, 244, 248, 1)";
const char *const kText = "rgba(92, 92, 92, 1)";
const char *const kGreyText = "rgba(217, 217, 217, 1)";

} // namespace

filterItemBtn::filterItemBtn(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::filterItemBtnClass>())
{
    m_ui->setupUi(this);
    // A plain QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    m_ui->closeBtn->hide();
    // The close button takes its own mouse presses, so mousePressEvent does not see them and the
    // address is sent from here.
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { emit sClicked(m_url); });
}

filterItemBtn::~filterItemBtn() = default;

void filterItemBtn::applyLook(const char *background, const char *label)
{
    setStyleSheet(QStringLiteral("background:%1;border-radius:8px").arg(QLatin1String(background)));
    m_ui->text->setStyleSheet(QStringLiteral("font-size:12px;color:%1").arg(QLatin1String(label)));
}

void filterItemBtn::setText(const QString &text)
{
    // Gives the available look without touching m_status, so a status is to be set after the text.
    applyLook(kGround, kText);
    m_ui->text->setText(text);
    adjustSize();
}

QString filterItemBtn::text() const
{
    return m_ui->text->text();
}

void filterItemBtn::setStatus(int status)
{
    m_status = status;
    if (status == Selected) {
        applyLook(kAccent, kWhite);
    } else if (status == Available) {
        applyLook(kGround, kText);
    } else {
        applyLook(kGround, kGreyText);
        setEnabled(false);
        m_hover = false;
    }
    m_ui->closeBtn->setVisible(status == Selected);
    adjustSize();
}

void filterItemBtn::mousePressEvent(QMouseEvent *event)
{
    emit sClicked(m_url);
    QWidget::mousePressEvent(event);
}

void filterItemBtn::enterEvent(QEvent *event)
{
    if (m_hover && m_status != Selected)
        applyLook(kAccent, kWhite);
    QWidget::enterEvent(event);
}

void filterItemBtn::leaveEvent(QEvent *event)
{
    // The same test as in enterEvent, or a selected chip would lose its accent when the pointer
    // left.
    if (m_hover && m_status != Selected)
        applyLook(kGround, kText);
    QWidget::leaveEvent(event);
}
