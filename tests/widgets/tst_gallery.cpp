// Every control of the kit in one window, with the edition's pictures and colours, saved as a picture to look at.

#include "patience.h"
#include "widgets/button.h"
#include "widgets/buttonv2.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/focuslineedit.h"
#include "widgets/icondropdown.h"
#include "widgets/iconredpointbutton.h"
#include "widgets/imagebutton.h"
#include "widgets/loadingwd.h"
#include "widgets/lslider.h"
#include "widgets/menubutton.h"
#include "widgets/menusubbutton.h"
#include "widgets/stdcheckiconbutton.h"
#include "widgets/stdicondropdown.h"
#include "widgets/stdicondropdowngray.h"
#include "widgets/stdiconhoverbutton.h"
#include "widgets/stdlabel.h"
#include "widgets/stdlineedit.h"
#include "widgets/stdloading.h"
#include "widgets/stdwidget.h"

#include "app/productconfig.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QtTest>

namespace {

// A wrong name does not fail here: QPixmap just comes back null and the control is drawn without
// its picture. The bundle test below catches that for the names it lists.
QPixmap picture(const QString &name)
{
    return QPixmap(QStringLiteral(":/image/") + name);
}

// Puts the pictures beside the test program, so where they land does not depend on the directory
// the test is started from.
QString outputPath(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

class Gallery : public QWidget
{
public:
    Gallery()
    {
        // Gallery has no Q_OBJECT, so to the style sheet it is a plain QWidget. The second
        // selector finds it through the object name set on the next line.
        setStyleSheet(QStringLiteral("Gallery, QWidget#gallery { background: #FFFFFF; }"));
        setObjectName(QStringLiteral("gallery"));
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        resize(900, 560);
        // Has to exist before the add functions run, because each of them reaches the grid through
        // place().
        m_grid = new QGridLayout(this);
        m_grid->setHorizontalSpacing(24);
        m_grid->setVerticalSpacing(14);
        addNavigation();
        addButtons();
        addDropdowns();
        addInputs();
        addBusyAndLists();
    }

    // Set by addDropdowns() during construction, so it is valid as soon as a Gallery exists. The
    // widget tree owns the control; the test uses this pointer only to open its list.
    IconDropdown *subtitles = nullptr;

private:
    // Each row given here takes two grid rows, the caption above its control: row 3 becomes grid
    // rows 6 and 7. Adding a widget to the layout makes the gallery its parent, which is why the
    // callers create their controls without one and never delete them.
    void place(int row, int column, const QString &caption, QWidget *control, int span = 1)
    {
        auto *label = new QLabel(caption);
        label->setStyleSheet(QStringLiteral("color: #9C9C9C; font-size: 11px;"));
        m_grid->addWidget(label, row * 2, column, 1, span);
        m_grid->addWidget(control, row * 2 + 1, column, 1, span);
    }

    void addNavigation()
    {
        auto *column = new QWidget;
        // The children are placed by hand, so the size has to hold them all: four entries at steps
        // of 36 start at 0, 36, 72 and 108, and the sub-entry at 144 with height 26 ends at 170.
        column->setFixedSize(200, 170);
        const QStringList titles = { tr("Home"), tr("Search"), tr("Downloading"), tr("Downloaded") };
        for (int i = 0; i < titles.size(); ++i) {
            auto *entry = new MenuButton(column);
            entry->setGeometry(0, i * 36, 200, 32);
            entry->setIcons(picture(QStringLiteral("download_list_widget/all_n.png")),
                            picture(QStringLiteral("download_list_widget/all_n.png")));
            entry->setTitle(titles.at(i));
            // Only the first entry is checked. The entries are exclusive among siblings, so one
            // column can show both looks side by side.
            entry->setChecked(i == 0);
        }
        auto *sub = new MenuSubButton(column);
        sub->setGeometry(0, 144, 200, 26);
        sub->setTitle(tr("Playlists"));
        sub->setIcons(picture(QStringLiteral("download_list_widget/music_n.png")), QPixmap());
        // Above 99 on purpose of the display: the label reads "99+" and takes its wider form.
        sub->setNumber(120);
        sub->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; } QLabel { color: "
                                          "#5C5C5C; font-size: 13px; } #number { color: #FFFFFF; background: "
                                          "#FF4D4F; border-radius: 3px; font-size: 10px; }"));
        place(0, 0, QStringLiteral("MenuButton, MenuSubButton"), column);
        m_grid->setRowStretch(1, 0);
    }

