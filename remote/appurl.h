#pragma once

#include <QJsonObject>
#include <QString>

// Addresses of the maker's pages and backend, and the arguments that name the product to it. Stateless: every
// accessor reads the URL configuration in force at the call (the bundled document, or the one the configuration
// server sent at start-up), so any thread may call them once start-up is over.
class AppUrl final
{
public:
    static AppUrl *instance();

    // True for an object that can stand in for the URL document: it holds at least one member read here, and
    // every such member it holds has the type its accessor reads.
    static bool isUrlDocument(const QJsonObject &document);

    // Pages and files, returned as configured.
    QString pageServer() const;
    QString about() const;
    QString productPage() const;
    QString downloadPageWin() const;
    QString downloadFileUrlWin() const;
    QString upgradeJsonWin() const;
    QString jsServerDirectory() const;
    QString sitesDefaultUrl() const;
    QString productTabUrl() const;
    QString shareFacebook() const;
    QString shareTwitter() const;
    QString shareYoutube() const;
    QString supportEmail() const;
    QString contactUs() const;

    // Backend endpoints: the backend base followed by the member's path.
    QString getAdvertisement() const;
    QString getOnlineSearch() const;
    QString downloadRecord() const;
    QString addFeedback() const;
    QString login() const;
    QString getUserInfo() const;
    QString registerUser() const;
    QString checkEmail() const;
    QString forgetPasswordEmail() const;
    QString setPassword() const;
    QString resetPassword() const;
    QString changeEmail() const;

    // Request arguments.
    int argSite() const;
    int argProduct() const;
    int argPlatformWin() const;
    QString argProductName() const;
    QString argPlatformNameWin() const;

    // Partner editions.
    bool useOemSitePage() const;
    bool useSysBrowseOemSitePage() const;
    QString oemApiServer() const;
    QString oemJsServer() const;
    QString oemHelpCenterPage() const;
    QString oemProductPage() const;
    QString oemProductsRecommendPage() const;
    bool showProductTab() const;

    // Base of the maker's web pages: the partner's when "useOemSitePage" is on.
    QString jsServerBase() const;
    // The saved interface language, "en" when none is saved.
    QString languageOrDefault() const;
    // "" for English and Simplified Chinese, else "/" + the lower-case code.
    QString languagePathSegment() const;

    QJsonObject downloadedAnchorTarget() const;
    QJsonObject homePageAd() const;
    QJsonObject fixDialogProgress() const;
    QJsonObject fixDialogCompleted() const;

private:
    AppUrl() = default;

    QString text(const QString &member) const;
    QString loggedText(const char *member, const char *label) const;
    QString endpoint(const char *member) const;
    QString languageText(const char *member) const;
    QJsonObject repairNotice(const char *member, bool shownWhenOpen) const;
};
