/*
 * Answers questions about addresses, product numbers and switches from the JSON object that
 * urlConfig() returns, looking the member up by name at each call. Plain texts come straight from
 * their member; service addresses pass through endpoint(), which puts an origin in front, and the
 * OEM pages through languageText(), which prefers a version for the saved language. The
 * useOemSitePage switch picks the origin for both the service addresses and the script server.
 * isUrlDocument() stands apart: it judges the document passed to it and does not read urlConfig().
 */
#include "appurl.h"

#include "app/productconfig.h"
#include "data/storagepath.h"
#include "remote/serviceorigins.h"

#include <QDebug>

namespace {

// An absent name gives an undefined value, which the callers' conversions turn into an empty text,
// 0, false or an empty object. That is why the getters need no check of their own.
QJsonValue member(const QString &name)
{
    return urlConfig().value(name);
}

// The result is never empty, so a member name or lookup key built from it has its language part.
QString savedLanguageOrEnglish()
{
    const QString code = StoragePath::instance()->uiLanguage();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// These four lists state the JSON type expected of each name for isUrlDocument(). A member found
// in none of them is ignored there, whatever its type.
const char *const kTextMembers[] = {
    "pageServer",
    "about",
    "productPage",
    "downloadPageWin",
    "downloadFileUrlWin",
    "upgradeJsonWin",
    "jsServerDirectory",
    "sitesDefaultUrl",
    "productTabUrl",
    "shareFacebook",
    "shareTwitter",
    "shareYoutube",
    "supportEmail",
    "contactUs",
    "getAdvertisement",
    "getOnlineSearch",
    "downloadRecord",
    "addFeedback",
    "login",
    "getUserInfo",
    "registerUser",
    "checkEmail",
    "forgetPasswordEmail",
    "setPassword",
    "resetPassword",
    "changeEmail",
    "argProductName",
    "argPlatformNameWin",
    "oemApiServer",
    "oemJsServer",
    "oemHelpCenterPage",
    "oemProductPage",
    "oemProductsRecommendPage",
};
// JSON has one number type, so these are checked with isDouble(); a fraction passes that check,
// but toInt() then reads it as 0.
const char *const kIntegerMembers[] = { "argSite", "argProduct", "argPlatformWin" };
const char *const kBoolMembers[] = { "useOemSitePage", "useSysBrowseOemSitePage", "showProductTab" };
const char *const kObjectMembers[] = { "target", "homePageAd", "fix_dialog_progress", "fix_dialog_completed" };

// Counts the members of the list that the document holds; -1 when one of them has another type.
template<size_t N>
int typedMembers(const QJsonObject &document, const char *const (&names)[N], bool (QJsonValue::*hasType)() const)
{
    int found = 0;
    for (const char *name : names) {
        const auto it = document.constFind(QLatin1String(name));
        // An absent member is no error, only not counted; a member present as null does have
        // another type and gives -1.
        if (it == document.constEnd())
            continue;
        if (!(it.value().*hasType)())
            return -1;
        ++found;
    }
    return found;
}

} // namespace

// Accepts a document that holds at least one known member and none of the wrong type. For example,
// a text "about" and a number "argSite" give the counts 1, 1, 0, 0 and a total of 2, so true;
// "argSite" as a text gives -1, so false; an empty document totals 0, so false.
bool AppUrl::isUrlDocument(const QJsonObject &document)
{
    const int counts[] = { typedMembers(document, kTextMembers, &QJsonValue::isString),
                           typedMembers(document, kIntegerMembers, &QJsonValue::isDouble),
                           typedMembers(document, kBoolMembers, &QJsonValue::isBool),
                           typedMembers(document, kObjectMembers, &QJsonValue::isObject) };
    int total = 0;
    for (int count : counts) {
        if (count < 0)
            return false;
        total += count;
    }
    return total > 0;
}

AppUrl *AppUrl::instance()
{
    // Made at the first call and never deleted, so the pointer stays usable until the process
    // ends.
    static AppUrl *const urls = new AppUrl;
    return urls;
}

QString AppUrl::text(const QString &name) const
{
    return member(name).toString();
}

QString AppUrl::loggedText(const char *name, const char *label) const
{
    const QString value = text(name);
    qDebug() << label << value;
    return value;
}

// Joins origin and path as they are, adding no slash, so one of the two must bring it. A missing
// member leaves the origin alone, not an empty text.
QString AppUrl::endpoint(const char *name) const
{
    const QString base = useOemSitePage() ? oemApiServer() : builtInBackendOrigin();
    return base + text(name);
}

// With "de" saved, "oemProductPage" is looked up as "oemProductPage_de" first and under its plain
// name if that is missing or empty. The code is used in the case it was saved in.
QString AppUrl::languageText(const char *name) const
{
    const QString base = QLatin1String(name);
    const QString localized = text(base + QLatin1Char('_') + savedLanguageOrEnglish());
    return localized.isEmpty() ? text(base) : localized;
}

// Gives the notice's entry for the saved language when its "open" flag equals shownWhenOpen, and
// an empty object otherwise. A missing "open" counts as false. There is no step back to English
// here: a notice without an entry for the saved language comes out empty.
QJsonObject AppUrl::repairNotice(const char *name, bool shownWhenOpen) const
{
    const QJsonObject notice = member(QLatin1String(name)).toObject();
    if (notice.isEmpty())
        return notice;
    if (notice.value(QLatin1String("open")).toBool() != shownWhenOpen)
        return {};
    return notice.value(savedLanguageOrEnglish()).toObject();
}

QString AppUrl::pageServer() const
{
    return text("pageServer");
}
QString AppUrl::about() const
{
    return loggedText("about", "[appUrl about:]");
}
QString AppUrl::productPage() const
{
    return loggedText("productPage", "[appUrl productPage:]");
}
QString AppUrl::downloadPageWin() const
{
    return loggedText("downloadPageWin", "[appUrl downloadPage:]");
}
QString AppUrl::downloadFileUrlWin() const
{
    return loggedText("downloadFileUrlWin", "[appUrl downloadFileUrl:]");
}
QString AppUrl::upgradeJsonWin() const
{
    return loggedText("upgradeJsonWin", "[appUrl upgradeJson:]");
}
QString AppUrl::jsServerDirectory() const
{
    return loggedText("jsServerDirectory", "[appUrl jsServerDirectory:]");
}
QString AppUrl::sitesDefaultUrl() const
{
    return loggedText("sitesDefaultUrl", "[appUrl sitesDefaultUrl:]");
}
QString AppUrl::productTabUrl() const
{
    return text("productTabUrl");
}
QString AppUrl::shareFacebook() const
{
    return text("shareFacebook");
}
QString AppUrl::shareTwitter() const
{
    return text("shareTwitter");
}
QString AppUrl::shareYoutube() const
{
    return text("shareYoutube");
}
QString AppUrl::supportEmail() const
{
    return text("supportEmail");
}
QString AppUrl::contactUs() const
{
    return text("contactUs");
}

QString AppUrl::getAdvertisement() const
{
    const QString url = endpoint("getAdvertisement");
    // Logged here and not through loggedText(), which would show the path without its origin.
    qDebug() << "[appUrl getAdvertisement:]" << url;
    return url;
}

QString AppUrl::getOnlineSearch() const
{
    return endpoint("getOnlineSearch");
}
QString AppUrl::downloadRecord() const
{
    return endpoint("downloadRecord");
}
QString AppUrl::addFeedback() const
{
    return endpoint("addFeedback");
}
QString AppUrl::login() const
{
    return endpoint("login");
}
QString AppUrl::getUserInfo() const
{
    return endpoint("getUserInfo");
}
QString AppUrl::registerUser() const
{
    return endpoint("registerUser");
}
QString AppUrl::checkEmail() const
{
    return endpoint("checkEmail");
}
QString AppUrl::forgetPasswordEmail() const
{
    return endpoint("forgetPasswordEmail");
}
QString AppUrl::setPassword() const
{
    return endpoint("setPassword");
}
QString AppUrl::resetPassword() const
{
    return endpoint("resetPassword");
}
QString AppUrl::changeEmail() const
{
    return endpoint("changeEmail");
}

int AppUrl::argSite() const
{
    return member(QStringLiteral("argSite")).toInt();
}
int AppUrl::argProduct() const
{
    return member(QStringLiteral("argProduct")).toInt();
}
int AppUrl::argPlatformWin() const
{
    return member(QStringLiteral("argPlatformWin")).toInt();
}
QString AppUrl::argProductName() const
{
    return text("argProductName");
}
QString AppUrl::argPlatformNameWin() const
{
    return text("argPlatformNameWin");
}

bool AppUrl::useOemSitePage() const
{
    return member(QStringLiteral("useOemSitePage")).toBool();
}
bool AppUrl::useSysBrowseOemSitePage() const
{
    return member(QStringLiteral("useSysBrowseOemSitePage")).toBool();
}
QString AppUrl::oemApiServer() const
{
    return text("oemApiServer");
}
QString AppUrl::oemJsServer() const
{
    return text("oemJsServer");
}
QString AppUrl::oemHelpCenterPage() const
{
    return languageText("oemHelpCenterPage");
}
QString AppUrl::oemProductPage() const
{
    return languageText("oemProductPage");
}
QString AppUrl::oemProductsRecommendPage() const
{
    return languageText("oemProductsRecommendPage");
}
bool AppUrl::showProductTab() const
{
    return member(QStringLiteral("showProductTab")).toBool();
}

// Follows the same switch as endpoint(), but returns the base alone; the caller adds the path.
QString AppUrl::jsServerBase() const
{
    return useOemSitePage() ? oemJsServer() : builtInWebPageOrigin();
}

QString AppUrl::languageOrDefault() const
{
    return savedLanguageOrEnglish();
}

// Lower-cased before the comparison, so "zh-CN" matches and gives no segment, as "en" does, while
// "zh-TW" becomes "/zh-tw". The slash comes in front only, so the result can be appended to a base
// that does not end in one.
QString AppUrl::languagePathSegment() const
{
    const QString code = languageOrDefault().toLower();
    if (code.isEmpty() || code == QLatin1String("en") || code == QLatin1String("zh-cn"))
        return {};
    return QLatin1Char('/') + code;
}

QJsonObject AppUrl::downloadedAnchorTarget() const
{
    // Each level that is missing or not an object turns into an empty object, so the chain can run
    // through without checks between its steps.
    return member(QStringLiteral("target")).toObject().value(QLatin1String("downloaded")).toObject();
}

QJsonObject AppUrl::homePageAd() const
{
    return member(QStringLiteral("homePageAd")).toObject();
}

QJsonObject AppUrl::fixDialogProgress() const
{
    return repairNotice("fix_dialog_progress", true);
}

// The completed notice shows while the repair is no longer open: the opposite sense of the progress notice.
QJsonObject AppUrl::fixDialogCompleted() const
{
    return repairNotice("fix_dialog_completed", false);
}