    void addButtons()
    {
        auto *tabs = new QWidget;
        auto *tabRow = new QHBoxLayout(tabs);
        tabRow->setContentsMargins(0, 0, 0, 0);
        const QStringList kinds
            = { QStringLiteral("all"), QStringLiteral("music"), QStringLiteral("video"), QStringLiteral("image") };
        // Runs parallel to kinds: the loop uses one index for both, so a new tab needs an entry at
        // the same position in each list.
        const QStringList texts = { tr("All"), tr("Music"), tr("Video"), tr("Image") };
        for (int i = 0; i < kinds.size(); ++i) {
            auto *tab = new ImageButton;
            // The common part of the picture names. For "music" it gives
            // ":/image/download_list_widget/music", to which "_n.png" and "_h_tunebrook.png" are
            // added. The last two pictures are the same one, as hovered and checked tabs look
            // alike.
            const QString base = QStringLiteral(":/image/download_list_widget/") + kinds.at(i);
            tab->setPixmaps(base + QStringLiteral("_n.png"), base + QStringLiteral("_h_tunebrook.png"),
                            base + QStringLiteral("_h_tunebrook.png"));
            tab->setTextColors(QStringLiteral("#797979"), QStringLiteral("rgba(28, 141, 252, 1)"),
                               QStringLiteral("rgba(28, 141, 252, 1)"));
            tab->setText(texts.at(i));
            tab->setChecked(i == 0);
            tab->setFixedHeight(30);
            tabRow->addWidget(tab);
        }
        tabRow->addStretch();
        place(0, 1, QStringLiteral("ImageButton"), tabs, 2);
        m_grid->setAlignment(tabs, Qt::AlignTop);

        auto *start = new Button;
        start->setText(tr("Start all"));
        start->setFixedSize(110, 32);
        start->setStyleSheet(QStringLiteral("QPushButton { background: rgba(28, 141, 252, 1); color: #FFFFFF; "
                                            "border-radius: 4px; font-size: 13px; }"));
        place(1, 1, QStringLiteral("Button"), start);

        auto *row = new ButtonV2;
        row->setFixedSize(170, 40);
        row->setBackgroundColors(QColor(28, 141, 252, 20), Qt::transparent);
        row->setBorderColor(QColor(28, 141, 252));
        row->setBorderRadius(8);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->addWidget(new QLabel(tr("MP4 1080p · 84 MB")));
        // A still picture has no pointer over it, so the enter event is sent by hand. No leave
        // follows, and the row therefore stays in its hovered look until it is grabbed.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(row, &enter);
        place(1, 2, QStringLiteral("ButtonV2 (hovered)"), row);

        auto *checks = new QWidget;
        auto *checkRow = new QHBoxLayout(checks);
        checkRow->setContentsMargins(0, 0, 0, 0);
        // One button for each state, so the picture shows the unchecked and the checked look next
        // to each other.
        for (bool checked : { false, true }) {
            auto *check = new StdCheckIconButton;
            check->setText(tr("Subtitles"));
            check->setFixedSize(120, 20);
            check->setChecked(checked);
            checkRow->addWidget(check);
        }
        place(2, 1, QStringLiteral("StdCheckIconButton"), checks);

        auto *icons = new QWidget;
        auto *iconRow = new QHBoxLayout(icons);
        iconRow->setContentsMargins(0, 0, 0, 0);
        auto *paste = new IconRedPointButton;
        paste->setFixedSize(32, 32);
        paste->setIconSize(QSize(20, 20));
        paste->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        // The four setters have the same signature, so their member pointers fit one braced list.
        // A setter with other parameters could not be added to this loop.
        for (auto setter : { &IconRedPointButton::setNormalPixmap, &IconRedPointButton::setHoverPixmap,
                             &IconRedPointButton::setDisabledPixmap, &IconRedPointButton::setPressedPixmap })
            (paste->*setter)(picture(QStringLiteral("nav_paste.png")));
        paste->setIcon(picture(QStringLiteral("nav_paste.png")));
        paste->setRedPointVisible(true, QRect(19, 4, 8, 8));
        iconRow->addWidget(paste);
        auto *eye = new StdIconHoverButton;
        eye->setFixedSize(32, 32);
        // Must come before setChecked(), which QAbstractButton ignores on a button that cannot be
        // checked.
        eye->setCheckable(true);
        eye->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
        eye->setCheckedHoverPixmap(picture(QStringLiteral("paste_url/tunebrook/checkbox_checked.png")));
        eye->setChecked(true);
        iconRow->addWidget(eye);
        iconRow->addStretch();
        place(2, 2, QStringLiteral("IconRedPointButton, StdIconHoverButton"), icons);
    }

