/*
 * Keeps recent search texts, newest first, and suggests those that match what is being typed.
 * setFile names the store and loads it; until then changes live only in memory. save and erase
 * rewrite the file after each change. m_mutex guards the list and the path, and write takes no
 * lock because its callers already hold it.
 */
#include "associatehistory.h"

#include "textutil.h"

#include "textfile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

constexpr size_t kCapacity = 50;
constexpr size_t kSuggestions = 6;
// Longer texts are no searches a user types again: only their start is kept.
constexpr size_t kLongestText = 200;

// The text cut to the longest kept length, never inside a UTF-8 sequence.
std::string keptText(const std::string &text)
{
    if (text.size() <= kLongestText)
        return text;
    // Looks at the first byte to be dropped. If a two-byte character fills bytes 199 and 200, byte
    // 200 is a continuation byte, so the end moves to 199 and the whole character goes.
    size_t end = kLongestText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

void AssociateHistory::setFile(const std::string &path)
{
    std::string text;
    // Read and parsed before the lock is taken, so slow disk access blocks no other call.
    // Unreadable JSON is no array, and the list stays as it was.
    const nlohmann::json stored
        = TextFile::read(path, &text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
    if (!stored.is_array())
        return;
    // Stored texts go behind those already in memory, which are newer; duplicates are skipped, and
    // the cut below drops the oldest.
    for (const nlohmann::json &each : stored) {
        if (each.is_string() && std::find(m_texts.begin(), m_texts.end(), each.get<std::string>()) == m_texts.end())
            m_texts.push_back(each.get<std::string>());
    }
    if (m_texts.size() > kCapacity)
        m_texts.resize(kCapacity);
}

void AssociateHistory::save(const std::string &whole)
{
    // Shortened before the duplicate search, so a repeated long text meets its stored form.
    const std::string text = keptText(whole);
    if (text.empty())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Removing before inserting moves a repeated text to the front: saving "c" into a, b, c gives
    // c, a, b.
    m_texts.erase(std::remove(m_texts.begin(), m_texts.end(), text), m_texts.end());
    m_texts.insert(m_texts.begin(), text);
    if (m_texts.size() > kCapacity)
        m_texts.resize(kCapacity);
    write();
}

void AssociateHistory::erase(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_texts.erase(std::remove(m_texts.begin(), m_texts.end(), text), m_texts.end());
    write();
}

std::string AssociateHistory::historyJson() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return nlohmann::json(m_texts).dump();
}

std::string AssociateHistory::suggestionsJson(const std::string &prefix) const
{
    // Both sides are lowered for ASCII letters only, while the stored spelling is returned.
    const std::string wanted = asciiLower(prefix);
    std::vector<std::string> starts;
    std::vector<std::string> contains;
    {
        // The lock covers just the scan; the matches are copies, so merging and serialising need
        // none.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string &text : m_texts) {
            // For "lo" in the list hello, Lofi, low the result is Lofi, low, hello: matches at the
            // start come first, each group newest first. An empty prefix puts every text in the
            // first group.
            const size_t at = asciiLower(text).find(wanted);
            if (wanted.empty() || at == 0)
                starts.push_back(text);
            else if (at != std::string::npos)
                contains.push_back(text);
        }
    }
    starts.insert(starts.end(), contains.begin(), contains.end());
    // Cut after merging, so matches inside a text only fill places the others leave free.
    if (starts.size() > kSuggestions)
        starts.resize(kSuggestions);
    return nlohmann::json(starts).dump();
}

// The caller must hold m_mutex; locking it here again would deadlock, as std::mutex is not
// recursive.
void AssociateHistory::write() const
{
    // A whole new file, then a rename: a crash never leaves half a history behind.
    if (!m_path.empty())
        TextFile::writeWhole(m_path, nlohmann::json(m_texts).dump());
}
