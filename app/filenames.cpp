#include "filenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kTitleMaxUnits = 128;
// Leaves room for a counter and a suffix within the 255 bytes a Linux file name may have.
constexpr int kTitleMaxBytes = 200;
constexpr int kNameMaxBytes = 255;

int utf8Length(uint codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// The longest start of the text within both limits that does not split a surrogate pair.
QString leftFitting(const QString &text, int maxUnits, int maxBytes)
{
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const uint codePoint = pair ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1)) : text.at(end).unicode();
        if (end + units > maxUnits || bytes + utf8Length(codePoint) > maxBytes)
            break;
        bytes += utf8Length(codePoint);
        end += units;
    }
    return text.left(end);
}

int utf8Size(const QString &text)
{
    return text.toUtf8().size();
}

bool isTitleBlanked(QChar c)
{
    // An apostrophe is kept: titles are full of them, and no file or argument list of ours is hurt by one.
    static const QString blanked = QStringLiteral("\\/:*?\"<>|%_#");
    return blanked.contains(c) || c.category() == QChar::Other_Control;
}

// Surrogates that are not part of a pair would turn into replacement bytes in the file name.
QString withoutLoneSurrogates(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        const bool pairStart = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pairStart)
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QLatin1Char(' ');
    }
    return text;
}

// Marks that only shape an emoji: they stay behind invisibly when the emoji goes.
bool isEmojiMark(uint codePoint)
{
    return (codePoint >= 0xFE00 && codePoint <= 0xFE0F) || codePoint == 0x20E3
        || (codePoint >= 0xE0100 && codePoint <= 0xE01EF);
}

bool isKeptInName(uint codePoint)
{
    if (codePoint == '_' || codePoint == ':' || QChar::isSpace(codePoint))
        return true;
    if (isEmojiMark(codePoint))
        return false;
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return QChar::isLetter(codePoint);
    }
}

QString keptCharacters(const QString &piece)
{
    QString kept;
    bool dropped = false;
    for (const uint codePoint : piece.toUcs4()) {
        if (!isKeptInName(codePoint)) {
            dropped = true;
            continue;
        }
        // The blanks on both sides of a dropped symbol give one ("Heart ❤️ Beat" is "Heart Beat").
        if (codePoint == ' ' && dropped && kept.endsWith(QLatin1Char(' ')))
            continue;
        dropped = false;
        kept += QString::fromUcs4(&codePoint, 1);
    }
    return kept;
}

QString withoutLeadingBlanks(const QString &text)
{
    int start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

QString cleanedRelativeName(QString name)
{
    while (name.startsWith(QLatin1Char('.')))
        name = name.mid(1).trimmed();
    QStringList pieces;
    for (const QString &piece : name.split(QLatin1Char('/'))) {
        // Trimmed after the symbols went: a title that began with an emoji must not give a name with a blank.
        const QString kept = withoutLeadingBlanks(leftFitting(keptCharacters(piece), INT_MAX, kNameMaxBytes));
        if (kept != QLatin1String(".") && kept != QLatin1String(".."))
            pieces << kept;
    }
    if (pieces.isEmpty() || pieces == QStringList{ QString() })
        return QStringLiteral("file");
    // The name meets its suffix without a blank between them.
    while (pieces.last().endsWith(QLatin1Char(' ')))
        pieces.last().chop(1);
    if (pieces.last().isEmpty())
        pieces.last() = QStringLiteral("file");
    return pieces.join(QLatin1Char('/'));
}

QString relativePrefix(const QString &relativeName)
{
    for (const QString &prefix : { QStringLiteral("music/"), QStringLiteral("video/") }) {
        if (relativeName.startsWith(prefix))
            return prefix;
    }
    return {};
}

QString withoutBlanksBeforeSlash(const QString &name)
{
    QString result;
    int blanks = 0;
    for (const QChar c : name) {
        if (c == QLatin1Char(' ')) {
            ++blanks;
            continue;
        }
        if (c != QLatin1Char('/'))
            result += QString(blanks, QLatin1Char(' '));
        blanks = 0;
        result += c;
    }
    return result + QString(blanks, QLatin1Char(' '));
}

// A name that ends in a small number in brackets ("song (1)", "song(2)"): where that number starts, -1 for none.
// Four digits are left alone: "(1999)" is a year.
int trailingNumberStart(const QString &name, int *number)
{
    static const QRegularExpression pattern(QStringLiteral("\\((\\d{1,3})\\)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || name.lastIndexOf(QLatin1Char('/')) > match.capturedStart())
        return -1;
    *number = match.captured(1).toInt();
    return match.capturedStart();
}

// base + counter + suffix with the last path piece cut so that the file name fits in 255 bytes. A base numbered
// already counts on from its number rather than taking a second one.
QString candidateName(QString base, int counter, const QString &suffix)
{
    if (counter == 0)
        base = withoutBlanksBeforeSlash(base);
    int number = 0;
    const int numberStart = counter > 0 ? trailingNumberStart(base, &number) : -1;
    if (numberStart >= 0) {
        base.truncate(numberStart);
        counter += number;
    }
    const QString tail = (counter > 0 ? QStringLiteral("(%1)").arg(counter) : QString()) + suffix;
    const int pieceStart = base.lastIndexOf(QLatin1Char('/')) + 1;
    const int budget = qMax(0, kNameMaxBytes - utf8Size(tail));
    return base.left(pieceStart) + leftFitting(base.mid(pieceStart), INT_MAX, budget) + tail;
}

enum class Reservation { Reserved, Taken, Failed };

Reservation reserve(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return Reservation::Reserved;
    }
    return errno == EEXIST ? Reservation::Taken : Reservation::Failed;
}

} // namespace

QString cleanFileName(const QString &title)
{
    QString name = withoutLoneSurrogates(title.simplified());
    for (QChar &c : name) {
        if (isTitleBlanked(c))
            c = QLatin1Char(' ');
    }
    int start = 0;
    while (start < name.size() && (name.at(start) == QLatin1Char('.') || name.at(start) == QLatin1Char('-')
                                   || name.at(start) == QLatin1Char(' ')))
        ++start;
    return leftFitting(name.mid(start), kTitleMaxUnits, kTitleMaxBytes);
}

QString stripFileNameChars(const QString &text)
{
    QString stripped = text.simplified();
    for (const QChar c : QStringLiteral("\\*\"<>|'"))
        stripped.remove(c);
    return stripped;
}

QString uniqueDownloadName(const QString &folder, const QString &relativeName, const QString &suffix)
{
    return uniqueDownloadName(folder, relativeName, suffix, {});
}

QString uniqueDownloadName(const QString &folder, const QString &relativeName, const QString &suffix,
                           const std::function<bool(const QString &path)> &isOurs)
{
    const QString prefix = relativePrefix(relativeName);
    const QString base = prefix + cleanedRelativeName(relativeName.mid(prefix.size()));
    QString safeSuffix = suffix;
    safeSuffix.remove(QLatin1Char('/')).remove(QChar());
    const QString root = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');

    for (int counter = 0;; ++counter) {
        const QString candidate = candidateName(base, counter, safeSuffix);
        const Reservation result = reserve(root + candidate);
        // A folder we cannot write to still gets a name that is free now, as before reservations existed.
        if (result == Reservation::Reserved || (result == Reservation::Failed && !QFileInfo::exists(root + candidate)))
            return candidate;
        if (result == Reservation::Taken && isOurs && isOurs(root + candidate))
            return candidate;
    }
}

QString normalizeFolderPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!normal.endsWith(QLatin1Char('/')))
        normal += QLatin1Char('/');
    return normal;
}
