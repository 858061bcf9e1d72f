#pragma once

#include <QObject>
#include <QString>

// The engine wrapper, as far as the link tests need it. Until the engine library is loaded here, the two
// link questions are answered by the rules the engine itself applies to lists; the answer is synchronous.
class Grabhiveutil final : public QObject
{
    Q_OBJECT

public:
    static Grabhiveutil *instance();

    // A list loaded page by page: a playlist, a channel or account, a SoundCloud set, a TikTok tag.
    bool isSearchlistUrl(const QString &url) const;
    // One item inside a list ("v=" with "list="), so the whole list may be wanted instead.
    bool isSearchMixedUrl(const QString &url) const;

private:
    Grabhiveutil() = default;
};
