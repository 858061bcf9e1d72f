#pragma once

#include <QString>

// One result of the bulk-download page as the page keeps it; the row widgets only show entries in view.
struct BatchResult
{
    QString title;
    QString url;
    QString duration;
    QString thumbnail;
    QString infoLine; // a video's views and date; a photo's publication date
    QString mediaUrl; // a parsed picture's own address
    int kind = 0;
    bool checked = false;
    int thumbnailRequest = -1; // the last request for the picture; -1 before the first
    bool pictureMissing = false; // the picture was asked for and none came
};
