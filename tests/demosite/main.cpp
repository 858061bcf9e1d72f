// tunebrook-demosite: the demo site as a program. It prints its base URL on the first line, the services'
// origin on the second, and serves until it is killed.

#include "demosite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// Turns the command line into a running demo site: parseOptions() fills the site's options and the
// home folder, then main() starts the site, prepares the home if one was named, prints both
// addresses and enters the event loop. The exit code is 2 for a bad mode word and 1 when the start
// or the home fails.
bool parseOptions(const QCoreApplication &app, DemoSite::Options *options, QString *home)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A demo web site and the maker's services, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption services(QStringLiteral("services"), QStringLiteral("up, down or busy (every service answers 429 with Retry-After: 60)."),
                                      QStringLiteral("mode"), QStringLiteral("up"));
    const QCommandLineOption update(QStringLiteral("update"),
                                    QStringLiteral("current (no update offered), newer or forced (a newer one that must be installed)."), QStringLiteral("mode"),
                                    QStringLiteral("current"));
    const QCommandLineOption notice(QStringLiteral("notice"), QStringLiteral("Switch the service notice on."));
    const QCommandLineOption cache(QStringLiteral("cache"), QStringLiteral("Folder of the made media."),
                                   QStringLiteral("folder"));
    const QCommandLineOption homeOption(
        QStringLiteral("home"),
        QStringLiteral("Prepare this folder as the program's home; program.env there lists its environment."),
        QStringLiteral("folder"));
    parser.addOptions({ services, update, notice, cache, homeOption });
    parser.process(app);
    const QString servicesMode = parser.value(services);
    const QString updateMode = parser.value(update);
    // process() has already ended the program for --help or an unknown option, so what is left to
    // check is the mode words.
    if (!QStringList { "up", "down", "busy" }.contains(servicesMode)
        || !QStringList { "current", "newer", "forced" }.contains(updateMode)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return false;
    }
    options->servicesUp = servicesMode != QLatin1String("down");
    options->servicesBusy = servicesMode == QLatin1String("busy");
    // "forced" differs from "current" too, so it sets both flags; "newer" sets just this one.
    options->services.newerUpdate = updateMode != QLatin1String("current");
    options->services.forcedUpdate = updateMode == QLatin1String("forced");
    options->services.notice = parser.isSet(notice);
    options->mediaFolder = parser.value(cache);
    *home = parser.isSet(homeOption) ? QDir(parser.value(homeOption)).absolutePath() : QString();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook-demosite"));
    DemoSite::Options options;
    QString home;
    if (!parseOptions(app, &options, &home))
        return 2;
    DemoSite site(options);
    QString error;
    // The site opens first, since prepareHome() writes its addresses into the home; a failed start
    // skips that step.
    if (!site.start(&error) || (!home.isEmpty() && !site.prepareHome(home, &error))) {
        std::fprintf(stderr, "tunebrook-demosite: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(site.baseUrl()), qPrintable(site.servicesOrigin()));
    // Stdout into a pipe is buffered in blocks and exec() does not return while the site serves,
    // so without the flush a waiting parent would not see the two lines.
    std::fflush(stdout);
    return app.exec();
}
