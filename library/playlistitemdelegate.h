#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws one play-queue row (number or playing mark, title, duration, play or pause, erase) and turns clicks on
// its two buttons, and a double click on the row, into signals. Numbers come from the row's position.
class PlaylistItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 35;
    static const QRect kPlayButton;
    static const QRect kEraseButton;

    explicit PlaylistItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void sPlayClicked(int fileId, bool playing);
    void sEraseClicked(int fileId);

private:
    QPixmap m_play;
    QPixmap m_pause;
    QPixmap m_erase;
    QPixmap m_playingMark;
};
