/*
 * Fills a drop-down with one row widget per text and passes the rows' clicks on as signals.
 * showHistory rebuilds the rows and works out the height from the metrics that setLargeStyle
 * changes, so the style has to be set before the list is filled. A single deletion goes straight
 * to the engine; a clear first collects the texts from the engine's history file on a pool thread.
 */
#include "searchmusichistorylist.h"

#include "searchmusichistorylistitem.h"
#include "ui_searchmusichistorylist.h"

#include "app/jsontext.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include <QFile>
#include <QJsonArray>
#include <QCoreApplication>
#include <QThreadPool>

namespace {

// The engine's history file, read off the GUI thread; empty when it is missing or holds no array.
QStringList readHistoryFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString content = QString::fromUtf8(file.readAll());
    QJsonArray array;
    // A non-zero result from parseJsonArray counts as a failure; with the empty list returned here
    // the clear erases nothing.
    if (content.isEmpty() || parseJsonArray(content, array) != 0)
        return {};
    QStringList texts;
    for (const QJsonValue &value : qAsConst(array))
        texts << value.toString();
    return texts;
}

void eraseAll(const QStringList &texts)
{
    for (const QString &text : texts)
        Grabhiveutil::instance()->eraseAssociateHistory(text);
}

} // namespace

SearchMusicHistoryList::SearchMusicHistoryList(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SearchMusicHistoryList>())
{
    m_ui->setupUi(this);
    setFocusPolicy(Qt::NoFocus);
    connect(m_ui->clearSearchHistoryListBtn, &QPushButton::clicked, this, &SearchMusicHistoryList::onClearBtnClicked);
}

SearchMusicHistoryList::~SearchMusicHistoryList() = default;

void SearchMusicHistoryList::showHistory(bool isSearchHistory, const QStringList &texts)
{
    const int rows = qMin(int(texts.size()), kMaxRows);
    m_ui->listWidget->hide();
    m_ui->listWidget->clear();
    m_texts = texts;
    m_ui->titleWidget->setVisible(isSearchHistory);
    // An empty fill stops with the inner list hidden and the frame's old height kept, so hiding
    // the frame is up to the caller.
    if (texts.isEmpty())
        return;
    for (int i = 0; i < rows; ++i) {
        auto *item = new QListWidgetItem(m_ui->listWidget);
        item->setSizeHint(QSize(0, m_rowHeight));
        auto *row = new SearchMusicHistoryListItem(this);
        row->setListItem(item);
        row->setCloseVisible(isSearchHistory);
        row->setLargeStyle(m_large);
        row->setText(texts.at(i));
        connect(row, &SearchMusicHistoryListItem::sSearchItem, this, &SearchMusicHistoryList::onSearchItem);
        connect(row, &SearchMusicHistoryListItem::sDeleteItem, this, &SearchMusicHistoryList::onCloseItem);
        m_ui->listWidget->setItemWidget(item, row);
    }
    m_ui->listWidget->show();
    // In the default style three past searches take 3 * 26 + 8 + 16 = 102 pixels plus 29 for the
    // title, so 131; three suggestions have no title and take 102.
    int height = rows * m_rowHeight + m_topSpace + m_bottomSpace;
    if (isSearchHistory)
        height += m_titleHeight + m_titleGap;
    resize(width(), height);
}

void SearchMusicHistoryList::setLargeStyle(bool large)
{
    m_rowHeight = 40;
    m_topSpace = 16;
    m_bottomSpace = 20;
    m_large = large;
    if (large) {
        m_ui->searchHistoryTitle->setStyleSheet(QStringLiteral("font-size: 22px;"));
        // The same 16 and 20 as m_topSpace and m_bottomSpace, which showHistory adds to the
        // height.
        m_ui->verticalLayout->setContentsMargins(0, 16, 0, 20);
    }
}

void SearchMusicHistoryList::onLanguageChanged()
{
    m_ui->retranslateUi(this);
}

void SearchMusicHistoryList::onSearchItem(QString text)
{
    emit sSearchText(text);
}

void SearchMusicHistoryList::onCloseItem(QString text, QListWidgetItem *listItem)
{
    Grabhiveutil::instance()->eraseAssociateHistory(text);
    // The row that asked is still on the stack: the view lets its widget go later.
    delete m_ui->listWidget->takeItem(m_ui->listWidget->row(listItem));
    // Takes off one row's height; m_texts still holds the removed text until the next fill.
    if (m_ui->listWidget->count() > 0)
        resize(width(), height() - m_rowHeight);
    else
        hide();
    emit sKillSearchText(text);
}

void SearchMusicHistoryList::onClearBtnClicked()
{
    hide();
    // The file is read on the pool; the engine is asked on the GUI thread, where every other request starts.
    const QString path = StoragePath::searchHistoryFile();
    QThreadPool::globalInstance()->start([path] {
        const QStringList texts = readHistoryFile(path);
        // Posted to the application object and not to this widget, so the erasing still happens if
        // the drop-down is gone by then.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [texts] { eraseAll(texts); }, Qt::QueuedConnection);
    });
}
