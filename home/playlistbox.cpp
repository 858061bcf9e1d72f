/*
 * Puts the question to the user and returns the answer purely as the dialog result, since the two
 * buttons are wired straight to accept and reject. setUrl picks the one-link or several-links
 * form, and a click on the shortened link opens the full one kept in m_url.
 */
#include "playlistbox.h"

#include "app/shellhelpers.h"
#include "app/textmetrics.h"
#include "ui_playlistbox.h"

namespace {

constexpr int kLinkWidth = 420;

QString buttonRule()
{
    return QStringLiteral("QPushButton { background: %1; border-radius: 8px; font-size: 16px; font-weight: 400; color: "
                          "#FFFFFF; padding: 0 15px; }QPushButton:hover { background: %2; }")
        .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"));
}

} // namespace

PlaylistBox::PlaylistBox(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PlaylistBox)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(500);
    m_ui->setupUi(contentFrame());
    // setupUi was given the content frame, so the form's title lands there and must be copied to
    // the window.
    setWindowTitle(contentFrame()->windowTitle());
    adjustToContent();
    setBorderRadius(16);
    centerOnParent(false);
    // Appended, not assigned, so that the form's own button rules stay in force.
    for (QPushButton *button : { m_ui->showClipBtn, m_ui->showPlaylistBtn })
        button->setStyleSheet(button->styleSheet() + buttonRule());
    connect(m_ui->showPlaylistBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->showClipBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->urlText, &StdLabel::sClicked, this, &PlaylistBox::onUrlTextClicked);
}

PlaylistBox::~PlaylistBox()
{
    delete m_ui;
}

void PlaylistBox::setUrl(const QString &url)
{
    if (url.isEmpty()) {
        m_ui->msgText->setText(tr("Some links are individual videos within a playlist. Would you like to download "
                                  "the whole playlist or only the clip?"));
    } else {
        m_ui->urlText->setText(elideTextMiddle(url, m_ui->urlText->font(), kLinkWidth));
        m_url = url;
    }
    // Hiding the label also keeps clicks from reaching onUrlTextClicked when there is no single
    // link.
    m_ui->urlText->setVisible(!url.isEmpty());
}

void PlaylistBox::onUrlTextClicked()
{
    openUrlInBrowser(m_url);
}
