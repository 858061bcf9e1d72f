#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>

class QWidget;

// Photos saved straight from search results into the photo folder and the library: the folder question, the
// save and its toasts. A grid tile and the grid page's bulk download share it. GUI thread only.
class SearchPhotoSaver final
{
    Q_DECLARE_TR_FUNCTIONS(SearchPhotoSaver)

public:
    // The photo folder with a trailing "/", asked for (and kept) when none is set or it is gone; empty when the
    // user cancelled. The question runs a nested event loop: callers guard their own objects across it.
    static QString photoFolder(QWidget *parent);
    // Starts the download of one photo into the folder and returns the file it goes to. The download manager
    // keeps the record, adds the library item when the photo is complete and tells a failure over `page` while
    // the page lives.
    static QString save(const QString &folder, const QString &title, const QString &ext, const QString &url,
                        const QString &sourceUrl, QWidget *page);
    // The toast that confirms photos going into the folder, over `page`.
    static void showSavedToast(const QString &folder, QWidget *page);
    // The global rectangle of a widget, where its toasts are centred.
    static QRect toastRect(const QWidget *widget);
    // The file suffix a photo is saved with: "jpeg" becomes "jpg", none becomes "jpg".
    static QString photoSuffix(const QString &ext);
};
