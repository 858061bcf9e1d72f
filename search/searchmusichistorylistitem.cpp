/*
 * Keeps the full text in m_text and puts a shortened copy on the button, so clicks and deletions
 * report the whole text. setText and each resize run elideText, which measures with the button's
 * current font; that is why the style should be set before the text. The list item has to be set
 * before a close click, because sDeleteItem hands it back to the list.
 */
#include "searchmusichistorylistitem.h"

#include "ui_searchmusichistorylistitem.h"

#include "app/textmetrics.h"

SearchMusicHistoryListItem::SearchMusicHistoryListItem(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SearchMusicHistoryListItem>())
{
    m_ui->setupUi(this);
    connect(m_ui->itemBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onItemClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onCloseClicked);
}

SearchMusicHistoryListItem::~SearchMusicHistoryListItem() = default;

void SearchMusicHistoryListItem::setCloseVisible(bool visible)
{
    m_ui->closeBtn->setVisible(visible);
}

void SearchMusicHistoryListItem::setLargeStyle(bool large)
{
    m_large = large;
    if (large)
        m_ui->itemBtn->setStyleSheet(QStringLiteral("font-size:18px;"));
    m_ui->itemBtn->setFocusPolicy(Qt::NoFocus);
    m_ui->closeBtn->setFocusPolicy(Qt::NoFocus);
}

void SearchMusicHistoryListItem::setText(const QString &text)
{
    m_text = text;
    // A tooltip that looks like markup would be drawn as markup.
    m_ui->itemBtn->setToolTip(text.toHtmlEscaped());
    elideText();
    m_ui->closeBtn->setFocusPolicy(Qt::NoFocus);
}

QString SearchMusicHistoryListItem::shownText() const
{
    return m_ui->itemBtn->text();
}

void SearchMusicHistoryListItem::setHighlighted()
{
    m_ui->itemBtn->setStyleSheet(m_ui->itemBtn->styleSheet() + QStringLiteral(" QPushButton { color: #39C146; }"));
}

void SearchMusicHistoryListItem::onItemClicked()
{
    emit sSearchItem(m_text);
}

void SearchMusicHistoryListItem::onCloseClicked()
{
    emit sDeleteItem(m_text, m_listItem);
}

void SearchMusicHistoryListItem::resizeEvent(QResizeEvent *event)
{
    elideText();
    QWidget::resizeEvent(event);
}

void SearchMusicHistoryListItem::elideText()
{
    // The style sheet's font size counts only once the button is polished.
    m_ui->itemBtn->ensurePolished();
    // The close button's width is taken off whether or not that button is shown. With a 300 pixel
    // button and a 20 pixel close button the text gets 300 - 20 - 20 = 260.
    const int available = m_ui->itemBtn->width() - m_ui->closeBtn->width() - 20;
    m_ui->itemBtn->setText(elideTextRight(m_text, m_ui->itemBtn->font(), available));
}
