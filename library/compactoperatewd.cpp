/*
 * Fills and lays out one row of a file list and starts the operations on its file. A derived row
 * builds its form, hands the widgets to setUp, and supplies playback, the pop-up and the button
 * positions through virtual methods. The row keeps only the file's id and asks DataManage for the
 * item each time it needs it; state changes come back through that singleton's signal and set the
 * new-file dot. The play button, a double click and the pop-up's play entry all end in
 * onPlayBtnClicked.
 */
#include "compactoperatewd.h"

#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "engine/datamanage.h"
#include "library/compactmorewd.h"
#include "library/desktoplaunch.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const char *const kNewDotStyle = "background: %1; border-radius: 2px;";
const char *const kAccentColor = "rgba(28, 141, 252, 1)";

// Column widths at the 943 px the row was drawn for; the title takes what the list has beyond that.
constexpr int kFirstColumnX = 60;
constexpr int kColumnGap = 10;
constexpr int kDrawnWidth = 943;
constexpr int kTitleWidth = 386;
// Duration, size and date, in the order in which resizeEvent places them.
const int kOtherWidths[] = { 85, 150, 130 };
constexpr int kHeight = 35;

} // namespace

CompactOperateWd::CompactOperateWd(int fileId, QListWidgetItem *listItem, QWidget *listWidget)
    : QWidget(listWidget)
    , m_fileId(fileId)
    , m_listItem(listItem)
    , m_listWidget(listWidget)
{
}

void CompactOperateWd::setUp(const Parts &parts)
{
    // The widget pointers are null until this runs, and the paint and resize handlers use them
    // unchecked, so the row must be set up before it is shown.
    m_parts = parts;
    m_parts.newDot->setStyleSheet(QString::fromLatin1(kNewDotStyle).arg(QLatin1String(kAccentColor)));
    connect(m_parts.play, &QPushButton::clicked, this, &CompactOperateWd::onPlayBtnClicked);
    connect(m_parts.more, &QPushButton::clicked, this, &CompactOperateWd::onMoreBtnClicked);
    // The signal concerns whichever file changed; onStateChange drops the ids of other rows.
    connect(DataManage::instance(), &DataManage::sChangeFileState, this,
            [this](int fileId) { onStateChange(fileId); });
    m_parts.more->setStyleSheet(buttonStyle(QStringLiteral("mid_operate_more.png")));
    // Sets the dot for the state the file already has, since no signal announces that one.
    onStateChange(m_fileId);
}

QString CompactOperateWd::buttonStyle(const QString &image)
{
    // A transparent border that thickens on hover and shifts while pressed, so the picture seems to sink.
    return QStringLiteral("QPushButton{background:transparent;border:1px solid rgba(0,0,0,0);padding:0;"
                          "image:url(:/image/%1);}"
                          "QPushButton:hover{border:2px solid rgba(0,0,0,0);}"
                          "QPushButton:pressed{border-style:solid;border-color:rgba(0,0,0,0);border-top-width:3px;"
                          "border-left-width:3px;border-right-width:2px;border-bottom-width:2px;}")
        .arg(image);
}

void CompactOperateWd::setColumnText(QLabel *label, const QString &text)
{
    label->setText(text);
    // Called after the new text is in the label, so an override can read it there.
    columnTextChanged();
}

void CompactOperateWd::setTitle(const QString &title)
{
    // The label takes the whole title here, and resizeEvent later puts in one cut to the column.
    // The tooltip keeps the full title through that.
    setColumnText(m_parts.title, title);
    m_parts.title->setToolTip(makeRichLabelText(title));
}

void CompactOperateWd::setDuration(const QString &text)
{
    setColumnText(m_parts.duration, text);
}

void CompactOperateWd::setSize(const QString &text)
{
    setColumnText(m_parts.size, text);
}

void CompactOperateWd::setDate(const QString &text)
{
    setColumnText(m_parts.date, text);
}

void CompactOperateWd::setItemVisible(bool visible)
{
    if (m_listItem)
        m_listItem->setHidden(!visible);
}

