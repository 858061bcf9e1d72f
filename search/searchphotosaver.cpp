/*
 * Finds the folder for photos, hands each download to the download manager and shows the toasts
 * over the page that asked. photoFolder comes first, as its result is the folder the other calls
 * take, and an empty one means there is nowhere to save. No state is held here: the chosen folder
 * is kept by StoragePath and the transfer by DataManage.
 */
#include "searchphotosaver.h"

#include "app/filenames.h"
#include "app/fileutils.h"
#include "app/textmetrics.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "settings/folderchooser.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"

#include <QPointer>
#include <QWidget>

namespace {

constexpr int kToastFolderWidth = 200;

} // namespace

QString SearchPhotoSaver::photoFolder(QWidget *parent)
{
    StoragePath *storage = StoragePath::instance();
    const QString kept = storage->imageFolder();
    // A stored folder that has since been deleted counts as unset, so the question comes again.
    if (!kept.isEmpty() && dirExists(kept))
        return kept;
    const QString start = normalizeFolderPath(storage->currentLocation(false)) + QStringLiteral("image");
    // Created before the question so the chooser can open in it; it stays on disk even if the user
    // cancels.
    ensureDirExists(start);
    const QString chosen = FolderChooser::choose(parent, tr("Change saved Folder"), start);
    // Cancelling leaves the stored setting as it was.
    if (chosen.isEmpty())
        return {};
    const QString folder = normalizeFolderPath(chosen);
    storage->setImageFolder(folder);
    return folder;
}

QString SearchPhotoSaver::photoSuffix(const QString &ext)
{
    // Case and outer spaces are dropped before comparing, so " JPEG " gives "jpg" and "PNG" gives
    // "png".
    const QString lower = ext.trimmed().toLower();
    if (lower.isEmpty() || lower == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    return lower;
}

QString SearchPhotoSaver::save(const QString &folder, const QString &title, const QString &ext, const QString &url,
                               const QString &sourceUrl, QWidget *page)
{
    DataManage::PictureOptions options;
    options.sourceUrl = sourceUrl;
    options.addToLibrary = true;
    options.requester = page;
    // The failure may be reported long after this call returns, when the page may be gone; the
    // guarded pointer is then null and no toast is shown. The toast's place is worked out at that
    // moment, so it follows a page that has moved.
    QPointer<QWidget> anchor(page);
    options.onFailure = [anchor](DataManage::PictureFailure failure) {
        if (!anchor)
            return;
        const QString text = failure == DataManage::PictureFailure::Network ? tr("Please check your network connection")
                                                                            : tr("Download failed, please try again");
        // Not modal: this runs inside the download manager's report of the engine.
        AutoCloseFailedBox::showMessage(text, toastRect(anchor), anchor, false);
    };
    return DataManage::instance()->downloadToFile(folder, title, photoSuffix(ext), url, options);
}

void SearchPhotoSaver::showSavedToast(const QString &folder, QWidget *page)
{
    if (!page)
        return;
    // Shortened in the middle, measured in the toast's own font, so both the start and the end of
    // a long path stay readable.
    const QString shown = elideTextMiddle(folder, AutoCloseMessageBox::messageFont(), kToastFolderWidth);
    AutoCloseMessageBox::showMessage(tr("Photo Added to local folder: ") + shown, toastRect(page), page, 0, 0, false,
                                     false);
}

QRect SearchPhotoSaver::toastRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
