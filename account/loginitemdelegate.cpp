/*
 * Draws a delete icon over each row of a list and turns a press on it into the deleteItem signal.
 * paint() and editorEvent() both take the icon's place from deleteRect(), so the drawn square and
 * the one that reacts stay the same.
 */
#include "loginitemdelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace {

const int kIconSize = 12;
const int kIconRightInset = 30;

} // namespace

LoginItemDelegate::LoginItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// In a row at 0,0 that is 200 wide and 24 high, the square starts at x = 200 - 30 = 170 and y =
// (24 - 12) / 2 = 6.
QRect LoginItemDelegate::deleteRect(const QRect &row)
{
    return QRect(row.left() + row.width() - kIconRightInset, row.top() + (row.height() - kIconSize) / 2, kIconSize,
                 kIconSize);
}

void LoginItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row(option);
    // The option is const, so the focus flag is cleared in a copy; the base class then draws no
    // focus frame.
    row.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, row, index);
    painter->drawPixmap(deleteRect(option.rect), QPixmap(QStringLiteral(":/image/download_tips_close.png")));
}

bool LoginItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
    if (mouse) {
        const bool onIcon = deleteRect(option.rect).contains(static_cast<QMouseEvent *>(event)->pos());
        if (auto *view = qobject_cast<QAbstractItemView *>(const_cast<QWidget *>(option.widget)))
            view->viewport()->setCursor(onIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (onIcon && event->type() == QEvent::MouseButtonPress) {
            emit deleteItem(index);
            // Returning true marks the press as handled, and the base class does not see it.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
