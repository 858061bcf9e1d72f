/*
 * Draws a queue row by hand from the model's roles and tests mouse positions against the same
 * button rectangles it drew with, so picture and clickable areas stay aligned. The rectangles are
 * relative to the row's top left corner and go through placed() before use. A hit leaves as a
 * signal with the file id; the model is only read here, and no state is kept between rows.
 */
#include "playlistitemdelegate.h"

#include "library/playlistmodel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kAccent(28, 141, 252);
const QColor kGrey(0xb4, 0xb4, 0xb4);
const QColor kTitleGrey(0x4f, 0x4f, 0x4f);
const QColor kFailedRed(0xf5, 0x4a, 0x45);
const QRect kNumber(5, 3, 32, 28);
const QRect kMark(10, 6, 20, 20);
const QRect kTitle(43, 3, 251, 28);
const QRect kTime(299, 3, 61, 28);
// Less than the 246 pixels that kTitle leaves after the indent (251 - 5), so a shortened title
// fits its rectangle.
constexpr int kTitleElide = 240;
constexpr int kTitleIndent = 5;
constexpr int kFontPx = 12;

// Moves a row-relative rectangle to view coordinates: for a row whose top left is (0, 70),
// kPlayButton at (395, 8) lands at (395, 78).
QRect placed(const QRect &rect, const QRect &row)
{
    return rect.translated(row.topLeft());
}

} // namespace

const QRect PlaylistItemDelegate::kPlayButton(395, 8, 18, 18);
const QRect PlaylistItemDelegate::kEraseButton(435, 7, 20, 20);

PlaylistItemDelegate::PlaylistItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_play(QStringLiteral(":/image/playlist_play.png"))
    , m_pause(QStringLiteral(":/image/playlist_pause.png"))
    , m_erase(QStringLiteral(":/image/playlist_empty.png"))
    , m_playingMark(QStringLiteral(":/image/playlist_music_icon_tunebrook.png"))
{
}

void PlaylistItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // The base class gets a copy without text or focus frame, and an empty index from which it can
    // read no title. It therefore paints just the background, such as selection or hover, and the
    // title is not drawn twice.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, background, QModelIndex());

    const bool current = index.data(PlaylistModel::CurrentRole).toBool();
    const bool playing = index.data(PlaylistModel::PlayingRole).toBool();
    const QRect row = option.rect;
    painter->save();
    // Sized in pixels like the fixed rectangles, and set before the title is elided because
    // fontMetrics() measures with the painter's current font.
    QFont font = option.font;
    font.setPixelSize(kFontPx);
    painter->setFont(font);
    if (playing) {
        painter->drawPixmap(placed(kMark, row), m_playingMark);
    } else {
        painter->setPen(current ? kAccent : kGrey);
        painter->drawText(placed(kNumber, row), Qt::AlignCenter, QString::number(index.row() + 1));
    }
    const bool unplayable = index.data(PlaylistModel::UnplayableRole).toBool();
    // Failure wins over current: a current entry that failed gets a red title while its duration
    // stays in the accent colour.
    painter->setPen(unplayable ? kFailedRed : current ? kAccent : kTitleGrey);
    const QString title = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, kTitleElide);
    painter->drawText(placed(kTitle, row).adjusted(kTitleIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->setPen(current ? kAccent : kGrey);
    painter->drawText(placed(kTime, row), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(PlaylistModel::DurationRole).toString());
    painter->drawPixmap(placed(kPlayButton, row), playing ? m_pause : m_play);
    painter->drawPixmap(placed(kEraseButton, row), m_erase);
    painter->restore();
}

// The same height for any row, which the panel's uniform item sizes depend on.
QSize PlaylistItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(0, kRowHeight);
}

bool PlaylistItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!release && !doubleClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The cast holds because only the two mouse event types get past the check above.
    const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
    const int fileId = index.data(PlaylistModel::FileIdRole).toInt();
    const bool playing = index.data(PlaylistModel::PlayingRole).toBool();
    if (release && placed(kEraseButton, option.rect).contains(pos)) {
        emit sEraseClicked(fileId);
        return true;
    }
    if (doubleClick || placed(kPlayButton, option.rect).contains(pos)) {
        // Sends the state from before the click; the receiver asks for the opposite, so a click on
        // a playing row pauses it.
        emit sPlayClicked(fileId, playing);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
