#pragma once

#include "library/librarylistpage.h"

// The All tab: every finished download.
class DownloadedWd final : public LibraryListPage
{
    Q_OBJECT

public:
    explicit DownloadedWd(QWidget *parent = nullptr);
};
