/*
 * Prepares the real program parts for settings tests and lets a test observe what they write and
 * post. start() must succeed first: it loads the configuration, style and library, moves the
 * download location into the temporary home, and adds database triggers that log each write to
 * table "config". A test then resets the log, acts on a page, and reads back keys with writes()
 * and event names with events(). The edition methods swap the product configuration by building
 * and loading another resource bundle.
 */
#include "settingsfixture.h"

#include "analyticsevents.h"
#include "patience.h"
#include "app/productconfig.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "programstyle.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QResource>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <QApplication>
#include <QtTest>

namespace {

const QString kRealBundle = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/hiveskin.rcc");
const QString kReader = QStringLiteral("settings-test-reader");

// A second, named connection to the same database file, used for reading the log. It is opened on
// the first call and reused afterwards, so the storage path has to be set up before that call.
QSqlDatabase reader()
{
    if (QSqlDatabase::contains(kReader))
        return QSqlDatabase::database(kReader);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kReader);
    db.setDatabaseName(StoragePath::databaseFile());
    db.open();
    return db;
}

// Gives an empty array when the resource cannot be opened; the bundle must be registered at the
// time of the call.
QByteArray resourceText(const QString &kind)
{
    QFile file(QStringLiteral(":/config/%1_%2.json").arg(kind, editionWord()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool SettingsFixture::start()
{
    if (!m_home.isValid() || !m_server.isListening()
        || !loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)))
        return false;
    // The program's own style sheet, so that the pages look and lay out as they do in the program.
    if (!ProgramStyle::apply())
        return false;
    // The path has to be set before instance() is asked whether the library is loaded.
    Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
    if (!Grabhiveutil::instance()->isLoaded())
        return false;
    Database *database = Database::instance();
    m_location = m_home.path() + QStringLiteral("/Downloads/Tunebrook/");
    StoragePath::instance()->setGlobalLocation(m_location);
    sendAnalyticsTo(m_server);
    // The triggers note the key of every inserted or updated row, whichever code wrote it.
    // Deletions are not logged, so removeRow() leaves no entry of its own.
    const bool logged = database->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS write_log(param TEXT)"))
        && database->exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS log_insert AFTER INSERT ON config "
                                         "BEGIN INSERT INTO write_log VALUES (NEW.param); END"))
        && database->exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS log_update AFTER UPDATE ON config "
                                         "BEGIN INSERT INTO write_log VALUES (NEW.param); END"));
    // Drops whatever the setup itself wrote or posted, so a test starts with empty logs.
    resetLog();
    return logged;
}

// With the default count of 0 the condition holds at once and nothing is waited for; otherwise the
// wait ends at the count or after kPatienceMs.
QStringList SettingsFixture::events(int count)
{
    // A short answer is the finding itself: the caller compares the names.
    static_cast<void>(QTest::qWaitFor([&] { return postedEventNames(m_server).size() >= count; }, kPatienceMs));
    return postedEventNames(m_server);
}

QStringList SettingsFixture::writes() const
{
    Database::instance()->flushPendingInserts(); // settings are queued like rows
    QStringList keys;
    QSqlQuery query(reader());
    // A key written twice is listed twice, and rowid keeps the order of the writes.
    query.exec(QStringLiteral("SELECT param FROM write_log ORDER BY rowid"));
    while (query.next())
        keys << query.value(0).toString();
    return keys;
}

void SettingsFixture::resetLog()
{
    Database::instance()->flushPendingInserts(); // earlier writes land before the log is emptied
    Database::instance()->exec(QStringLiteral("DELETE FROM write_log"));
    m_server.clearLog();
}

QString SettingsFixture::stored(const QString &key)
{
    return Database::instance()->configValue(key);
}

bool SettingsFixture::hasRow(const QString &key)
{
    return Database::instance()->hasConfigKey(key);
}

void SettingsFixture::removeRow(const QString &key)
{
    Database::instance()->flushPendingInserts(); // a queued write of the key would bring the row back
    Database::instance()->exec(QStringLiteral("DELETE FROM config WHERE param = ?"), { key });
}

// Builds a copy of the shipped bundle with two changed values and loads the configuration from it.
// The texts are read while the real bundle is registered, and it is registered again at the end,
// so a second call starts from the shipped values too.
bool SettingsFixture::useEdition(const QString &appName, bool useMP4)
{
    QJsonObject info = QJsonDocument::fromJson(resourceText(QStringLiteral("info"))).object();
    info.insert(QStringLiteral("appName"), appName);
    info.insert(QStringLiteral("useMP4"), useMP4);
    // Static, so the folder lasts until the program ends; later calls overwrite the files in it.
    static QTemporaryDir folder;
    const QMap<QString, QByteArray> documents { { QStringLiteral("info"), QJsonDocument(info).toJson() },
                                                { QStringLiteral("color"), resourceText(QStringLiteral("color")) },
                                                { QStringLiteral("url"), resourceText(QStringLiteral("url")) } };
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        const QString name = QStringLiteral("%1_%2.json").arg(it.key(), editionWord());
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
        // The alias gives the file the resource path that resourceText() reads, whatever its place
        // on disk.
        qrc += QStringLiteral("<file alias=\"config/%1\">%2</file>").arg(name, folder.filePath(name));
    }
    QFile qrcFile(folder.filePath(QStringLiteral("bundle.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly))
        return false;
    qrcFile.write((qrc + QStringLiteral("</qresource></RCC>")).toUtf8());
    // Closing writes out the buffered text before the rcc process reads the file.
    qrcFile.close();
    QProcess rcc;
    rcc.start(QStringLiteral(TUNEBROOK_RCC), { QStringLiteral("--binary"), QStringLiteral("--output"),
                                               folder.filePath(QStringLiteral("hiveskin.rcc")), qrcFile.fileName() });
    if (!rcc.waitForFinished() || rcc.exitCode() != 0)
        return false;
    // Both bundles hold the same resource paths, so the real one must be out of the way while the
    // new one is loaded. The swap back happens even if loading fails.
    QResource::unregisterResource(kRealBundle);
    const bool loaded = loadProductConfigurationFrom(folder.path());
    QResource::unregisterResource(folder.filePath(QStringLiteral("hiveskin.rcc")));
    QResource::registerResource(kRealBundle);
    return loaded;
}

bool SettingsFixture::restoreEdition()
{
    // Drops the registration that useEdition() left behind before the shipped folder is loaded
    // again, as in start().
    QResource::unregisterResource(kRealBundle);
    return loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR));
}

QString SettingsFixture::savePicture(QWidget *widget, const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/grabs");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    // The widget is rendered into a pixmap, and a later picture of the same name replaces the
    // earlier one.
    widget->grab().save(path);
    return path;
}
