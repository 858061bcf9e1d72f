#pragma once

#include "library/librarylistpage.h"

// The Music tab: finished audio files, with Play All.
class MusicWd final : public LibraryListPage
{
    Q_OBJECT

public:
    explicit MusicWd(QWidget *parent = nullptr);
};
