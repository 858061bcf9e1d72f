// The shipped translations against the language menu: every language the title bar offers has a translation in
// the bundle, and every bundled translation (the menu's and the ones kept without an entry) holds every message of
// the English catalogue, finished, with the placeholders and markup tags of the source text.

#include "shellfixture.h"

#include "app/hivetranslatormanage.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

struct Message
{
    // One text, or one per plural form for a message with a count (%n).
    QStringList translations;
    bool finished = false;
    bool numerus = false;
};

// (context, source) to the message, as the .ts file holds it.
using Catalogue = QMap<QPair<QString, QString>, Message>;

QString translationFile(const QString &code)
{
    return QStringLiteral(TUNEBROOK_SOURCE_DIR "/resources/ts/%1.ts").arg(code);
}

// The text of a <translation>, or each of its <numerusform>s; the reader ends on its end tag.
QStringList translationTexts(QXmlStreamReader &xml)
{
    QStringList texts;
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters)
            text += xml.text();
        else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform"))
            texts << xml.readElementText();
        else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
            break;
    }
    return texts.isEmpty() ? QStringList { text } : texts;
}

// The live messages into the catalogue; the obsolete and vanished ones into retired, when given.
bool readCatalogue(const QString &path, Catalogue *catalogue, Catalogue *retired = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Message message;
            message.finished = type.isEmpty();
            message.numerus = numerus;
            message.translations = translationTexts(xml);
            if (type != QLatin1String("obsolete") && type != QLatin1String("vanished"))
                catalogue->insert(qMakePair(context, source), message);
            else if (retired)
                retired->insert(qMakePair(context, source), message);
        }
    }
    return !xml.hasError();
}

// The parts a translation must carry over unchanged, sorted: "%1", "%L1", "%n" and every markup tag.
QStringList fixedParts(const QString &text)
{
    static const QRegularExpression parts(QStringLiteral("%L?\\d+|%n|<[^<>]*>"));
    QStringList found;
    for (auto match = parts.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

bool differsInFixedParts(const QStringList &translations, const QString &source)
{
    for (const QString &translation : translations) {
        if (fixedParts(translation) != fixedParts(source))
            return true;
    }
    return false;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(readCatalogue(translationFile(QStringLiteral("en")), &m_english));
        QVERIFY(m_english.size() > 500);

        MainWindow window;
        window.findChild<QAbstractButton *>(QStringLiteral("title_optbtn"))->click();
        QMenu *languages = window.findChild<QMenu *>(QStringLiteral("option_menu_lang"));
        QVERIFY(languages);
        for (QAction *action : languages->actions()) {
            if (!action->isSeparator())
                m_menuCodes << action->data().toString();
        }
        window.findChild<QMenu *>(QStringLiteral("option_menu"))->hide();
        QCOMPARE(m_menuCodes.size(), 11);
        for (const QString &file : QDir(QStringLiteral(":/ts")).entryList({ QStringLiteral("*.qm") }))
            m_shippedCodes << QFileInfo(file).completeBaseName();
        QVERIFY(m_shippedCodes.contains(QStringLiteral("sv")));
    }

    void cleanupTestCase() { HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en")); }

    // The texts of the code as the translation script finds them today: each is in the English catalogue, and no
    // shipped file keeps one of them retired (a folder the script skipped leaves its texts untranslated).
    void everyTextOfTheCodeIsCatalogued()
    {
        QTemporaryDir folder;
        const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
        QProcess script;
        script.start(QStringLiteral("bash"),
                     { QStringLiteral(TUNEBROOK_SOURCE_DIR "/scripts/update-translations.sh"), fresh });
        QVERIFY(script.waitForFinished(120000));
        QCOMPARE(script.exitCode(), 0);
        Catalogue inCode;
        QVERIFY(readCatalogue(fresh, &inCode));
        QVERIFY(inCode.size() > 500);
        QStringList faults;
        for (auto it = inCode.cbegin(); it != inCode.cend(); ++it) {
            if (!m_english.contains(it.key()))
                faults << QStringLiteral("en %1 \"%2\": not in the catalogue").arg(it.key().first, it.key().second);
        }
        for (const QString &language : qAsConst(m_shippedCodes)) {
            Catalogue live;
            Catalogue retired;
            QVERIFY(readCatalogue(translationFile(language), &live, &retired));
            for (auto it = retired.cbegin(); it != retired.cend(); ++it) {
                if (inCode.contains(it.key()))
                    faults << QStringLiteral("%1 %2 \"%3\": retired").arg(language, it.key().first, it.key().second);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join(QLatin1Char('\n'))));
    }

    // English chooses its plural too: "1 track", not "1 tracks".
    void englishHasItsPluralForms()
    {
        QStringList faults;
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
            if (it->numerus && (!it->finished || it->translations.size() != 2 || it->translations.contains(QString())))
                faults << it.key().first + QLatin1Char(' ') + it.key().second;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("PlaylistWd", "%n songs in the playlist", nullptr, 1),
                 QStringLiteral("1 song in the playlist"));
        QCOMPARE(QCoreApplication::translate("PlaylistWd", "%n songs in the playlist", nullptr, 3),
                 QStringLiteral("3 songs in the playlist"));
    }

    // Each menu language switches the interface: its translation is in the bundle and translates.
    void everyMenuLanguageLoads()
    {
        QStringList faults;
        for (const QString &code : qAsConst(m_menuCodes)) {
            HiveTranslatorManage::instance()->setLanguage(code);
            if (HiveTranslatorManage::instance()->language() != code)
                faults << code;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("no translation: ") + faults.join(QLatin1Char(' '))));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/ts/de.qm")));
        QCOMPARE(german.translate("MainTitleWd", "Settings"), QStringLiteral("Einstellungen"));
    }

    // Every message of the English catalogue, in every shipped language but English: present, finished, not empty,
    // in the bundled translation too, and with the source's placeholders and tags.
    void everyMessageIsTranslatedFaithfully()
    {
        QStringList faults;
        for (const QString &code : qAsConst(m_shippedCodes)) {
            if (code == QLatin1String("en"))
                continue;
            Catalogue catalogue;
            QTranslator bundled;
            if (!readCatalogue(translationFile(code), &catalogue)
                || !bundled.load(QStringLiteral(":/ts/%1.qm").arg(code))) {
                faults << QStringLiteral("%1: no translation file").arg(code);
                continue;
            }
            for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
                const QString where = QStringLiteral("%1 %2 \"%3\": ").arg(code, it.key().first, it.key().second);
                const auto found = catalogue.constFind(it.key());
                if (found == catalogue.cend())
                    faults << where + QStringLiteral("missing");
                else if (!found->finished || found->translations.contains(QString()))
                    faults << where + QStringLiteral("unfinished");
                else if (differsInFixedParts(found->translations, it.key().second))
                    faults << where + QStringLiteral("placeholders or tags differ: ") + found->translations.join('|');
                else if (bundled.translate(it.key().first.toUtf8().constData(), it.key().second.toUtf8().constData())
                             .isEmpty())
                    faults << where + QStringLiteral("not in the bundle");
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults, first ones:\n").arg(faults.size())
                            + faults.mid(0, 40).join(QLatin1Char('\n'))));
    }

private:
    ShellFixture m_fixture;
    Catalogue m_english;
    QStringList m_menuCodes;
    QStringList m_shippedCodes;
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
