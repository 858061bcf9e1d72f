// Every label and button text whole in the languages that need the most room: the main pages, each page of
// their stacks, and the dialogs, drawn in German, Japanese, Dutch and Spanish at the size the pages are drawn for,
// as the program scales them (CTest runs it offscreen and on a laptop screen at 125 %). A text whose widget is
// narrower or lower than the text needs is cut on screen.

#include "programstyle.h"
#include "shellfixture.h"

#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "app/hivetranslatormanage.h"
#include "data/libraryitem.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/diskfulldialog.h"
#include "dialogs/reportanissue.h"
#include "downloads/downloadingoperatewd.h"
#include "home/pasteurldialog.h"
#include "program/fontloader.h"
#include "program/programentry.h"
#include "search/searchtitleswd.h"
#include "settings/settingdialog.h"
#include "shell/mainmidwidget.h"
#include "shell/mainwindow.h"
#include "update/checkupdatedlg.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"
#include "widgets/stdmessagebox.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

QString where(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *at = widget; at && !at->isWindow(); at = at->parentWidget()) {
        if (!at->objectName().isEmpty())
            path.prepend(at->objectName());
    }
    return QStringLiteral("%1 (%2)").arg(path.join(QLatin1Char('/')),
                                         QString::fromLatin1(widget->window()->metaObject()->className()));
}

QString shownText(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? edit->placeholderText() : QString();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const bool picture = !label->pixmap(Qt::ReturnByValue).isNull() || label->movie();
        return picture ? QString() : label->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

// How the text is cut, or an empty text where it fits: narrower than the text with its margins and padding, or
// lower than its glyphs (line spacing above and below the ink may be given up); a wrapped text lower than its
// lines (half a line of leeway: the last line's spacing).
QString cutOf(const QWidget *widget)
{
    const QString text = shownText(widget);
    if (text.isEmpty())
        return {};
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (label && label->wordWrap()) {
        const int needHeight = label->heightForWidth(label->width());
        if (needHeight <= label->height() + label->fontMetrics().lineSpacing() / 2)
            return {};
        return QStringLiteral("\"%1\": %2×%3 for %4 high")
            .arg(text.left(60))
            .arg(label->width())
            .arg(label->height())
            .arg(needHeight);
    }
    int needWidth = qobject_cast<const QLineEdit *>(widget) ? 0 : widget->sizeHint().width();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        const QMargins margins = edit->textMargins() + edit->contentsMargins();
        needWidth = edit->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 4;
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        // A style sheet's fixed width is the button's size hint too: the text and icon alone must fit inside.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
        needWidth = qMax(needWidth, button->fontMetrics().horizontalAdvance(text) + icon);
    }
    const bool rich = Qt::mightBeRichText(text);
    const int needHeight = rich ? 0 : widget->fontMetrics().tightBoundingRect(text).height();
    // A pixel of rounding either way is not a cut glyph.
    if (needWidth <= widget->width() + 1 && needHeight <= widget->height() + 1)
        return {};
    return QStringLiteral("\"%1\": %2×%3 for %4×%5")
        .arg(text.left(60))
        .arg(widget->width())
        .arg(widget->height())
        .arg(needWidth)
        .arg(needHeight);
}

// The visible texts of the window that do not fit their widgets, one line each.
QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->size().isEmpty())
            continue;
        const QString how = cutOf(widget);
        if (!how.isEmpty())
            cut << where(widget) + QLatin1Char(' ') + how;
        // A page that scrolls sideways has something wider than its window.
        const auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
        if (area && area->horizontalScrollBar()->isVisible())
            cut << where(widget) + QStringLiteral(" scrolls sideways");
        // A window's few lines of text that scroll down hide their last line behind a scroll bar.
        if (qobject_cast<const QTextBrowser *>(widget) && area->verticalScrollBar()->isVisible())
            cut << where(widget) + QStringLiteral(" scrolls down");
    }
    return cut;
}