    void addDropdowns()
    {
        subtitles = new IconDropdown;
        subtitles->setFixedSize(160, 30);
        for (const QString &language : { tr("None"), tr("English"), tr("Deutsch"), tr("Français"), tr("Italiano") })
            subtitles->addIconItem(language);
        place(3, 0, QStringLiteral("IconDropdown"), subtitles);

        auto *format = new StdIconDropdown;
        format->setFixedSize(160, 30);
        // This kind brings only the list popup rule by default, so the border, the padding and the
        // arrow all have to be given here. The other two kinds come with a look of their own.
        format->setStyleSheet(QStringLiteral(
            "StdIconDropdown { border: 1px solid #D9D9D9; border-radius: 4px; padding-left: 10px; color: #333; "
            "background: #FFF; font-size: 13px; } StdIconDropdown::drop-down { border: none; width: 24px; } "
            "StdIconDropdown::down-arrow { image: url(:/image/std_dropdown.png); width: 8px; height: 5px; }"));
        format->addItem(QStringLiteral("MP3 320 kbit/s"));
        place(3, 1, QStringLiteral("StdIconDropdown"), format);

        auto *tasks = new StdIconDropdownGray;
        tasks->setFixedSize(70, 30);
        for (int i = 1; i <= 5; ++i)
            tasks->addItem(QString::number(i));
        // The index counts from zero, so the face reads "3".
        tasks->setCurrentIndex(2);
        place(3, 2, QStringLiteral("StdIconDropdownGray"), tasks);
    }

    void addInputs()
    {
        auto *search = new FocusLineEdit;
        search->setPlaceholderText(tr("Paste a link or search"));
        search->setFixedSize(200, 30);
        place(4, 0, QStringLiteral("FocusLineEdit"), search);

        auto *email = new StdLineedit;
        email->setText(QStringLiteral("listener@example.org"));
        email->setFixedSize(200, 30);
        place(4, 1, QStringLiteral("StdLineedit"), email);

        auto *link = new StdLabel;
        link->setText(tr("How to download?"));
        link->setStyleSheet(QStringLiteral("color: rgba(28, 141, 252, 1); text-decoration: underline;"));
        place(4, 2, QStringLiteral("StdLabel"), link);

        auto *progress = new LSlider(Qt::Horizontal);
        progress->setFixedWidth(200);
        // Must come before setValue(): a slider's range ends at 99 by default, and 380 would be
        // cut down to that.
        progress->setMaximum(1000);
        progress->setValue(380);
        place(5, 0, QStringLiteral("LSlider"), progress);

        auto *card = new StdWidget;
        card->setFixedSize(160, 30);
        card->setStyleSheet(QStringLiteral("background: rgba(28, 141, 252, 0.12); border-radius: 8px;"));
        place(5, 1, QStringLiteral("StdWidget (style-sheet background)"), card);
    }

