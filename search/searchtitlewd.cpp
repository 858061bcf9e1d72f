/*
 * Shows a bar of source, filter and batch buttons and turns pointing and clicking into signals,
 * without opening any list itself. The buttons report the pointer, while separate icon and title
 * labels carry the look, so the enter and leave handlers restyle those labels through
 * showButtonState. Texts are set when Qt sends a language-change event, after which the batch
 * button is measured again, because its width depends on the translated title.
 */
#include "searchtitlewd.h"

#include "ui_searchtitlewd.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/hivetranslatormanage.h"

#include <QEvent>

namespace {

// Both widths are lower limits: fitBatchButton goes beyond them when the layout needs more room.
constexpr int kBatchWidthLong = 190;
constexpr int kBatchWidth = 159;

// Languages whose "Batch Download" needs the wider button.
bool hasLongBatchText(const QString &language)
{
    // The whole code is compared, case included, so "pt" matches but "pt_BR" would not.
    static const QStringList longer { QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("pl"),
                                      QStringLiteral("sv"), QStringLiteral("nl"), QStringLiteral("ja") };
    return longer.contains(language);
}

} // namespace

SearchTitleWd::SearchTitleWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SearchTitleWd>())
{
    m_ui->setupUi(this);
    setCursor(Qt::ArrowCursor);
    const AppColor *colors = AppColor::instance();
    // The rules are appended to the form's own style sheet, so what it sets elsewhere survives.
    // The one colour put in for %1 serves both border and text, while %2 and %3 apply under the
    // pointer.
    m_ui->search_title_batch_btn->setStyleSheet(
        m_ui->search_title_batch_btn->styleSheet()
        + QStringLiteral("QPushButton {background: #FFFFFF; border: 1px solid %1; border-radius: 8px; font-size: 14px; "
                         "color: %1; }QPushButton:hover { background: %2; color: %3; }")
              .arg(colors->appButton(), colors->appButtonHover(), colors->appButtonText()));
    // No pointer event has arrived yet, so the leave handler is called once to give the icon and
    // title their resting look.
    onBatchBtnLeave();
    // Sets a minimum here, so a layout may still widen the button until the first language change
    // fixes its width.
    fitBatchButton(kBatchWidth, false);

    connect(m_ui->search_title_batch_btn, &Button::sEnter, this, &SearchTitleWd::onBatchBtnEnter);
    connect(m_ui->search_title_batch_btn, &Button::sLeave, this, &SearchTitleWd::onBatchBtnLeave);
    connect(m_ui->search_title_batch_btn, &Button::clicked, this, &SearchTitleWd::onBatchBtnClicked);
    connect(m_ui->search_title_source_btn, &Button::sEnter, this, &SearchTitleWd::onSourceBtnEnter);
    connect(m_ui->search_title_source_btn, &Button::sLeave, this, &SearchTitleWd::onSourceBtnLeave);
    connect(m_ui->search_title_source_btn, &Button::clicked, this, &SearchTitleWd::onSourceBtnClicked);
    connect(m_ui->search_title_filter_btn, &Button::sEnter, this, &SearchTitleWd::onFilterBtnEnter);
    connect(m_ui->search_title_filter_btn, &Button::sLeave, this, &SearchTitleWd::onFilterBtnLeave);
    connect(m_ui->search_title_filter_btn, &Button::clicked, this, &SearchTitleWd::onFilterBtnClicked);
}

SearchTitleWd::~SearchTitleWd() = default;

void SearchTitleWd::onLanguageChanged()
{
    // Texts follow the language-change event.
}

void SearchTitleWd::setFilterButtonVisible(bool visible)
{
    m_ui->search_title_filter_btn->setVisible(visible);
}

void SearchTitleWd::setSourceButtonVisible(bool visible)
{
    // hideUser() overrides a request to show the button. It is read at the time of the call, so a
    // later change takes effect with the next call.
    m_ui->search_title_source_btn->setVisible(visible && !AppInfo::instance()->hideUser());
}

void SearchTitleWd::setSourceName(int siteType)
{
    // The button's own text is transparent; it only sizes the button around the visible title.
    QString title;
    QString sizing;
    switch (siteType) {
    case 1:
        title = sizing = QStringLiteral("YouTube");
        break;
    case 2:
        title = sizing = QStringLiteral("4Shared");
        break;
    case 4:
        // The spaced text reserves more width than the visible title: 19 characters against 10.
        title = QStringLiteral("SoundCloud");
        sizing = QStringLiteral("S o u n d C l o u d");
        break;
    case 5:
        title = sizing = QStringLiteral("Jamendo");
        break;
    default:
        // Any other site type, 3 included, keeps the name and button width set before.
        return;
    }
    m_ui->sourceBtnTitle->setText(title);
    m_ui->search_title_source_btn->setText(sizing);
}

