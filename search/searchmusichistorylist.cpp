#include "searchmusichistorylist.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTopSpace = 8;
constexpr int kBottomSpace = 16;

} // namespace

SearchMusicHistoryList::SearchMusicHistoryList(QWidget *parent)
    : QFrame(parent)
    , m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("SearchMusicHistoryList"));
    setStyleSheet(QStringLiteral("QFrame#SearchMusicHistoryList{background:#FFFFFF;border:1px solid #9C9C9C;"
                                 "border-radius:8px;}"
                                 "QPushButton{font-size:14px;text-align:left;color:#9C9C9C;border:0;"
                                 "padding:0 0 0 16px;background:#FFFFFF;}"
                                 "QPushButton:hover{background:#F5F5F7;}"));
    m_rows->setContentsMargins(0, kTopSpace, 0, kBottomSpace / 2);
    m_rows->setSpacing(0);
}

void SearchMusicHistoryList::showHistory(bool, const QStringList &texts)
{
    m_texts = texts;
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList shown = texts.mid(0, kMaxRows);
    for (const QString &text : shown) {
        auto *row = new QPushButton(text, this);
        row->setFocusPolicy(Qt::NoFocus);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(kRowHeight);
        connect(row, &QPushButton::clicked, this, [this, text] { emit sSearchText(text); });
        m_rows->addWidget(row);
    }
    setFixedHeight(kTopSpace + kBottomSpace + int(shown.size()) * kRowHeight);
}
