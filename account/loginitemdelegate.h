#pragma once

#include <QStyledItemDelegate>

// Rows of the remembered e-mails, each with a delete icon at its right end.
class LoginItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LoginItemDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The delete icon's square in a row.
    static QRect deleteRect(const QRect &row);

signals:
    void deleteItem(QModelIndex index);
};
