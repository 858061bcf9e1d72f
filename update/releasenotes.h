#pragma once

#include <QString>

class QTextBrowser;
class QUrl;

// The release notes of an update offer come from the manifest, so they are shown with only what a note needs:
// paragraphs, lists, bold, italic and https links, which open in the system browser on a click. Headings turn
// into paragraphs; images, styles and every other resource are dropped.
class ReleaseNotes final
{
public:
    static QString safeHtml(const QString &notes);
    // Shows the notes in the view and opens their links as above.
    static void show(QTextBrowser *view, const QString &notes);
    static bool isOpenableLink(const QUrl &link);
};
