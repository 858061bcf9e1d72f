#pragma once

#include "callbacks.h"
#include "idsource.h"
#include "mediaconverter.h"
#include "mediaheaderstore.h"
#include "mediaservice.h"
#include "networksettings.h"
#include "parseservice.h"
#include "picturefetches.h"
#include "postprocessor.h"
#include "reporter.h"
#include "requestpool.h"
#include "siteturns.h"
#include "taskscheduler.h"

#include <atomic>
#include <mutex>
#include <string>

// The root of the engine: owns every part and carries out the exports that touch more than one of them.
// Created on first use and never destroyed: threads that a bounded shutdown had to leave running may still
// touch it while the process ends.
class Engine final
{
public:
    static Engine &instance();
    // The engine when one was created, else null (for the library's unload hook).
    static Engine *existing();

    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    Callbacks &callbacks() { return m_callbacks; }
    ParseService &parser() { return m_parser; }
    MediaService &media() { return m_media; }
    MediaHeaderStore &mediaHeaders() { return m_mediaHeaders; }
    NetworkSettings &network() { return m_network; }
    bool isTerminated() const { return m_terminated; }

    // `extra`: "" or a JSON object: "cookies" (Netscape cookie-file text, each cookie with its own domain, or
    // "a=b; c=d" for the URL's site) sent along where they match, and "redirects": "https" for the maker's
    // services, whose redirects may only lead to https; "picture": true for a picture the program shows, fetched as
    // PictureFetches does.
    int downloadFile(const std::string &url, const std::string &savePath, bool highSpeed, int flags, int quality,
                     const std::string &extra = std::string());
    // Download tasks and pending requests share one id space; each of these reaches whichever holds the id.
    void pause(int id);
    void resume(int id);
    void cancel(int id);
    int stop(int id);
    void setHighSpeed(int id, bool on);
    void setDownloadLimit(int count);
    // terminationAll: bounded, idempotent; no callback runs once it returns.
    void terminate();

private:
    Engine();

    Callbacks m_callbacks;
    IdSource m_ids;
    Reporter m_reporter;
    NetworkSettings m_network;
    MediaHeaderStore m_mediaHeaders;
    MediaConverter m_converter;
    PostProcessor m_postProcessor;
    // The sites in trouble, for the transfers and the parses together: a site gets one knock at a time from all.
    SiteTurns m_siteTurns;
    TaskScheduler m_tasks;
    PictureFetches m_pictures;
    RequestPool m_requests;
    ParseService m_parser;
    MediaService m_media;
    std::mutex m_terminateMutex;
    std::atomic<bool> m_terminated { false };
};
