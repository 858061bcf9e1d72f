/*
 * Keeps one chosen index for length and one for date, each the position of a row in its list. The
 * click slots feed choose with a fixed group, index and analytics word. Visibility follows the
 * pointer and the focus: entering shows the list, leaving it or losing focus hides it, and
 * sSearchTitleLeave hides it only while the pointer is outside.
 */
#include "filterlist.h"

#include "ui_filterlist.h"

#include "app/ganalytics.h"
#include "app/hivetranslatormanage.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>

FilterList::FilterList(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::FilterList>())
{
    m_ui->setupUi(this);
    // The position in these lists is the index sent to listeners: 0 for all, 1 for under 4, 2 for
    // 4 to 20, 3 for over 20. It has to agree with the numbers in the click slots.
    m_durRows = { { m_ui->durAllBtnCheckbox, m_ui->durAllBtnText },
                  { m_ui->durUnder4BtnCheckbox, m_ui->durUnder4BtnText },
                  { m_ui->dur4to20BtnCheckbox, m_ui->dur4to20BtnText },
                  { m_ui->durOver20BtnCheckbox, m_ui->durOver20BtnText } };
    m_dateRows = { { m_ui->dateAllBtnCheckbox, m_ui->dateAllBtnText },
                   { m_ui->dateWeekBtnCheckbox, m_ui->dateWeekBtnText },
                   { m_ui->dateMonthBtnCheckbox, m_ui->dateMonthBtnText },
                   { m_ui->dateYearBtnCheckbox, m_ui->dateYearBtnText } };
    setDurIndex(0);
    setDateIndex(0);
    connect(m_ui->durAllBtn, &QPushButton::clicked, this, &FilterList::onDurAllBtnClicked);
    connect(m_ui->durUnder4Btn, &QPushButton::clicked, this, &FilterList::onDurUnder4BtnClicked);
    connect(m_ui->dur4to20Btn, &QPushButton::clicked, this, &FilterList::onDur4to20BtnClicked);
    connect(m_ui->durOver20Btn, &QPushButton::clicked, this, &FilterList::onDurOver20BtnClicked);
    connect(m_ui->dateAllBtn, &QPushButton::clicked, this, &FilterList::onDateAllBtnClicked);
    connect(m_ui->dateWeekBtn, &QPushButton::clicked, this, &FilterList::onDateWeekBtnClicked);
    connect(m_ui->dateMonthBtn, &QPushButton::clicked, this, &FilterList::onDateMonthBtnClicked);
    connect(m_ui->dateYearBtn, &QPushButton::clicked, this, &FilterList::onDateYearBtnClicked);
    // The object's own signal comes back to its own slot, so emitting it on the list asks for a
    // hide that respects the pointer.
    connect(this, &FilterList::sSearchTitleLeave, this, &FilterList::onSearchTitleLeave);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

FilterList::~FilterList() = default;

void FilterList::restyle(const QList<Row> &rows, int index)
{
    // Every row is reset first, so at most one mark remains. An index outside the list, such as -1
    // or 4, leaves none.
    for (const Row &row : rows) {
        row.check->setPixmap(QPixmap(QStringLiteral(":/image/checkable@2x.png")));
        row.text->setStyleSheet(QStringLiteral("color: #9C9C9C;"));
    }
    if (index < 0 || index >= rows.size())
        return;
    rows.at(index).check->setPixmap(QPixmap(QStringLiteral(":/image/checked@2x.png")));
    rows.at(index).text->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("rgba(28, 141, 252, 1)")));
}

void FilterList::setDurIndex(int index)
{
    m_durIndex = index;
    restyle(m_durRows, index);
}

void FilterList::setDateIndex(int index)
{
    m_dateIndex = index;
    restyle(m_dateRows, index);
}

bool FilterList::isFilterActive() const
{
    // Index 0 stands for no limit, so only 1 and above count.
    return isVisible() && (m_durIndex > 0 || m_dateIndex > 0);
}

void FilterList::choose(bool duration, int index, const char *analyticsValue)
{
    if (duration)
        setDurIndex(index);
    else
        setDateIndex(index);
    // Goes out while the list is still visible, since isFilterActive is false for a hidden one and
    // a directly connected listener may ask. After a click on under 4 minutes with the date at
    // all, it carries 1 and 0.
    emit sUseDurationAndDate(m_durIndex, m_dateIndex);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_filter"),
                                      QStringLiteral("filter_type"), QLatin1String(analyticsValue));
    setVisible(false);
}

void FilterList::onDurAllBtnClicked()
{
    choose(true, 0, "duration_all");
}

void FilterList::onDurUnder4BtnClicked()
{
    choose(true, 1, "duration_under4");
}

void FilterList::onDur4to20BtnClicked()
{
    choose(true, 2, "duration_4to20");
}

void FilterList::onDurOver20BtnClicked()
{
    choose(true, 3, "duration_over20");
}

void FilterList::onDateAllBtnClicked()
{
    choose(false, 0, "date_all");
}

void FilterList::onDateWeekBtnClicked()
{
    choose(false, 1, "date_this_week");
}

void FilterList::onDateMonthBtnClicked()
{
    choose(false, 2, "date_this_month");
}

void FilterList::onDateYearBtnClicked()
{
    choose(false, 3, "date_this_year");
}

void FilterList::onSearchTitleLeave()
{
    // Leaving the search title on the way into the list must not close it.
    if (!m_pointerInside)
        hide();
}

void FilterList::focusOutEvent(QFocusEvent *event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void FilterList::enterEvent(QEvent *event)
{
    m_pointerInside = true;
    setVisible(true);
    QFrame::enterEvent(event);
}

void FilterList::leaveEvent(QEvent *event)
{
    m_pointerInside = false;
    hide();
    QFrame::leaveEvent(event);
}

void FilterList::showEvent(QShowEvent *event)
{
    // Marks are put back from the stored indices at each showing.
    setDurIndex(m_durIndex);
    setDateIndex(m_dateIndex);
    QFrame::showEvent(event);
}

void FilterList::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QFrame::changeEvent(event);
        return;
    }
    m_ui->retranslateUi(this);
    // For nl the list is set to 230 wide; its place and height stay.
    if (HiveTranslatorManage::instance()->language() == QLatin1String("nl"))
        setGeometry(x(), y(), 230, height());
}
