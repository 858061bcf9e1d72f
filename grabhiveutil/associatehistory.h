#pragma once

#include <mutex>
#include <string>
#include <vector>

// The search history: most recent first, no duplicates, at most 50 texts, kept in ".hive/results/history.txt" as
// a UTF-8 JSON array of texts (the program reads that file itself when it clears the history).
class AssociateHistory final
{
public:
    // Loads the file; texts saved before are kept in front.
    void setFile(const std::string &path);
    void save(const std::string &text);
    void erase(const std::string &text);
    // JSON array, most recent first.
    std::string historyJson() const;
    // Up to 6 suggestions: texts starting with `prefix` first, then texts containing it (case-insensitive).
    std::string suggestionsJson(const std::string &prefix) const;

private:
    void write() const;

    mutable std::mutex m_mutex;
    std::string m_path;
    std::vector<std::string> m_texts;
};