// Shows each page of every stack in the window in turn and collects what is cut.
QStringList cutTextsOnEveryPage(QWidget *window)
{
    QStringList cut = cutTexts(window);
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
        if (!stack->isVisibleTo(window))
            continue;
        const int shown = stack->currentIndex();
        for (int index = 0; index < stack->count(); ++index) {
            stack->setCurrentIndex(index);
            QCoreApplication::processEvents();
            cut << cutTexts(window);
        }
        stack->setCurrentIndex(shown);
    }
    cut.removeDuplicates();
    return cut;
}

// Shows the window and lists what is cut in it (on every page of its stacks, when asked), one line each.
QString cutWhenShown(QWidget *window, bool everyPage)
{
    window->show();
    QCoreApplication::processEvents();
    return (everyPage ? cutTextsOnEveryPage(window) : cutTexts(window)).join(QLatin1Char('\n'));
}

} // namespace

class TestLabelFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The program's own fonts (in its bundle) and style sheet: a fallback face or a missing padding measures
        // other widths than the ones drawn.
        loadApplicationFonts();
        QVERIFY(QFontInfo(QApplication::font()).family() == QLatin1String("Poppins"));
        QVERIFY(ProgramStyle::apply());
    }
    void cleanupTestCase()
    {
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        ProgramStyle::clear();
    }

    void mainPages_data() { languages(); }
    void mainPages()
    {
        QFETCH(QString, language);
        HiveTranslatorManage::instance()->setLanguage(language);
        std::unique_ptr<MainWindow> window = ShellFixture::shownMainWindow();
        QVERIFY(window);
        auto *area = window->findChild<MainMidWidget *>();
        QVERIFY(area);
        QStringList cut;
        for (int page : { MainMidWidget::HomePage, MainMidWidget::DownloadingPage, MainMidWidget::DownloadedPage }) {
            area->onSwitchToPage(page);
            QCoreApplication::processEvents();
            cut << cutTextsOnEveryPage(window.get());
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(language + QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
    }

    // A live recording's row with its badges: the live mark, the quality and the subtitle mark.
    void queueRowBadges_data() { languages(); }
    void queueRowBadges()
    {
        QFETCH(QString, language);
        HiveTranslatorManage::instance()->setLanguage(language);
        QWidget page;
        const LibraryItemPtr item(new LibraryItem);
        item->title = QStringLiteral("A live stream");
        auto *row = new DownloadingOperateWd(1, 0, nullptr, item, &page, &page);
        row->setLive(true);
        row->setQualityVisible(true);
        row->setQualityText(QStringLiteral("1080P"));
        row->setSubtitleVisible(true);
        row->setTitle(item->title);
        page.resize(978, 96);
        row->resize(page.size());
        const QString cut = cutWhenShown(&page, false);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // A photo feed's header counts its photos and clips.
    void feedHeader_data() { languages(); }
    void feedHeader()
    {
        QFETCH(QString, language);
        HiveTranslatorManage::instance()->setLanguage(language);
        SearchTitlesWd header;
        header.resize(1000, 140);
        const QString count = QCoreApplication::translate("SearchPage", "%1 photos").arg(12) + QStringLiteral(", ")
            + QCoreApplication::translate("SearchPage", "%1 clips").arg(8);
        header.setAccountInfo(QStringLiteral("someone"), QString(), count);
        header.setHeaderPage(SearchTitlesWd::AccountPage);
        const QString cut = cutWhenShown(&header, false);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    void dialogs_data() { dialogRows(roomiest(), allDialogs()); }
    void dialogs()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        HiveTranslatorManage::instance()->setLanguage(language);
        std::unique_ptr<MainWindow> window = ShellFixture::shownMainWindow();
        QVERIFY(window);
        std::unique_ptr<QWidget> dialog = makeDialog(kind, window.get());
        const QString cut = cutWhenShown(dialog.get(), true);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The update cards' large one-line headings leave the least room: the other shipped languages must fit them too.
    void updateWindows_data()
    {
        QList<QByteArray> others;
        for (const QString &language : HiveTranslatorManage::instance()->languages()) {
            if (!roomiest().contains(language.toLatin1()))
                others << language.toLatin1();
        }
        const QStringList names = dialogNames();
        QList<int> updateWindows;
        for (const char *name : { "update offer", "forced update", "update check", "check window", "update progress",
                                  "update failed", "up to date", "forced progress" })
            updateWindows << names.indexOf(QLatin1String(name));
        dialogRows(others, updateWindows);
    }
    void updateWindows() { dialogs(); }

private:
    // The languages whose texts need the most room.
    static QList<QByteArray> roomiest() { return { "de", "ja", "nl", "es" }; }

    static QStringList dialogNames()
    {
        return { "paste",         "settings",     "log-in",          "sign-up",    "update offer", "forced update",
                 "update check",  "check window", "update progress", "about",      "disk full",    "report",
                 "update failed", "up to date",   "forced progress", "message box", "long question" };
    }

    static QList<int> allDialogs()
    {
        QList<int> kinds;
        for (int kind = 0; kind < dialogNames().size(); ++kind)
            kinds << kind;
        return kinds;
    }

    static void dialogRows(const QList<QByteArray> &languages, const QList<int> &kinds)
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        const QStringList names = dialogNames();
        for (const QByteArray &language : languages) {
            for (int kind : kinds)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), names.at(kind))))
                    << QString::fromLatin1(language) << kind;
        }
    }

    static void languages()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("ja") << "ja";
        QTest::newRow("nl") << "nl";
        QTest::newRow("es") << "es";
    }

    static std::unique_ptr<QWidget> makeDialog(int kind, QWidget *parent)
    {
        switch (kind) {
        case 0:
            return std::make_unique<PasteUrlDialog>(parent);
        case 1:
            return std::make_unique<SettingDialog>(parent);
        case 2:
            return std::make_unique<LoginWindow>(parent);
        case 3:
            return std::make_unique<SignupWindow>(parent);
        case 4:
            return std::make_unique<Upgrade10Dlg>(parent);
        case 5:
            return std::make_unique<UpgradeForce10Dlg>(parent);
        case 6:
            // Closes itself a moment after it shows instead of asking the update service.
            return std::make_unique<UpgradeChecking>(true, parent);
        case 7:
            return std::make_unique<CheckUpdateDlg>(parent);
        case 8:
            return std::make_unique<UpgradeProgress10Dlg>(parent);
        case 9:
            return std::make_unique<AboutDialog>(parent);
        case 10:
            return std::make_unique<DiskFullDialog>(parent);
        case 11:
            return std::make_unique<ReportAnIssue>(parent);
        case 12:
            return std::make_unique<UpgradeFailed10Dlg>(parent);
        case 13: {
            auto upToDate = std::make_unique<UpgradeLatestVersion>(parent);
            upToDate->setVersion(QStringLiteral("10.12.3"));
            return upToDate;
        }
        case 14:
            return std::make_unique<UpgradeProgressForce10Dlg>(parent);
        case 15: {
            auto box = std::make_unique<StdMessageBox>(parent);
            box->setText(QCoreApplication::translate("LibraryListPage", "Cancel"));
            return box;
        }
        default: {
            // The quit's question about a held library file, with the file's deep path: the box grows to show it.
            auto box = std::make_unique<StdMessageBox>(parent);
            box->setText(MainWindow::tr("Another program is using Tunebrook's library file, so %n queued download(s) "
                                        "cannot be saved to it yet.\n%1\nQuitting now keeps them in a file beside "
                                        "it, and the next start saves them.",
                                        nullptr, 3)
                             .arg(QStringLiteral("/home/someone/.local/share/tunebrook/.10c5d0172/dd03a29b/257bd3/"
                                                 "ef764b/.hive.db")));
            return box;
        }
        }
    }

    ShellFixture m_fixture;
};

int main(int argc, char **argv)
{
    configureHighDpiScaling();
    QApplication app(argc, argv);
    TestLabelFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_labelfit.moc"
