#pragma once

#include "library/librarylistpage.h"

// The Image tab: finished pictures.
class ImageWd final : public LibraryListPage
{
    Q_OBJECT

public:
    explicit ImageWd(QWidget *parent = nullptr);
};
