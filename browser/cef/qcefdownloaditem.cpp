#include "qcefdownloaditem.h"

#include "app/filenames.h"
#include "browser/pagedownloadclaims.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QWebEngineDownloadItem>

namespace {

// Reasons the browser gives that Qt does not name: the answer ended before its announced length (the connection
// was cut), and a redirect to another site on resuming.
constexpr int kContentLengthMismatch = 38;
constexpr int kCrossOriginRedirect = 39;

// The names this program's page downloads hold, each with its download: a proposal while its save question is
// open, then the file until the download ends.
QHash<QString, const void *> &heldNames()
{
    static QHash<QString, const void *> names;
    return names;
}

bool isHeldOrRunning(const QString &path)
{
    return heldNames().contains(path) || QFileInfo::exists(PageDownloadClaims::partPath(path));
}

bool isTaken(const QString &path)
{
    return isHeldOrRunning(path) || QFileInfo::exists(path);
}

// An empty file that holds the name on disk, for later save questions and other programs; false when the name is
// there already or the folder cannot be written.
bool makeEmptyFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// The first free numbered form of the path ("name(1).ext"), held on disk by an empty file where the folder can be
// written.
QString reserveFreeForm(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString base = file.fileName().chopped(suffix.size());
    QStringList passed;
    QString free;
    for (;;) {
        free = QDir(folder).filePath(uniqueDownloadName(folder, base, suffix));
        // The same name again: the folder cannot be written, the download will say so.
        if (!isHeldOrRunning(free) || passed.contains(free))
            break;
        passed.append(free);
    }
    for (const QString &name : qAsConst(passed))
        QFile::remove(name);
    return free;
}

// The user's answer as it stands when it is free, or when it is a file the user chose to replace (the save dialog
// asked); a name of another download, running or asked for, ends as its first free numbered form.
QString claimable(const QString &answer, bool *madeFile)
{
    *madeFile = !isTaken(answer) && makeEmptyFile(answer);
    if (*madeFile || (QFileInfo(answer).isFile() && !isHeldOrRunning(answer)))
        return answer;
    const QString free = reserveFreeForm(answer);
    *madeFile = QFileInfo(free).isFile();
    return free;
}

QCefDownloadItem::SavePathAsker &savePathAsker()
{
    static QCefDownloadItem::SavePathAsker asker;
    return asker;
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggested)
{
    if (const QCefDownloadItem::SavePathAsker &asker = savePathAsker())
        return asker(parent, caption, suggested);
    return QFileDialog::getSaveFileName(parent, caption, suggested);
}

} // namespace

// One download of the browser, whichever objects tell it: its name and its part live and end with it.
struct QCefDownloadItem::Download
{
    explicit Download(quint32 downloadId)
        : id(downloadId)
    {
    }
    // Nothing tells the download any more (a failed one's Retry is gone): one that did not finish is given up, and
    // the browser lets go of its part.
    ~Download()
    {
        if (current
            && (current->state() == QWebEngineDownloadItem::DownloadInterrupted
                || current->state() == QWebEngineDownloadItem::DownloadInProgress))
            current->cancel();
        release();
        if (live().value(id).isNull())
            live().remove(id);
    }
    Download(const Download &) = delete;
    Download &operator=(const Download &) = delete;

    // The running download of the browser's object, taken up again when the browser tells it anew.
    static QSharedPointer<Download> of(QWebEngineDownloadItem *item)
    {
        QSharedPointer<Download> download = live().value(item->id()).toStrongRef();
        if (!download) {
            download.reset(new Download(item->id()));
            live().insert(item->id(), download);
        }
        download->current = item;
        // A new request may write a new part.
        download->partNoted = false;
        return download;
    }

    void hold(const QString &path, bool made)
    {
        release();
        heldPath = path;
        madeFile = made;
        heldNames().insert(path, this);
    }

    void release()
    {
        if (heldPath.isEmpty())
            return;
        heldNames().remove(heldPath);
        // A proposal held while its question is open made no file and is not written down.
        if (claimed)
            PageDownloadClaims::instance().end(heldPath, madeFile);
        heldPath.clear();
        madeFile = false;
        claimed = false;
    }

