#include "searchmusichistorylist.h"

#include "app/textmetrics.h"
#include "engine/grabhiveutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

constexpr int kPadding = 6;

} // namespace

SearchMusicHistoryList::SearchMusicHistoryList(QWidget *parent)
    : QFrame(parent)
    , m_title(new QLabel(tr("Search History"), this))
    , m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("searchMusicHistoryList"));
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral(
        "QFrame#searchMusicHistoryList { background: #FFFFFF; border: 1px solid #DEE3EF; border-radius: 4px; }"
        "QPushButton[historyRow=\"true\"] { border: 0; text-align: left; padding-left: 12px; font-size: 14px; "
        "color: #101417; background: transparent; } QPushButton[historyRow=\"true\"]:hover { background: #F1F4F8; }"
        "QPushButton[removeRow=\"true\"] { border: 0; color: #9C9C9C; background: transparent; font-size: 14px; }"
        "QLabel { font-size: 12px; color: #9C9C9C; padding-left: 12px; border: 0; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kPadding, 0, kPadding);
    layout->setSpacing(0);
    m_title->setFixedHeight(kRowHeight);
    layout->addWidget(m_title);
    m_rows->setSpacing(0);
    layout->addLayout(m_rows);
    hide();
}

void SearchMusicHistoryList::showHistory(bool isSearchHistory, const QStringList &texts)
{
    m_isHistory = isSearchHistory;
    m_texts = texts.mid(0, kMaxRows);
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &text : qAsConst(m_texts))
        m_rows->addWidget(makeRow(text, isSearchHistory));
    m_title->setVisible(isSearchHistory);
    fitHeight();
}

QWidget *SearchMusicHistoryList::makeRow(const QString &text, bool removable)
{
    auto *row = new QWidget(this);
    row->setFixedHeight(kRowHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 8, 0);
    auto *entry = new QPushButton(row);
    entry->setProperty("historyRow", QVariant(true));
    entry->setFocusPolicy(Qt::NoFocus);
    entry->setCursor(Qt::PointingHandCursor);
    entry->setText(elideTextRight(text, entry->font(), qMax(80, width() - 60)));
    entry->setToolTip(text.toHtmlEscaped());
    connect(entry, &QPushButton::clicked, this, [this, text] { emit sSearchText(text); });
    layout->addWidget(entry, 1);
    if (removable) {
        auto *remove = new QPushButton(QStringLiteral("\u00D7"), row);
        remove->setProperty("removeRow", QVariant(true));
        remove->setFocusPolicy(Qt::NoFocus);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setFixedSize(20, 20);
        connect(remove, &QPushButton::clicked, this, [this, text] { removeText(text); });
        layout->addWidget(remove);
    }
    return row;
}

void SearchMusicHistoryList::removeText(const QString &text)
{
    Grabhiveutil::instance()->eraseAssociateHistory(text);
    QStringList rest = m_texts;
    rest.removeAll(text);
    emit sKillSearchText(text);
    if (rest.isEmpty()) {
        hide();
        return;
    }
    showHistory(m_isHistory, rest);
}

void SearchMusicHistoryList::fitHeight()
{
    const int rows = m_texts.size() + (m_isHistory ? 1 : 0);
    setFixedHeight(rows * kRowHeight + 2 * kPadding);
}
