// The build tool that draws the icon maps: recolouring, sizes, the qrc it writes and the lines it refuses.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The stroke spans units 0 to 4 at the left edge. At 16x16 that is 4 * 16 / 24 = 2.67 pixels, so
// some pixels are fully covered and strongestPixel() finds the pure colour.
const QByteArray kStrokeIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
                               "viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"4\">"
                               "<path d=\"M2 2h20v20H2z\"/><path d=\"M2 2l20 20\"/></svg>";
const QByteArray kOwnDrawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
                               "viewBox=\"0 0 20 10\"><rect width=\"20\" height=\"10\" fill=\"#00FF00\"/></svg>";

// QVERIFY in a helper marks the test as failed but returns only from the helper, so a caller
// carries on after a failed write.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The most opaque pixel: the colour of a one-colour icon, without the anti-aliased rim.
QColor strongestPixel(const QImage &image)
{
    // Starting from alpha 0 with a strict comparison keeps the first of equally opaque pixels, and
    // an entirely transparent image yields transparent.
    QColor strongest(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > strongest.alpha())
                strongest = pixel;
        }
    }
    return strongest;
}

} // namespace

// Each test gets a folder rebuilt by init(), runs the real tool through render(), and judges it by
// exit code, error text and written files.
class TestIconRender : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Error text of the last run that finished; a run that timed out leaves the earlier text in
    // place.
    QString m_stderr;

    QString path(const QString &relative) const { return m_folder.filePath(relative); }

    // Runs the tool on the given maps (file name -> text); returns its exit code.
    int render(const QMap<QString, QByteArray> &maps)
    {
        // The four fixed arguments are positional and the maps follow them. QMap walks its keys in
        // order, so a.icons is passed before b.icons, which the "already drawn by a.icons:1" case
        // relies on.
        QStringList arguments{ path("icons"), path("image"), path("out"), path("icons.qrc") };
        for (auto it = maps.cbegin(); it != maps.cend(); ++it) {
            writeFile(path("icons/" + it.key()), it.value());
            arguments.append(path("icons/" + it.key()));
        }
        QProcess tool;
        tool.start(QStringLiteral(ICONRENDER), arguments);
        // This is also false when the tool cannot be started. The -1 matches neither exit code the
        // tests expect.
        if (!tool.waitForFinished(30000))
            return -1;
        m_stderr = QString::fromUtf8(tool.readAllStandardError());
        return tool.exitCode();
    }

private slots:
    void init()
    {
        // Removes the folder itself; writeFile() makes it again. A leftover icons.qrc would break
        // the check that a refused run writes none.
        QVERIFY(QDir(m_folder.path()).removeRecursively());
        writeFile(path("icons/tabler/outline/square-x.svg"), kStrokeIcon);
        writeFile(path("icons/own/flag.svg"), kOwnDrawing);
        // The content is no real PNG: only the name matters, for the line that tries to draw over
        // logo.png.
        writeFile(path("image/logo.png"), "ours");
    }

    void rendersRecolouredAtSize()
    {
        // The fields are image name, source, colour and size. Alpha comes last in the colour, so
        // #0000FF80 is blue with alpha 0x80; "-" leaves the colours alone.
        QCOMPARE(render({ { "a.icons", "# comment\n\nred.png outline/square-x #FF0000 16x16\n"
                                       "sub/faint@2x.png outline/square-x #0000FF80 32x32\n" },
                          { "b.icons", "flag.png own/flag.svg - 40x40\n" } }),
                 0);
        const QImage red(path("out/red.png"));
        QCOMPARE(red.size(), QSize(16, 16));
        QCOMPARE(strongestPixel(red), QColor(255, 0, 0));

        const QImage faint(path("out/sub/faint@2x.png"));
        QCOMPARE(faint.size(), QSize(32, 32));
        const QColor blue = strongestPixel(faint);
        QCOMPARE(blue.rgb(), qRgb(0, 0, 255));
        // One step of rounding is accepted, so alpha 127 to 129 passes. rgb() above ignores alpha,
        // hence the separate check.
        QVERIFY2(qAbs(blue.alpha() - 0x80) <= 1, qPrintable(QString::number(blue.alpha())));

        // A drawing keeps its colours and its shape: 2:1 centred in a square, the rest transparent.
        const QImage flag(path("out/flag.png"));
        // Scaled to 40 wide, the drawing is 20 high and fills rows 10 to 29 of the square: y = 20
        // lies inside it, y = 2 in the empty band above.
        QCOMPARE(flag.pixelColor(20, 20), QColor(0, 255, 0));
        QCOMPARE(flag.pixelColor(20, 2).alpha(), 0);

        QFile qrc(path("icons.qrc"));
        QVERIFY(qrc.open(QIODevice::ReadOnly));
        const QByteArray listing = qrc.readAll();
        QVERIFY(listing.contains("prefix=\"/image\""));
        for (const char *name : { "red.png", "sub/faint@2x.png", "flag.png" })
            QVERIFY2(listing.contains(QByteArray("alias=\"") + name + "\""), name);
    }

    void refusesBadLines_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("three fields") << QByteArray("x.png outline/square-x 16x16") << "expected 4 fields";
        QTest::newRow("colour") << QByteArray("x.png outline/square-x red 16x16") << "bad colour";
        QTest::newRow("size") << QByteArray("x.png outline/square-x - 16") << "bad size";
        QTest::newRow("zero size") << QByteArray("x.png outline/square-x - 0x16") << "bad size";
        QTest::newRow("outside the bundle") << QByteArray("../x.png outline/square-x - 16x16") << "bad image name";
        QTest::newRow("not a png") << QByteArray("x.svg outline/square-x - 16x16") << "bad image name";
        QTest::newRow("unknown style") << QByteArray("x.png sharp/square-x - 16x16") << "bad source";
        // The style is a known one, but init() writes only the outline file, so the source is
        // missing.
        QTest::newRow("not fetched") << QByteArray("x.png filled/square-x - 16x16") << "run scripts/fetch-icons.sh";
        QTest::newRow("twice") << QByteArray("ok.png outline/square-x - 8x8") << "already drawn by a.icons:1";
        QTest::newRow("hand-drawn file") << QByteArray("logo.png outline/square-x - 8x8") << "resources/image";
    }

    // The good line of the first map still renders; the bad one is named by map and line, and the build fails.
    void refusesBadLines()
    {
        QFETCH(QByteArray, second);
        QFETCH(QString, message);
        // The leading newline puts the bad line second, so the expected "b.icons:2" also proves
        // that blank lines are counted.
        QCOMPARE(render({ { "a.icons", "ok.png outline/square-x - 8x8\n" }, { "b.icons", "\n" + second + "\n" } }),
                 1);
        QVERIFY2(m_stderr.contains("b.icons:2: ") && m_stderr.contains(message), qPrintable(m_stderr));
        QVERIFY(!QFile::exists(path("icons.qrc")));
    }
};

// No window system is needed, as QImage and QColor work without a GUI application.
QTEST_GUILESS_MAIN(TestIconRender)
#include "tst_iconrender.moc"
