/*
 * Sets up the product configuration and a download location for player tests, and optionally saves
 * widget pictures.
 */
#include "playertestkit.h"

#include "app/productconfig.h"
#include "data/database.h"
#include "data/playlist.h"

#include <QPixmap>
#include <QWidget>

// Stops at the first failure: without a configuration the location is not inserted.
bool preparePlayerHome(int locationId, const QString &locationPath)
{
    qRegisterMetaType<Playlist::PlaylistState>();
    return loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR))
        && Database::instance()->exec(QStringLiteral("INSERT INTO location(id, path) VALUES(?, ?)"),
                                      { locationId, locationPath });
}

bool saveShot(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TUNEBROOK_SHOTS");
    // Without a folder this succeeds and grabs nothing.
    return folder.isEmpty() || widget.grab().save(folder + QLatin1Char('/') + name);
}
