#pragma once

#include <QString>

// Scripts the program runs in its embedded web pages. A page that has not reported ready gets nothing.
class WebFunctions final
{
public:
    static constexpr int searchViewId = 2;
    static constexpr int sitesPageId = 32769;
    static constexpr int accountPageId = 19;

    // Set by the pages' ready messages; false after start-up.
    static void setSearchPageReady(bool ready);
    static void setSitesPageReady(bool ready);
    static void setHomePageReady(bool ready);
    static bool homePageReady();
    // Has the search page reload the user's data once it is ready.
    static void userReloadIfSearchReady();

    static void downloadDefaultQuality(int quality);
    static void downloadSubtitles(const QString &languageCode);
    // userInfo is inserted unchanged, so a JSON object becomes the script's argument.
    static void getUserInfo(const QString &userInfo);

private:
    static void runScript(int viewId, const QString &script);
};
