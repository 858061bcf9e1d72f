#pragma once

#include "library/librarylistpage.h"

// The Video tab: finished video files.
class VideoWd final : public LibraryListPage
{
    Q_OBJECT

public:
    explicit VideoWd(QWidget *parent = nullptr);
};
