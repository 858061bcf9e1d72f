/*
 * Mirrors the filter state of a search reply on a fixed set of chips and starts a new search from
 * a pressed one. setFilterData walks the reply's fit array, applyFilterItem finds the chip by its
 * text and gives it a status and an address, and a press sends that address to Search. The panel
 * hides on a press, on losing focus and when the pointer leaves.
 */
#include "filterwd.h"

#include "filteritembtn.h"
#include "ui_filterwd.h"

#include "app/jsontext.h"
#include "engine/search.h"

#include <QGraphicsDropShadowEffect>
#include <QJsonArray>

filterWd::filterWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::filterWdClass>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Same order as the texts below: the loop pairs them by position, so a chip added here needs
    // its label at the same place.
    m_chips = { m_ui->hdBtn,    m_ui->_4kBtn,   m_ui->subtitlesBtn, m_ui->liveBtn,     m_ui->todayBtn,    m_ui->weekBtn,
                m_ui->monthBtn, m_ui->yearBtn,  m_ui->_4Minuts,     m_ui->_4_20Minuts, m_ui->over20Minuts };
    // Compared with the reply's labels, so never translated.
    const QStringList texts { "HD",        "4K",        "Subtitles/CC",    "Live",           "Today",          "This week",
                              "This month", "This year", "Under 4 minutes", "4 - 20 minutes", "Over 20 minutes" };
    for (int i = 0; i < m_chips.size(); ++i) {
        m_chips.at(i)->setText(texts.at(i));
        connect(m_chips.at(i), &filterItemBtn::sClicked, this, &filterWd::onFilterClicked);
    }
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

filterWd::~filterWd() = default;

void filterWd::setFilterData(const QString &reply)
{
    const QJsonObject object = jsonObjectFromString(reply);
    // A reply without data, or without fit inside it, leaves the chips as they were.
    if (!object.contains(QStringLiteral("data")))
        return;
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    if (!data.contains(QStringLiteral("fit")))
        return;
    for (const QJsonValue &item : data.value(QStringLiteral("fit")).toArray())
        applyFilterItem(item.toObject());
}

void filterWd::applyFilterItem(const QJsonObject &item)
{
    const QString label = item.value(QStringLiteral("label")).toObject().value(QStringLiteral("simpleText")).toString();
    const QString status = item.value(QStringLiteral("status")).toString();
    // The first chip whose text equals the label exactly takes the item; a label no chip has is
    // ignored. An item labelled 4K with FILTER_STATUS_SELECTED makes that chip Selected.
    for (filterItemBtn *chip : qAsConst(m_chips)) {
        if (chip->text() != label)
            continue;
        const bool disabled = status == QLatin1String("FILTER_STATUS_DISABLED");
        // A status that is neither of the two known words, or is missing, counts as available.
        chip->setStatus(status == QLatin1String("FILTER_STATUS_SELECTED") ? filterItemBtn::Selected
                        : disabled                                        ? filterItemBtn::Unavailable
                                                                          : filterItemBtn::Available);
        // A disabled chip keeps its earlier address. For the others, a missing step in the chain
        // reads as an empty object, so the address becomes empty.
        if (!disabled)
            chip->setUrl(item.value(QStringLiteral("navigationEndpoint"))
                             .toObject()
                             .value(QStringLiteral("commandMetadata"))
                             .toObject()
                             .value(QStringLiteral("webCommandMetadata"))
                             .toObject()
                             .value(QStringLiteral("url"))
                             .toString());
        return;
    }
}

void filterWd::onFilterClicked(QString strFilter)
{
    hide();
    Search::instance()->searchWithFilter(Search::SiteYoutube, strFilter);
}

void filterWd::focusOutEvent(QFocusEvent *event)
{
    hide();
    QWidget::focusOutEvent(event);
}

void filterWd::enterEvent(QEvent *event)
{
    show();
    QWidget::enterEvent(event);
}

void filterWd::leaveEvent(QEvent *event)
{
    hide();
    QWidget::leaveEvent(event);
}
