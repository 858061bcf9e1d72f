#include "mediaservice.h"

#include "callbacks.h"
#include "idsource.h"
#include "reporter.h"

MediaService::MediaService(IdSource &ids, Reporter &reporter)
    : m_ids(ids)
    , m_reporter(reporter)
{
}

int MediaService::mediaDuration(const std::string &)
{
    return 0;
}

bool MediaService::setMetadata(const std::string &, const std::string &)
{
    return false;
}

int MediaService::convertSubtitleToLyrics(const std::string &)
{
    const int id = m_ids.next();
    if (id > 0)
        m_reporter.postFinal(id, m_reporter.open(id),
                             [id](const Callbacks &callbacks) { callbacks.convertSubtitleToLyrics(id, std::string()); });
    return id;
}

int MediaService::convertVideoToMp3(int, const std::string &, int)
{
    const int id = m_ids.next();
    if (id > 0)
        m_reporter.postFinal(id, m_reporter.open(id),
                             [id](const Callbacks &callbacks) { callbacks.convertVideoToMp3(id, std::string()); });
    return id;
}
