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

// The names this program's page downloads hold, each with its holder: a proposal while its save question is open,
// then the file until the download ends.
QHash<QString, const QCefDownloadItem *> &heldNames()
{
    static QHash<QString, const QCefDownloadItem *> names;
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

void QCefDownloadItem::setSavePathAsker(SavePathAsker asker)
{
    savePathAsker() = std::move(asker);
}

QCefDownloadItem::QCefDownloadItem(QWebEngineDownloadItem *download, QWidget *dialogParent)
    : m_download(download)
    , m_dialogParent(dialogParent)
    , m_id(download->id())
    , m_suggestedName(download->downloadFileName())
{
    connect(download, &QWebEngineDownloadItem::downloadProgress, this, &QCefDownloadItem::sUpdated);
    // Ahead of the reports: a finished download's name is free of its hold when it is told.
    connect(download, &QWebEngineDownloadItem::stateChanged, this, &QCefDownloadItem::onStateChanged);
    connect(download, &QWebEngineDownloadItem::stateChanged, this, &QCefDownloadItem::sUpdated);
}

QCefDownloadItem::~QCefDownloadItem()
{
    // Nothing keeps a failed download any more (its Retry is gone): it is given up, and the browser lets go of its
    // part file. Unless another download of the same id took its name over, going on with it.
    if (isFailed() && heldNames().value(m_heldPath) == this) {
        m_download->disconnect(this);
        m_download->cancel();
    }
    release();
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
    return m_download ? QDir(m_download->downloadDirectory()).filePath(m_download->downloadFileName()) : QString();
}

int QCefDownloadItem::percentComplete() const
{
    const qint64 total = totalBytes();
    return total > 0 ? int(receivedBytes() * 100 / total) : -1;
}

qint64 QCefDownloadItem::totalBytes() const
{
    return m_download ? m_download->totalBytes() : -1;
}

qint64 QCefDownloadItem::receivedBytes() const
{
    return m_download ? m_download->receivedBytes() : 0;
}

bool QCefDownloadItem::isInProgress() const
{
    return m_download && m_download->state() == QWebEngineDownloadItem::DownloadInProgress;
}

bool QCefDownloadItem::isComplete() const
{
    return m_download && m_download->state() == QWebEngineDownloadItem::DownloadCompleted;
}

bool QCefDownloadItem::isCanceled() const
{
    return !m_download || m_download->state() == QWebEngineDownloadItem::DownloadCancelled;
}

bool QCefDownloadItem::isFailed() const
{
    return m_download && m_download->state() == QWebEngineDownloadItem::DownloadInterrupted;
}

QString QCefDownloadItem::failureReason() const
{
    return m_download ? failureReason(m_download->interruptReason()) : QString();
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
    if (!m_download)
        return;
    // The names the last run left behind are free again first.
    PageDownloadClaims::instance().settle();
    QString target = path.isEmpty() ? m_resumePath : path;
    bool madeFile = false;
    if (!target.isEmpty() && target == m_resumePath) {
        // The browser goes on with a download of ours: the name is its own.
        madeFile = makeEmptyFile(target) || QFileInfo(target).size() == 0;
    } else {
        if (target.isEmpty() && showDialog) {
            // Held while the question is open, so that a second question proposes another name; its empty file
            // goes, or the dialog would ask whether to replace it.
            const QString proposal = reserveFreeForm(QDir(dialogFolder).filePath(m_suggestedName));
            QFile::remove(proposal);
            hold(proposal, false);
            target = askSavePath(m_dialogParent, tr("Save File"), proposal);
            release();
        }
        if (!target.isEmpty())
            target = claimable(QFileInfo(target).absoluteFilePath(), &madeFile);
    }
    if (target.isEmpty() || !m_download) {
        cancel();
        return;
    }
    hold(target, madeFile);
    PageDownloadClaims::instance().claim(target, madeFile);
    m_claimed = true;
    const QFileInfo file(target);
    m_download->setDownloadDirectory(file.absolutePath());
    m_download->setDownloadFileName(file.fileName());
    m_download->accept();
}

void QCefDownloadItem::cancel()
{
    if (m_download)
        m_download->cancel();
}

void QCefDownloadItem::retry()
{
    if (isFailed())
        m_download->resume();
}

void QCefDownloadItem::onStateChanged()
{
    if (isComplete()) {
        // The file is the download's own now.
        m_madeFile = false;
        release();
    } else if (isCanceled()) {
        release();
    }
}

void QCefDownloadItem::hold(const QString &path, bool madeFile)
{
    release();
    m_heldPath = path;
    m_madeFile = madeFile;
    heldNames().insert(path, this);
}

// Another download of the same id may have taken the name over (the browser resumes as a new request).
void QCefDownloadItem::release()
{
    if (m_heldPath.isEmpty() || heldNames().value(m_heldPath) != this) {
        m_heldPath.clear();
        m_claimed = false;
        return;
    }
    heldNames().remove(m_heldPath);
    // A proposal held while its question is open made no file and is not written down.
    if (m_claimed)
        PageDownloadClaims::instance().end(m_heldPath, m_madeFile);
    m_heldPath.clear();
    m_madeFile = false;
    m_claimed = false;
}
