#pragma once

#include <QObject>
#include <QString>

class Config;
class User;

// The functions the program calls in the maker's web pages. A page announces with a message that its functions
// exist; until then calls to it are dropped, or for the search and sites pages kept as the one pending call.
// Every text argument goes in as a JavaScript string literal. GUI thread only.
class WebFunctions final : public QObject
{
    Q_OBJECT

public:
    static constexpr int homeViewId = 1;
    static constexpr int searchViewId = 2;
    static constexpr int userViewId = 16;
    static constexpr int helpViewId = 19;
    static constexpr int popupViewId = 512;
    static constexpr int tabViewId = 0x8000;
    static constexpr int sitesPageId = 32769;
    static constexpr int accountPageId = helpViewId;

    static void setSearchPageReady(bool ready);
    static void setHomePageReady(bool ready);
    static void setSitesPageReady(bool ready);
    static void setUserPageReady(bool ready);
    static bool isSearchPageReady();
    static bool isHomePageReady();
    static bool isSitesPageReady();
    static bool isUserPageReady();
    static bool homePageReady() { return isHomePageReady(); }
    // A view that starts loading, or whose renderer ended, has lost the functions its page had announced.
    static void onViewLoadStarted(int viewId);

    // The settings' default quality and subtitle language reach the search page, and a quit closes the views.
    static void followConfig(Config *config);
    // The account's user information reaches the maker's pages.
    static void followUser(User *user);
    static void downloadDefaultQuality(int quality);
    static void downloadSubtitles(const QString &languageCode);
    static void userReloadIfSearchReady();
    static void hideAdult(bool hide);
    // The user information JSON object; reaches only views that show the maker's own pages.
    static void getUserInfo(const QString &userInfo);
    static void userDialogLogin();
    static void userDialogLogout();
    static void userDialogUserCenter();
    static void userDialogAbout();
    static void userReload();
    static void progress(int percent);
    static void popup(const QString &first, const QString &second);
    static void downloadLocation(const QString &folder);
    static void changeLocation(const QString &folder, int value);
    static void saveLocation(const QString &folder);
    static void adultContent();
    static void searchResult(const QString &keyword);
    static void imageTip(const QString &text);
    static void gtagClientEvent(const QString &event, const QString &category);
    static void versionCode(int build);

private:
    static void runInView(int viewId, const QString &script);
    static void runInUserPage(const QString &script);
    static void runInSearchPage(const QString &script);
};
