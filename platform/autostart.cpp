/*
 * Switches session start on and off by writing or removing one desktop entry, and tells whether
 * that entry starts this program. Writing quotes the program's path for Exec and then escapes it
 * for the key file; reading undoes the two in the opposite order, so both directions must be
 * changed together. The entry on disk is the only state, read afresh for each question.
 */
#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QLatin1String kExecKey("Exec=");

// The key file's own escapes, which apply before the Exec quoting.
QString escapeKeyFileString(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

// Undoes escapeKeyFileString() and also reads "\s" as a blank, which that function never writes. A
// backslash at the very end is kept, and one before any other character is dropped.
QString unescapeKeyFileString(const QString &text)
{
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += text.at(i);
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('n'))
            plain += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            plain += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            plain += QLatin1Char('\r');
        else if (next == QLatin1Char('s'))
            plain += QLatin1Char(' ');
        else
            plain += next;
    }
    return plain;
}

// Splits the unescaped Exec text: blanks separate, double quotes group, a backslash in quotes takes the next
// character literally, and "%%" is a literal percent sign.
QStringList splitExec(const QString &exec)
{
    QStringList arguments;
    QString current;
    // Kept apart from the text, so that a quoted empty string still counts as an argument while
    // repeated blanks add none.
    bool inArgument = false;
    bool quoted = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // Tested before the quote, or an escaped quote inside a group would end it.
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            current += exec.at(++i);
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && c == QLatin1Char(' ')) {
            if (inArgument)
                arguments << current;
            current.clear();
            // Holds inside and outside quotes. A lone percent sign falls to the last branch and
            // stays as it is.
            inArgument = false;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%')) {
            current += c;
            ++i;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

QString entryText(const QString &program)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Tunebrook\n") + kExecKey
        + desktopExecArgument(program) + QStringLiteral(" -m\n");
}

// The command that starts this program: its link on PATH when it runs installed, else the program itself.
QString launchCommand()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString onPath = QStandardPaths::findExecutable(QFileInfo(program).fileName());
    // Links are resolved on both sides, so another program of the same name on PATH is not taken
    // for this one.
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == QFileInfo(program).canonicalFilePath())
        return onPath;
    return program;
}

// The text after the first "Exec=" line, still escaped. It is empty when the file cannot be opened
// or has no such line, which then splits into no arguments.
QString storedExecValue()
{
    QFile file(autoStartFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(kExecKey))
            return line.mid(kExecKey.size());
    }
    return {};
}

} // namespace

QString autoStartFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/tunebrook.desktop");
}

bool setAutoStart(bool enable)
{
    const QString path = autoStartFilePath();
    // QFile::remove also returns false when there is no entry to remove.
    if (!enable)
        return QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The text goes to a temporary file that replaces the entry on commit, so a failed write
    // leaves the old entry whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = entryText(launchCommand()).toUtf8();
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool isAutoStartEnabled()
{
    const QStringList arguments = desktopExecArguments(storedExecValue());
    if (arguments.isEmpty())
        return false;
    // The canonical path is empty for a program that no longer exists; without the check for that,
    // two missing files would compare as equal. Only the first argument is compared, not the
    // options.
    const QString stored = QFileInfo(arguments.constFirst()).canonicalFilePath();
    return !stored.isEmpty() && stored == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

// Quotes first, escapes second: a$b% becomes "a\$b%%" and is stored as "a\\$b%%", while a single
// backslash ends up as four.
QString desktopExecArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += c;
    }
    return escapeKeyFileString(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QStringList desktopExecArguments(const QString &execValue)
{
    return splitExec(unescapeKeyFileString(execValue));
}
