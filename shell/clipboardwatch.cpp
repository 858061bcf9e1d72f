/*
 * Tracks the links on the clipboard. A change signal only sets a flag; the next query reads the
 * text through readIfChanged() and resets what was known about it.
 */
#include "clipboardwatch.h"

#include "app/linkextraction.h"
#include "app/shellhelpers.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Sets of unsupported links kept before the memory starts afresh.
constexpr int kUnsupportedMemory = 64;

} // namespace

ClipboardWatch::ClipboardWatch(SupportCheck supported, QObject *parent)
    : QObject(parent)
    , m_supported(std::move(supported))
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { m_changed = true; });
}

ClipboardWatch::State ClipboardWatch::state()
{
    readIfChanged();
    if (m_links.isEmpty())
        return State::NoLinks;
    return m_linksRemembered ? State::Remembered : State::New;
}

bool ClipboardWatch::hasSupportedLink()
{
    readIfChanged();
    if (m_verdict == Verdict::Unknown) {
        // any_of stops at the first supported link, so later ones are not asked about.
        m_verdict = std::any_of(m_links.cbegin(), m_links.cend(), m_supported) ? Verdict::Supported
                                                                                : Verdict::Unsupported;
        if (m_verdict == Verdict::Unsupported) {
            // At 64 sets the whole memory is emptied before the next is added, which bounds its
            // size.
            if (m_unsupportedLinks.size() >= kUnsupportedMemory)
                m_unsupportedLinks.clear();
            m_unsupportedLinks.insert(m_joined);
        }
    }
    return m_verdict == Verdict::Supported;
}

void ClipboardWatch::remember()
{
    readIfChanged();
    // The joined text is kept as well, so copying the same links again later still counts as
    // remembered.
    m_remembered = m_joined;
    m_linksRemembered = true;
}

QString ClipboardWatch::text()
{
    readIfChanged();
    return m_text;
}

void ClipboardWatch::readIfChanged()
{
    if (!m_changed)
        return;
    m_changed = false;
    m_text = clipboardText().left(scanLimit).trimmed();
    m_links = extractUrls(m_text);
    m_joined.clear();
    // The line break keeps sets apart: "a" and "b" give "a\nb\n", while "ab" gives "ab\n". Order
    // counts too.
    for (const QString &link : qAsConst(m_links))
        m_joined += link + QLatin1Char('\n');
    m_linksRemembered = m_joined == m_remembered;
    m_verdict = m_unsupportedLinks.contains(m_joined) ? Verdict::Unsupported : Verdict::Unknown;
}
