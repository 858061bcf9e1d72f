/*
 * Configures the shared list page for music rows.
 */
#include "musicwd.h"

MusicWd::MusicWd(QWidget *parent)
    : LibraryListPage({ LibraryItem::KindMusic, 15, true, LibraryItem::KindMusic, 1, -1, true }, parent)
{
    setObjectName(QStringLiteral("MusicWd"));
}