void CompactOperateWd::setListItem(QListWidgetItem *listItem)
{
    m_listItem = listItem;
}

int CompactOperateWd::listRow() const
{
    // Gives -1 without an entry, or when the entry is in no list. The position is looked up at
    // each call, because it shifts when entries above are added or removed.
    return m_listItem && m_listItem->listWidget() ? m_listItem->listWidget()->row(m_listItem) : -1;
}

void CompactOperateWd::onPlayBtnClicked()
{
    // The file counts as opened before playback starts. Opening the pop-up marks it in the same
    // way, even if no entry is chosen.
    DataManage::instance()->changeFileState(m_fileId, LibraryItem::FileOpened);
    play();
}

void CompactOperateWd::onMoreBtnClicked()
{
    DataManage::instance()->changeFileState(m_fileId, LibraryItem::FileOpened);
    CompactMoreWd *more = makeMore();
    connect(more, &CompactMoreWd::sMorePlay, this, &CompactOperateWd::onPlayBtnClicked);
    connect(more, &CompactMoreWd::sMoreFolder, this, &CompactOperateWd::onOpenFolder);
    connect(more, &CompactMoreWd::sMoreLink, this, &CompactOperateWd::onViewLink);
    connect(more, &CompactMoreWd::sMoreDelete, this, &CompactOperateWd::onRemove);
    // Shown last, when its four signals already have their receivers.
    more->popUpAtCursor();
}

void CompactOperateWd::onOpenFolder()
{
    if (const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, false))
        DesktopLaunch::showFolderOf(item->filePath, this);
}

void CompactOperateWd::onViewLink()
{
    DataManage::instance()->viewSourceLink(m_fileId);
}

void CompactOperateWd::onRemove()
{
    // The row does not delete itself: it reports its id and present position, which is -1 when it
    // has no place in a list.
    emit sRemoveItem(m_fileId, listRow());
}

void CompactOperateWd::onStateChange(int fileId)
{
    if (fileId != m_fileId)
        return;
    // When the library no longer knows the id, the dot stays as it was.
    if (const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, false))
        m_parts.newDot->setVisible(item->isNew());
}

void CompactOperateWd::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        onMoreBtnClicked();
    QWidget::mouseReleaseEvent(event);
}

void CompactOperateWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlayBtnClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void CompactOperateWd::paintEvent(QPaintEvent *event)
{
    // Rows above may come and go: the number follows the entry's place in the list.
    const QString number = QString::number(listRow() + 1);
    // Compared first, so that painting a row whose place has not changed leaves the label alone.
    if (m_parts.index->text() != number)
        m_parts.index->setText(number);
    QWidget::paintEvent(event);
}

void CompactOperateWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The columns follow the width of the list, not of the row; the guarded pointer is null once
    // the list is gone, and the row's own width serves then.
    const int width = m_listWidget ? m_listWidget->width() : this->width();
    // Only the title stretches. In a list 943 px wide it gets 389 px, the columns start at 60,
    // 459, 554 and 714, and placeButtons receives 854; in one of 1043 px the title gets 489 and
    // everything after it moves right by 100.
    const int titleWidth = kTitleWidth + (width - kDrawnWidth) + 3;
    int x = kFirstColumnX;
    m_parts.title->setGeometry(x, 0, titleWidth, kHeight);
    x += titleWidth + kColumnGap;
    QLabel *const others[] = { m_parts.duration, m_parts.size, m_parts.date };
    for (int i = 0; i < 3; ++i) {
        others[i]->setGeometry(x, 0, kOtherWidths[i], kHeight);
        x += kOtherWidths[i] + kColumnGap;
    }
    placeButtons(x, width);
    const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, false);
    // Cut from the stored title, not from the label's text, so a title shortened earlier grows
    // back when the row widens. The cut leaves 10 px of the column free.
    if (item)
        m_parts.title->setText(elideTextRight(item->title, m_parts.title->font(), titleWidth - 10));
}
