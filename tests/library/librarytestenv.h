#pragma once

#include "data/libraryitem.h"
#include "testhome.h"

#include <QString>

// One library entry the tests write: a row of table "library" and, unless `missing`, its file on disk.
struct LibraryFile
{
    QString title = QStringLiteral("A song");
    int kind = LibraryItem::KindMusic;
    QString format = QStringLiteral("mp3");
    QString duration = QStringLiteral("03:12");
    int quality = 320;
    int hasCc = 0;
    int showSnapshot = 1;
    QString snapshot;
    QString favicon;
    QString meta; // the tags' JSON text
    int state = LibraryItem::FileNew;
    bool missing = false;
    QString name; // file name; made from the file id when empty
};

// A temporary home with the edition's configuration, the real database and a download location in it.
class LibraryTestEnv final
{
public:
    LibraryTestEnv();

    bool isValid() const { return m_valid; }
    QString folder() const { return m_folder; }
    const TestHome &home() const { return m_home; }

    // Writes the row (and the file) and reads the item back through the database; file ids grow by one.
    LibraryItemPtr add(const LibraryFile &file);
    // Empties the library and the play queue.
    void clear();

private:
    TestHome m_home;
    bool m_valid = false;
    QString m_folder;
    int m_locationId = 0;
    int m_nextFileId = 1000;
};
