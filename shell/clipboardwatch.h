#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The links on the clipboard, as the title bar offers them for download. The clipboard is read only after it
// changed, at most scanLimit characters of it, and each set of links is asked about once.
class ClipboardWatch final : public QObject
{
    Q_OBJECT

public:
    // Whether the download engine can take a link; may block.
    using SupportCheck = std::function<bool(const QString &url)>;

    enum class State {
        NoLinks,
        Remembered, // the links handled last
        New,
    };

    static constexpr int scanLimit = 256 * 1024;

    explicit ClipboardWatch(SupportCheck supported, QObject *parent = nullptr);

    State state();
    // True when one of the new links can be downloaded; the answer for a set of links is kept.
    bool hasSupportedLink();
    // The links now on the clipboard become the handled ones.
    void remember();
    // The clipboard text cut to scanLimit, trimmed.
    QString text();

private:
    void readIfChanged();

    enum class Verdict { Unknown, Supported, Unsupported };

    SupportCheck m_supported;
    bool m_changed = true;
    QString m_text;
    QStringList m_links;
    QString m_joined;
    QString m_remembered;
    // What is known of the links read last, so that a tick compares no texts.
    bool m_linksRemembered = false;
    Verdict m_verdict = Verdict::Unknown;
    QSet<QString> m_unsupportedLinks;
};