    static QHash<quint32, QWeakPointer<Download>> &live()
    {
        static QHash<quint32, QWeakPointer<Download>> downloads;
        return downloads;
    }

    const quint32 id;
    // The browser's newest object of the download: older ones are told nothing more, and a cancel through them
    // would end the newer one all the same.
    QPointer<QWebEngineDownloadItem> current;
    // The name this download holds until it ends.
    QString heldPath;
    // The empty file that holds the name on disk is this download's own.
    bool madeFile = false;
    // The name is written down as this download's until nothing of it is left beside the file.
    bool claimed = false;
    // The part of the current request is written down as it was seen.
    bool partNoted = false;
};

void QCefDownloadItem::setSavePathAsker(SavePathAsker asker)
{
    savePathAsker() = std::move(asker);
}

QCefDownloadItem::QCefDownloadItem(QWebEngineDownloadItem *download, QWidget *dialogParent)
    : m_state(Download::of(download))
    , m_dialogParent(dialogParent)
    , m_id(download->id())
    , m_suggestedName(download->downloadFileName())
{
    connect(download, &QWebEngineDownloadItem::downloadProgress, this, &QCefDownloadItem::notePart);
    // The part is at its name once the download runs, ahead of the first progress.
    connect(download, &QWebEngineDownloadItem::stateChanged, this, &QCefDownloadItem::notePart);
    connect(download, &QWebEngineDownloadItem::downloadProgress, this, &QCefDownloadItem::sUpdated);
    // Ahead of the reports: a finished download's name is free of its hold when it is told.
    connect(download, &QWebEngineDownloadItem::stateChanged, this, &QCefDownloadItem::onStateChanged);
    connect(download, &QWebEngineDownloadItem::stateChanged, this, &QCefDownloadItem::sUpdated);
}

QCefDownloadItem::~QCefDownloadItem() = default;

QWebEngineDownloadItem *QCefDownloadItem::browserItem() const
{
    return m_state->current;
}

quint32 QCefDownloadItem::id() const
{
    return m_id;
}

QString QCefDownloadItem::suggestedFileName() const
{
    return m_suggestedName;
}

QString QCefDownloadItem::fullPath() const
{
    const QWebEngineDownloadItem *download = browserItem();
    return download ? QDir(download->downloadDirectory()).filePath(download->downloadFileName()) : QString();
}

int QCefDownloadItem::percentComplete() const
{
    const qint64 total = totalBytes();
    return total > 0 ? int(receivedBytes() * 100 / total) : -1;
}

qint64 QCefDownloadItem::totalBytes() const
{
    return browserItem() ? browserItem()->totalBytes() : -1;
}

qint64 QCefDownloadItem::receivedBytes() const
{
    return browserItem() ? browserItem()->receivedBytes() : 0;
}

bool QCefDownloadItem::isInProgress() const
{
    return browserItem() && browserItem()->state() == QWebEngineDownloadItem::DownloadInProgress;
}

bool QCefDownloadItem::isComplete() const
{
    return browserItem() && browserItem()->state() == QWebEngineDownloadItem::DownloadCompleted;
}

bool QCefDownloadItem::isCanceled() const
{
    return !browserItem() || browserItem()->state() == QWebEngineDownloadItem::DownloadCancelled;
}

bool QCefDownloadItem::isFailed() const
{
    return browserItem() && browserItem()->state() == QWebEngineDownloadItem::DownloadInterrupted;
}

QString QCefDownloadItem::failureReason() const
{
    return browserItem() ? failureReason(browserItem()->interruptReason()) : QString();
}

