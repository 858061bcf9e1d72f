// For the tour: leaves a remembered log-in to the demo site's services in the program's home (given by the
// environment), as a user who ticked "remember me" leaves it, so the next start logs in by itself.

#include "data/config.h"
#include "data/database.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The program's data folder is named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    if (!Database::instance()->openError().isEmpty())
        return 1;
    Config *config = Config::instance();
    config->setRememberLogin(true);
    config->setRememberLoginAccount(QStringLiteral("demo@tunebrook.example"));
    config->setRememberLoginPwd(QStringLiteral("demo-password"));
    config->setAccountToken(QStringLiteral("demo-token"));
    // The database's writer thread ends before the application object it opens its connection through.
    Database::instance()->setRunning(false);
    return Database::instance()->waitForWriter(QDeadlineTimer(10000)) ? 0 : 1;
}