    void addBusyAndLists()
    {
        auto *spinner = new StdLoading;
        spinner->setFixedSize(24, 24);
        place(5, 2, QStringLiteral("StdLoading 24 x 24"), spinner);

        auto *list = new DownloadBaseListWidget;
        list->setFixedSize(200, 110);
        // Twelve rows in 110 pixels would leave about 9 pixels each, less than one line of the
        // 12-pixel application font, so the list is taller than its frame.
        for (int i = 1; i <= 12; ++i)
            list->addItem(QStringLiteral("Track %1.mp3").arg(i));
        place(6, 0, QStringLiteral("DownloadBaseListWidget"), list);

        auto *panel = new QLabel(tr("Signing in…"));
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        panel->setFixedSize(263, 110);
        panel->setStyleSheet(QStringLiteral("background: #FFFFFF; border: 1px solid #EEE; padding: 6px;"));
        // As a child of the panel, the overlay is drawn on top of it and deleted with it. The
        // panel's fixed size is set beforehand, so rect() already gives 263 x 110 here; no layout
        // would adjust the overlay later.
        auto *overlay = new LoadingWd(panel);
        overlay->setGeometry(panel->rect());
        place(6, 1, QStringLiteral("LoadingWd over a panel"), panel, 2);
    }

    // Has no initial value; the constructor assigns it before the first call to place().
    QGridLayout *m_grid;
};

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The configuration and fonts are loaded before any gallery is built. QtTest skips the
        // other tests if a check in this slot fails, so no picture is made with a fallback setup.
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        // The program's face and size, as start-up sets them.
        for (const char *face : { ":/font/Poppins-Regular.ttf", ":/font/Poppins-Medium.ttf" })
            QVERIFY(QFontDatabase::addApplicationFont(QString::fromLatin1(face)) >= 0);
        QFont font(QStringLiteral("Poppins"));
        // A size in pixels, unlike one in points, does not change with the screen's resolution,
        // which keeps text in step with the fixed control sizes.
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void picturesOfTheKitAreInTheBundle_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "std_dropdown.png", "std_dropup.png", "paste_url/checkbox.png",
                                  "paste_url/tunebrook/checkbox_checked.png", "nav_paste.png",
                                  "download_list_widget/all_n.png", "download_list_widget/image_h_tunebrook.png" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void picturesOfTheKitAreInTheBundle()
    {
        QFETCH(QString, name);
        // Has to be checked before the sizes: two missing pictures would both measure 0 x 0, and
        // twice nothing equals nothing, so the comparison below would pass.
        QVERIFY(!picture(name).isNull());
        QString retina = name;
        retina.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
        QCOMPARE(picture(retina).size(), picture(name).size() * 2);
    }

    // The checks only make sure that pictures are produced and saved. Whether the controls look
    // right is left to whoever opens the files, which each run overwrites.
    void galleryPicture()
    {
        Gallery gallery;
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        const QImage shot = gallery.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(outputPath(QStringLiteral("controls_gallery.png"))));

        gallery.subtitles->showPopup();
        // The open list is a top-level window of its own, so grabbing the gallery would not
        // include it. It is grabbed separately and saved as a second file.
        QWidget *list = gallery.subtitles->view()->window();
        // Keeps processing events and checking until the list is visible or the time runs out, so
        // a popup that appears with a delay does not fail the test.
        QTRY_VERIFY(list->isVisible());
        QVERIFY(list->grab().toImage().save(outputPath(QStringLiteral("controls_gallery_list.png"))));
        gallery.subtitles->hidePopup();
    }
};

// The application object is created before the first slot runs, which the font calls in
// initTestCase() depend on.
QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