QString QCefDownloadItem::failureReason(int interruptReason)
{
    switch (interruptReason) {
    case QWebEngineDownloadItem::FileNoSpace:
        return tr("there is no room left on the disk");
    case QWebEngineDownloadItem::FileTooLarge:
        return tr("the file is too large for the disk");
    case QWebEngineDownloadItem::FileAccessDenied:
        return tr("the folder cannot be written to");
    case QWebEngineDownloadItem::FileNameTooLong:
        return tr("the file name is too long");
    case QWebEngineDownloadItem::FileVirusInfected:
    case QWebEngineDownloadItem::FileBlocked:
    case QWebEngineDownloadItem::FileSecurityCheckFailed:
        return tr("the file was blocked");
    case QWebEngineDownloadItem::NetworkFailed:
    case QWebEngineDownloadItem::NetworkDisconnected:
    case kContentLengthMismatch:
        return tr("the connection was lost");
    case QWebEngineDownloadItem::NetworkTimeout:
        return tr("the connection timed out");
    case QWebEngineDownloadItem::NetworkServerDown:
    case QWebEngineDownloadItem::ServerUnreachable:
        return tr("the server cannot be reached");
    case QWebEngineDownloadItem::ServerUnauthorized:
    case QWebEngineDownloadItem::ServerForbidden:
        return tr("the server refused it");
    case QWebEngineDownloadItem::NetworkInvalidRequest:
    case QWebEngineDownloadItem::ServerFailed:
    case QWebEngineDownloadItem::ServerBadContent:
    case QWebEngineDownloadItem::ServerCertProblem:
    case kCrossOriginRedirect:
        return tr("the server did not send it");
    case QWebEngineDownloadItem::FileFailed:
    case QWebEngineDownloadItem::FileTransientError:
    case QWebEngineDownloadItem::FileTooShort:
    case QWebEngineDownloadItem::FileHashMismatch:
        return tr("the file could not be saved");
    default:
        return tr("the download stopped");
    }
}

void QCefDownloadItem::start(const QString &path, bool showDialog, const QString &dialogFolder)
{
    QWebEngineDownloadItem *download = browserItem();
    if (!download || download->state() != QWebEngineDownloadItem::DownloadRequested)
        return;
    // The browser goes on with a download of ours: back into the file it holds.
    if (m_state->claimed) {
        accept(m_state->heldPath);
        return;
    }
    // The names the last run left behind are free again first.
    PageDownloadClaims::instance().settle();
    QString target = path;
    bool madeFile = false;
    if (target.isEmpty() && showDialog) {
        // Held while the question is open, so that a second question proposes another name; its empty file goes, or
        // the dialog would ask whether to replace it.
        const QString proposal = reserveFreeForm(QDir(dialogFolder).filePath(m_suggestedName));
        QFile::remove(proposal);
        m_state->hold(proposal, false);
        target = askSavePath(m_dialogParent, tr("Save File"), proposal);
        m_state->release();
    }
    if (!target.isEmpty())
        target = claimable(QFileInfo(target).absoluteFilePath(), &madeFile);
    if (target.isEmpty() || !browserItem()) {
        cancel();
        return;
    }
    m_state->hold(target, madeFile);
    PageDownloadClaims::instance().claim(target, madeFile);
    m_state->claimed = true;
    accept(target);
}

void QCefDownloadItem::accept(const QString &target)
{
    QWebEngineDownloadItem *download = browserItem();
    const QFileInfo file(target);
    download->setDownloadDirectory(file.absolutePath());
    download->setDownloadFileName(file.fileName());
    download->accept();
}

void QCefDownloadItem::cancel()
{
    if (QWebEngineDownloadItem *download = browserItem())
        download->cancel();
}

void QCefDownloadItem::retry()
{
    if (isFailed())
        browserItem()->resume();
}

void QCefDownloadItem::onStateChanged()
{
    // Told by an object the browser has since replaced: the newer one's item tells the download.
    if (sender() != browserItem() || !m_state->claimed)
        return;
    if (isComplete()) {
        // The file is the download's own now.
        m_state->madeFile = false;
        m_state->release();
    } else if (isCanceled()) {
        m_state->release();
    }
}

// The part as the browser made it for this request: what a start after a kill may take for this download's own (it
// only grows from here).
void QCefDownloadItem::notePart()
{
    if (sender() != browserItem() || !m_state->claimed || m_state->partNoted || !isInProgress()
        || !QFileInfo::exists(PageDownloadClaims::partPath(m_state->heldPath)))
        return;
    m_state->partNoted = true;
    PageDownloadClaims::instance().notePart(m_state->heldPath);
}
