/*
 * Shows the play queue and keeps it in step with the Playlist service. Clicks on a row go to the
 * service as requests; its signals come back, change the model and so repaint the view. Emptying
 * the queue is the exception: the panel clears its own model first and then tells the service. The
 * song count and the clear button's state do not follow the model by themselves, so each handler
 * that changes the number of rows ends in updateSongCount().
 */
#include "playlistwd.h"
#include "ui_playlistwd.h"

#include "library/playlistitemdelegate.h"
#include "library/playlistmodel.h"

#include "widgets/stdmessagebox.h"
#include "widgets/stylesheetbuilders.h"

#include <QPointer>
#include <QScrollBar>

namespace {

constexpr int kDefaultCategory = 1;

// Wraps a text in the tool tip's HTML. It is escaped first, so a translation containing & or <
// appears literally instead of being read as markup.
QString panelToolTip(const QString &text)
{
    return QStringLiteral("<html><head/><body><p><span style=\"font-family:'Poppins','PingFangSC-Regular','Open "
                          "Sans','Arial'; font-size:8pt; color:#333333;\">%1</span></p></body></html>")
        .arg(text.toHtmlEscaped());
}

} // namespace

PlaylistWd::PlaylistWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlayerlistWd>())
    , m_model(new PlaylistModel(this))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // The view does not take ownership of its delegate or model; both have the panel as parent,
    // which frees them.
    auto *delegate = new PlaylistItemDelegate(this);
    m_ui->playlist_listwd->setModel(m_model);
    m_ui->playlist_listwd->setItemDelegate(delegate);
    m_ui->playlist_listwd->setMouseTracking(true);
    // Every row is one height: the view lays out ten thousand rows without asking each one.
    m_ui->playlist_listwd->setUniformItemSizes(true);
    applyScrollBarStyle(m_ui->playlist_listwd->verticalScrollBar(), QStringLiteral("#fff"),
                        QStringLiteral("rgb(217, 217, 217)"), QStringLiteral("rgb(217, 217, 217)"),
                        QStringLiteral("rgb(217, 217, 217)"), 20, 0, 10);
    setToolTips();
    fitClearButton();

    connect(m_ui->playlist_closebtn, &QPushButton::clicked, this, &PlaylistWd::onHide);
    connect(m_ui->playlist_clearButton, &QPushButton::clicked, this, &PlaylistWd::onClearBtnClicked);
    // Queued: the answer removes or changes rows, which must not happen inside the view's own event handling.
    connect(delegate, &PlaylistItemDelegate::sPlayClicked, Playlist::instance(),
            [](int fileId, bool playing) { Playlist::instance()->setCurrentMediaPlaying(fileId, !playing); },
            Qt::QueuedConnection);
    connect(delegate, &PlaylistItemDelegate::sEraseClicked, Playlist::instance(),
            [](int fileId) { Playlist::instance()->removeFile(fileId); }, Qt::QueuedConnection);
    Playlist *playlist = Playlist::instance();
    connect(playlist, &Playlist::sMediaStateChanged, this, &PlaylistWd::onMediaStateChanged);
    connect(playlist, &Playlist::sMediaUnplayable, m_model, &PlaylistModel::setUnplayable);
    connect(playlist, &Playlist::sRefreshMusics, this, &PlaylistWd::onRefreshMusics);
    connect(playlist, &Playlist::sAddMusic, this, &PlaylistWd::onAddMusic);
    connect(playlist, &Playlist::sRemoveMusic, this, &PlaylistWd::onRemoveMusic);
    connect(playlist, &Playlist::sClearMusics, this, &PlaylistWd::onClearMusics);

    // The signals report only changes, so the rows already in the queue are fetched once here.
    loadCategory(kDefaultCategory);
}

PlaylistWd::~PlaylistWd() = default;

void PlaylistWd::loadCategory(int categoryId)
{
    m_model->setRows(Playlist::instance()->categoryItems(categoryId));
    updateSongCount();
}

void PlaylistWd::updateSongCount()
{
    const int count = m_model->rowCount();
    // The count selects the plural form in the translation as well as replacing %n.
    m_ui->playlist_musiclabel->setText(tr("%n songs in the playlist", nullptr, count));
    m_ui->playlist_clearButton->setEnabled(count > 0);
}

void PlaylistWd::onLanguageChanged()
{
    // Comes first: the button is fitted to the text that this call has just translated.
    m_ui->retranslateUi(this);
    setToolTips();
    fitClearButton();
    updateSongCount();
}

void PlaylistWd::onHide()
{
    setFocus();
    hide();
}

// The panel opens at the playing song, not at the top of a long queue.
void PlaylistWd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Invalid when nothing is current or the current file is not in the queue; the scroll position
    // then stays as it is.
    const QModelIndex current = m_model->currentIndex();
    if (current.isValid())
        m_ui->playlist_listwd->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void PlaylistWd::onMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    // Any state other than playing leaves the row highlighted but without the playing mark.
    m_model->setCurrent(fileId, state == Playlist::PlayingState);
}

void PlaylistWd::onAddMusic(int fileId, int playlistId)
{
    Q_UNUSED(fileId)
    const PlaylistRowPtr row = Playlist::instance()->categoryItem(playlistId);
    // A null row must not reach the model, whose data() dereferences the entry for each row it is
    // asked about.
    if (!row)
        return;
    m_model->append(row);
    updateSongCount();
}

void PlaylistWd::onRefreshMusics(int categoryId)
{
    loadCategory(categoryId);
}

void PlaylistWd::onRemoveMusic(int fileId)
{
    m_model->removeFile(fileId);
    // With the last row gone the panel emits the service's own signal, so whoever listens to the
    // service learns that the player is not to be shown.
    if (m_model->rowCount() == 0)
        emit Playlist::instance()->sShowPlayer(false);
    updateSongCount();
}

void PlaylistWd::onClearMusics(int categoryId)
{
    Q_UNUSED(categoryId)
    m_model->clear();
    updateSongCount();
}

void PlaylistWd::onClearBtnClicked()
{
    // The panel may be destroyed while the question is open. The guard turns null in that case,
    // and it is checked before a member is touched.
    QPointer<PlaylistWd> self(this);
    // Centred on the main window: centred on this panel at the window's edge, it would run past that edge.
    if (!StdMessageBox::ask(tr("Do you really want to empty the play queue?"), tr("Empty"), tr("Cancel"), window())
        || !self)
        return;
    // Empties the view at once; a later sClearMusics would just clear an empty model again.
    m_model->clear();
    Playlist::instance()->clearCategory(kDefaultCategory);
    updateSongCount();
}

void PlaylistWd::fitClearButton()
{
    // Its text changes with the language: the button grows to the left so the text is never cut.
    QPushButton *button = m_ui->playlist_clearButton;
    // QRect::right() is x + width - 1, hence the + 1 below. A button at x 300 and 60 wide has its
    // right edge at 359; if the text needs 80, it moves to 359 - 80 + 1 = 280 and the edge stays
    // at 359. The current width is the lower limit, so a shorter text does not shrink the button.
    const int right = button->geometry().right();
    button->resize(qMax(button->width(), button->sizeHint().width()), button->height());
    button->move(right - button->width() + 1, button->y());
}

void PlaylistWd::setToolTips()
{
    m_ui->playlist_closebtn->setToolTip(panelToolTip(tr("Close")));
    m_ui->playlist_clearButton->setToolTip(panelToolTip(tr("Empty the List")));
}