void SearchTitleWd::setBatchButtonVisible(bool visible)
{
    m_ui->search_title_batch_btn->setVisible(visible);
}

bool SearchTitleWd::isBatchButtonVisible() const
{
    // Qt also answers false while a parent is hidden, so this can differ from the last value given
    // to setBatchButtonVisible.
    return m_ui->search_title_batch_btn->isVisible();
}

void SearchTitleWd::onBatchBtnEnter()
{
    // The title takes the same colour as the button's hover rule, to stay readable on the hover
    // background.
    showButtonState(m_ui->batchBtnIcon, ":/image/Download@2x.png", m_ui->batchBtnTitle,
                    QStringLiteral("font-size: 14px;color: %1; background: none;")
                        .arg(AppColor::instance()->appButtonText()));
}

void SearchTitleWd::onBatchBtnLeave()
{
    showButtonState(m_ui->batchBtnIcon, ":/image/batch_download@2x.png", m_ui->batchBtnTitle,
                    QStringLiteral("font-size: 14px;  color: %1; background: none;")
                        .arg(AppColor::instance()->appButton()));
}

void SearchTitleWd::onBatchBtnClicked()
{
    emit sShowBatchList();
}

void SearchTitleWd::onSourceBtnEnter()
{
    showButtonState(m_ui->sourceBtnIcon, ":/image/button_down_blue@2x.png", m_ui->sourceBtnTitle,
                    QStringLiteral("font-size: 14px;color: %1; background: none;")
                        .arg(AppColor::instance()->appButton()));
    // Focus moves to the button before the signal goes out, so a widget that held it has already
    // lost it when the list is asked for.
    m_ui->search_title_source_btn->setFocus();
    emit sShowSourceList(true);
}

void SearchTitleWd::onSourceBtnLeave()
{
    showButtonState(m_ui->sourceBtnIcon, ":/image/button_down@2x.png", m_ui->sourceBtnTitle,
                    QStringLiteral("font-size: 14px;  color: #333333; background: none;"));
}

void SearchTitleWd::onSourceBtnClicked()
{
    // Sends the same request as pointing at the button. A click normally follows an enter event,
    // so receivers must cope with being asked twice.
    emit sShowSourceList(true);
}

void SearchTitleWd::onFilterBtnEnter()
{
    showButtonState(m_ui->filterBtnIcon, ":/image/search_filter_active@2x.png", m_ui->filterBtnTitle,
                    QStringLiteral("font-size: 14px;  color: %1; background: none;")
                        .arg(AppColor::instance()->appButton()));
    m_ui->search_title_filter_btn->setFocus();
    emit sShowFilterList(true);
}

void SearchTitleWd::onFilterBtnLeave()
{
    showButtonState(m_ui->filterBtnIcon, ":/image/search_filter@2x.png", m_ui->filterBtnTitle,
                    QStringLiteral("font-size: 14px;  color: #585858; background: none;"));
}

void SearchTitleWd::onFilterBtnClicked()
{
    emit sShowFilterList(true);
}

void SearchTitleWd::showButtonState(QLabel *icon, const char *picture, QLabel *title, const QString &titleStyle)
{
    icon->setPixmap(QPixmap(QLatin1String(picture)));
    title->setStyleSheet(titleStyle);
}

void SearchTitleWd::leaveEvent(QEvent *event)
{
    // Moving from the bar onto one of its own buttons does not come here, since Qt counts child
    // widgets as inside the parent.
    emit sSearchTitleLeaveEvent();
    QFrame::leaveEvent(event);
}

void SearchTitleWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QFrame::changeEvent(event);
        return;
    }
    m_ui->filterBtnTitle->setText(tr("Filters"));
    m_ui->batchBtnTitle->setText(tr("Batch Download"));
    // The new title must already be set, because the fit measures it. Italian asks for 190 and
    // German for 159.
    const bool longer = hasLongBatchText(HiveTranslatorManage::instance()->language());
    fitBatchButton(longer ? kBatchWidthLong : kBatchWidth, true);
}

void SearchTitleWd::fitBatchButton(int width, bool fixed)
{
    // The title must not be cut where the font is wider than the set widths allow.
    m_ui->horizontalLayout_51->invalidate();
    // The larger value wins: with a layout minimum of 175, a width of 159 becomes 175 while 190
    // stays. Fixing the width sets minimum and maximum together, so a shorter language can shrink
    // the button again.
    const int fitting = qMax(width, m_ui->horizontalLayout_51->minimumSize().width());
    if (fixed)
        m_ui->search_title_batch_btn->setFixedWidth(fitting);
    else
        m_ui->search_title_batch_btn->setMinimumWidth(fitting);
}
