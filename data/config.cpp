/*
 * Keeps the program's settings as texts in the database and gives them out as strings, numbers,
 * flags or account pairs. Typed access is layered: integer(), boolean() and sealedText() build on
 * text(), and their setters on setText(), while a few keys use getConfigValue() and
 * setConfigKeyValue(), which logs the write. Getters supply the default for an empty entry, and a
 * few of them also write to the database. Setters that announce a change store it first, so a slot
 * reading the setting back finds the new value. The shared object also carries the callbacks that
 * quitApplication() runs, which have to be installed before it is called.
 */
#include "config.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/languagetable.h"
#include "app/linkcrypto.h"
#include "app/machineseal.h"
#include "data/database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QStandardPaths>

namespace {

const char kDownloadFormat[] = "settings_download_format";
const char kDownloadQuality[] = "settings_download_quality";
const char kHideDownloadSubtitles[] = "settings_is_hide_download_subtitles";
const char kSubtitleLanguage[] = "settings_subtitle_language";
const char kAudioTrackLanguage[] = "settings_audiotrack_language";
const char kSubtitleFormat[] = "settings_subtitle_format";
const char kMaxDownloadTasks[] = "settings_max_download_tasks";
const char kShowAdult[] = "show_adult";
const char kFirstTimeInstall[] = "first_time_install";
const char kMaxTagMatch[] = "settings_max_tag_match";
const char kNewFilePath[] = "newFilePath";
const char kGaApiSecret[] = "ga_api_secret";
const char kLinkKey[] = "link_key_text";

// Serves as the stored code and as the fallback for both audio track settings, so it has to be a
// code that audioLanguageTable can look up for the display name.
const QLatin1String kOriginalAudio("Original Audio");

// Values of these keys are secrets or carry one; the write log names the key only.
bool isSecretKey(const QString &key)
{
    // Exact key names, compared with case. A new key that holds a secret has to be added here
    // unless it ends in "_password", as the site account keys do; otherwise setConfigKeyValue()
    // writes its value to the debug log.
    static const QStringList secretKeys { QStringLiteral("ga_api_secret"),
                                          QStringLiteral("link_key_text"),
                                          QStringLiteral("account_token"),
                                          QStringLiteral("user_info"),
                                          QStringLiteral("member_remember_login_pwd"),
                                          QStringLiteral("account_pwd") };
    return secretKeys.contains(key) || key.endsWith(QLatin1String("_password"));
}

} // namespace

// The link key is handed over during construction, so links can be handled as soon as instance()
// has returned. linkKey() reads through m_database, which the initializer list has already set by
// then.
Config::Config()
    : m_database(Database::instance())
{
    ::setLinkKeyText(linkKey());
}

Config *Config::instance()
{
    // The static's initializer runs once even when several threads make the first call together.
    // The object is not deleted, so it stays usable during shutdown.
    static Config *const config = [] {
        auto *created = new Config;
        // The first caller may be a worker thread. Moving the object to the application's thread
        // makes queued signals and slots run there rather than in a thread that may end. Only the
        // thread an object lives in can push it elsewhere, so this has to happen here, right after
        // creation. Without an application object it stays with its creator.
        if (QCoreApplication *application = QCoreApplication::instance())
            created->moveToThread(application->thread());
        return created;
    }();
    return config;
}

QString Config::text(const char *key)
{
    return m_database->configValue(QLatin1String(key));
}

void Config::setText(const char *key, const QString &value)
{
    m_database->setConfigValue(QLatin1String(key), value);
}

// Empty or non-numeric text gives 0, as does a number too large for int, so a caller can't tell an
// unset key from a stored 0. Settings where that matters look at text() themselves, as
// maxTagMatch() does.
int Config::integer(const char *key)
{
    return text(key).toInt();
}

// Takes 64 bits so that Unix times fit. Such values have to be read back with toLongLong(), not
// with integer().
void Config::setInteger(const char *key, qint64 value)
{
    setText(key, QString::number(value));
}

// The form decides what an unset key means. Empty text is true for OneZeroDefaultTrue, EmptyNo,
// EmptyNoSkip and InvertedZeroOne, and false for the other four. A key must be read and written
// with the same form: a true written as EmptyNo is an empty text, which OneZero would read as
// false.
bool Config::boolean(const char *key, BoolForm form)
{
    const QString value = text(key);
    switch (form) {
    case BoolForm::OneZero:
        return value == QLatin1String("1");
    case BoolForm::OneZeroDefaultTrue:
        return value != QLatin1String("0");
    case BoolForm::YesEmpty:
        return value == QLatin1String("yes");
    case BoolForm::EmptyNo:
    // Both forms ask only whether the text is empty, so "no" and "noSkip" read the same; they
    // differ in what setBoolean() writes.
    case BoolForm::EmptyNoSkip:
        return value.isEmpty();
    // Differs from IntegerOne for numbers other than 0 and 1: a stored "2" is true here and false
    // there.
    case BoolForm::IntegerFlag:
        return value.toInt() != 0;
    case BoolForm::IntegerOne:
        return value.toInt() == 1;
    case BoolForm::InvertedZeroOne:
        return value.toInt() == 0;
    }
    return false;
}

// Writes the text that boolean() reads back as the same value under the same form. Changing a word
// here without its counterpart there would flip settings already stored by users.
void Config::setBoolean(const char *key, BoolForm form, bool value)
{
    QString stored;
    switch (form) {
    case BoolForm::OneZero:
    case BoolForm::OneZeroDefaultTrue:
    case BoolForm::IntegerFlag:
    case BoolForm::IntegerOne:
        stored = value ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case BoolForm::YesEmpty:
        stored = value ? QStringLiteral("yes") : QString();
        break;
    // True is stored as an empty text, so switching the option back on leaves the entry looking
    // like one that was never set.
    case BoolForm::EmptyNo:
        stored = value ? QString() : QStringLiteral("no");
        break;
    case BoolForm::EmptyNoSkip:
        stored = value ? QString() : QStringLiteral("noSkip");
        break;
    case BoolForm::InvertedZeroOne:
        stored = value ? QStringLiteral("0") : QStringLiteral("1");
        break;
    }
    setText(key, stored);
}

// A read that may write: text found unsealed is sealed, stored and returned as it was, so the next
// read takes the first branch. Empty text is left out of this, so an unset password doesn't cause
// a write.
QString Config::sealedText(const char *key)
{
    const QString stored = text(key);
    if (stored.isEmpty() || isMachineSealed(stored))
        return openMachineSeal(stored);
    setSealedText(key, stored); // left in clear by an older version
    return stored;
}

// An empty value is stored as empty and not sealed, so clearing a password leaves an entry that
// other code can still test with isEmpty().
void Config::setSealedText(const char *key, const QString &value)
{
    setText(key, value.isEmpty() ? QString() : sealForThisMachine(value));
}

// Index 0 is the account, index 1 the opened password. The list has two entries even when nothing
// is stored.
QStringList Config::siteAccount(const char *accountKey, const char *passwordKey)
{
    return { text(accountKey), sealedText(passwordKey) };
}

// The signal comes after both writes and carries no data, so a listener that calls siteAccount()
// gets the new account with its own password, not with the previous one.
void Config::setSiteAccount(const char *accountKey, const char *passwordKey, const QString &account,
                            const QString &password)
{
    setText(accountKey, account);
    setSealedText(passwordKey, password);
    emit sAccountInfoChange();
}

// Download settings.

QString Config::downloadFormat()
{
    const QString format = text(kDownloadFormat);
    if (!format.isEmpty())
        return format;
    // The default isn't stored, so it keeps following useMP4() until a format is set. It is lower
    // case, as downloadQuality() compares it.
    return AppInfo::instance()->useMP4() ? QStringLiteral("mp4") : QStringLiteral("mp3");
}

void Config::setDownloadFormat(const QString &format)
{
    setText(kDownloadFormat, format);
    emit sSettingDownloadFormatChanged();
}

// A stored 0 means that no quality was chosen, and the default then depends on the format. For
// example, with nothing stored and useMP4() false, downloadFormat() gives "mp3" and the result is
// 320; with "mp4" it is 8640. Another format gives 0, so callers must be ready for that value.
int Config::downloadQuality()
{
    const int quality = integer(kDownloadQuality);
    if (quality != 0)
        return quality;
    const QString format = downloadFormat();
    if (format == QLatin1String("mp3"))
        return 320;
    return format == QLatin1String("mp4") ? 8640 : 0;
}

void Config::setDownloadQuality(int quality)
{
    setInteger(kDownloadQuality, quality);
    emit sDefaultQualityChanged(quality);
    emit sSettingDownloadQualityChanged();
}

bool Config::downloadSubtitles()
{
    // The key says "hide" while the method says "download", hence the inverted form: download true
    // is stored as "0", and an empty entry also reads as true.
    return boolean(kHideDownloadSubtitles, BoolForm::InvertedZeroOne);
}

void Config::setDownloadSubtitles(bool download)
{
    setBoolean(kHideDownloadSubtitles, BoolForm::InvertedZeroOne, download);
}

QString Config::subtitleLanguage()
{
    const QString code = text(kSubtitleLanguage);
    // The system's language is looked up on each call and not stored, so it applies until the user
    // picks one.
    return code.isEmpty() ? systemSubtitleLanguage() : code;
}

void Config::setSubtitleLanguage(const QString &code)
{
    setText(kSubtitleLanguage, code);
    emit sSubtitleLanguageChanged(code);
}

QString Config::audioTrackLanguage()
{
    const QString code = text(kAudioTrackLanguage);
    return code.isEmpty() ? kOriginalAudio : code;
}

QString Config::audioTrackLanguageName()
{
    return audioLanguageTable.displayNameOfCode(audioTrackLanguage());
}

void Config::setAudioTrackLanguage(const QString &code)
{
    setText(kAudioTrackLanguage, code);
}

QString Config::subtitleFormat()
{
    const QString format = text(kSubtitleFormat);
    // Only the exact text "srt" is accepted; anything else, including an empty entry, becomes
    // "vtt", so callers have just two formats to handle.
    return format == QLatin1String("srt") ? format : QStringLiteral("vtt");
}

void Config::setSubtitleFormat(const QString &format)
{
    setText(kSubtitleFormat, format);
}

int Config::maxDownloadTasks()
{
    const int count = integer(kMaxDownloadTasks);
    // Out-of-range counts fall back to 1 and are not cut to the nearest limit: 6 stays 6, but 7
    // becomes 1, as does an unset key. The setter stores and announces its number unchecked, so
    // this is where the range is kept.
    return count >= 1 && count <= 6 ? count : 1;
}

void Config::setMaxDownloadTasks(int count)
{
    setInteger(kMaxDownloadTasks, count);
    emit sSettingMaxDownloadTasksChange(count);
}

bool Config::filterDuplicateFile()
{
    // On by default, since an empty entry is true in this form. The two lyrics settings below work
    // the same way.
    return boolean("filter_duplicate_file", BoolForm::EmptyNo);
}

void Config::setFilterDuplicateFile(bool filter)
{
    setBoolean("filter_duplicate_file", BoolForm::EmptyNo, filter);
}

bool Config::skipDownloadedNew()
{
    return boolean("skip_downloaded_new", BoolForm::EmptyNoSkip);
}

void Config::setSkipDownloadedNew(bool skip)
{
    setBoolean("skip_downloaded_new", BoolForm::EmptyNoSkip, skip);
    emit sSkipDownloadChange();
}

bool Config::resumeDownload()
{
    return boolean("resume_download", BoolForm::OneZero);
}

void Config::setResumeDownload(bool resume)
{
    setBoolean("resume_download", BoolForm::OneZero, resume);
}

bool Config::saveLyricsLocal()
{
    return boolean("save_lyrics_local", BoolForm::EmptyNo);
}

void Config::setSaveLyricsLocal(bool save)
{
    setBoolean("save_lyrics_local", BoolForm::EmptyNo, save);
}

bool Config::saveLyricsTag()
{
    return boolean("save_lyrics_tag", BoolForm::EmptyNo);
}

void Config::setSaveLyricsTag(bool save)
{
    setBoolean("save_lyrics_tag", BoolForm::EmptyNo, save);
}

// Search results and parse panel.

bool Config::searchDownloadSubtitles()
{
    return boolean("search_is_download_subtitles", BoolForm::IntegerOne);
}

void Config::setSearchDownloadSubtitles(bool download)
{
    setBoolean("search_is_download_subtitles", BoolForm::IntegerOne, download);
}

QString Config::searchSubtitleLanguage()
{
    return text("search_subtitle_language");
}

void Config::setSearchSubtitleLanguage(const QString &code)
{
    setText("search_subtitle_language", code);
}

QString Config::searchAudioTrackLanguage()
{
    return text("search_AudioTrack_language");
}

void Config::setSearchAudioTrackLanguage(const QString &code)
{
    setText("search_AudioTrack_language", code);
}

QString Config::searchImageProxy()
{
    return text("search_image_proxy");
}

void Config::setSearchImageProxy(const QString &address)
{
    setText("search_image_proxy", address);
}

// Paste-link dialog.

QString Config::pasteUrlFormat()
{
    const QString format = text("pasteurl_format");
    if (!format.isEmpty())
        return format;
    // Upper case, unlike the "mp4" and "mp3" of downloadFormat(), so the two values can't be
    // compared without regard to case.
    return AppInfo::instance()->useMP4() ? QStringLiteral("MP4") : QStringLiteral("MP3");
}

void Config::setPasteUrlFormat(const QString &format)
{
    setText("pasteurl_format", format);
}

QString Config::pasteUrlQuality()
{
    return text("pasteurl_quality");
}

void Config::setPasteUrlQuality(const QString &quality)
{
    setText("pasteurl_quality", quality);
}

QString Config::pasteUrlLang()
{
    return text("pasteurl_lang");
}

void Config::setPasteUrlLang(const QString &code)
{
    setText("pasteurl_lang", code);
}

bool Config::pasteUrlNoSubtitles()
{
    return boolean("pasteurl_nosubtitles", BoolForm::YesEmpty);
}

void Config::setPasteUrlNoSubtitles(bool noSubtitles)
{
    setBoolean("pasteurl_nosubtitles", BoolForm::YesEmpty, noSubtitles);
}

bool Config::pasteUrlNoAutoClipboard()
{
    return boolean("pasteurl_noautoclipboard", BoolForm::YesEmpty);
}

void Config::setPasteUrlNoAutoClipboard(bool noAuto)
{
    setBoolean("pasteurl_noautoclipboard", BoolForm::YesEmpty, noAuto);
}

QString Config::pasteAudioTrackLanguage()
{
    const QString code = text("settings_paste_audiotrack_language");
    return code.isEmpty() ? kOriginalAudio : code;
}

QString Config::pasteAudioTrackLanguageName()
{
    return audioLanguageTable.displayNameOfCode(pasteAudioTrackLanguage());
}

void Config::setPasteAudioTrackLanguage(const QString &code)
{
    setText("settings_paste_audiotrack_language", code);
}

// General settings and window behaviour.

bool Config::showAdult()
{
    // Unset counts as shown. Once there is a value, only "1" does, so this is stricter than
    // OneZeroDefaultTrue, which would accept a text such as "2".
    const QString value = text(kShowAdult);
    return value.isEmpty() || value == QLatin1String("1");
}

void Config::setShowAdult(bool show)
{
    setBoolean(kShowAdult, BoolForm::OneZero, show);
    emit sHideHomeAdultChange();
}

// Tells whether the choice was ever stored, which showAdult() can't, since it answers true both
// for an unset key and for "1".
bool Config::hasShowAdult()
{
    return m_database->hasConfigKey(QLatin1String(kShowAdult));
}

bool Config::autoSysStartup()
{
    return boolean("auto_sys_startup", BoolForm::YesEmpty);
}

void Config::setAutoSysStartup(bool start)
{
    setBoolean("auto_sys_startup", BoolForm::YesEmpty, start);
}

bool Config::showNotificationWhenDownloaded()
{
    return boolean("settings_show_notification_when_downloaded", BoolForm::OneZeroDefaultTrue);
}

void Config::setShowNotificationWhenDownloaded(bool show)
{
    setBoolean("settings_show_notification_when_downloaded", BoolForm::OneZeroDefaultTrue, show);
}

bool Config::useSystemTrayWhenClose()
{
    return boolean("settings_use_system_tray_when_close", BoolForm::OneZero);
}

void Config::setUseSystemTrayWhenClose(bool use)
{
    setBoolean("settings_use_system_tray_when_close", BoolForm::OneZero, use);
}

bool Config::hideCloseTipDialog()
{
    return boolean("settings_hide_close_tip_dialog", BoolForm::OneZero);
}

void Config::setHideCloseTipDialog(bool hide)
{
    setBoolean("settings_hide_close_tip_dialog", BoolForm::OneZero, hide);
}

bool Config::diskFullNeverShow()
{
    return boolean("disk_full_nevershow", BoolForm::YesEmpty);
}

void Config::setDiskFullNeverShow(bool neverShow)
{
    setBoolean("disk_full_nevershow", BoolForm::YesEmpty, neverShow);
}

// Tips and reminders.

bool Config::countDownloadTip()
{
    // Asking counts as showing, so call this only when the tip is about to appear. With stored
    // counts 0, 1 and 2 the answer is true and the count moves on to 3; from then on it is false
    // and nothing more is written.
    const int shown = m_database->downloadTipShowNum();
    if (shown > 2)
        return false;
    m_database->setDownloadTipShowNum(shown + 1);
    return true;
}

bool Config::showSitesDownloadTip()
{
    return m_database->showSitesDownloadTip() != 0;
}

void Config::setShowSitesDownloadTip(bool show)
{
    m_database->setShowSitesDownloadTip(show ? 1 : 0);
}

int Config::firstTimeShowHowToDownloadTooltip()
{
    return integer("first_time_show_how_to_download_tooltip");
}

void Config::setFirstTimeShowHowToDownloadTooltip(int count)
{
    setInteger("first_time_show_how_to_download_tooltip", count);
}

int Config::firstTimeShowHomeHowToDownloadTooltip()
{
    return integer("first_time_show_home_how_to_download_tooltip");
}

void Config::setFirstTimeShowHomeHowToDownloadTooltip(int count)
{
    setInteger("first_time_show_home_how_to_download_tooltip", count);
}

bool Config::firstTimeShowSearchHowToDownloadTooltip()
{
    return boolean("first_time_show_search_how_to_download_tooltip", BoolForm::OneZeroDefaultTrue);
}

void Config::setFirstTimeShowSearchHowToDownloadTooltip(bool show)
{
    setBoolean("first_time_show_search_how_to_download_tooltip", BoolForm::OneZeroDefaultTrue, show);
}

int Config::firstTimeShowBatchDownloadTooltip()
{
    return integer("first_time_show_batch_download_tooltip");
}

void Config::setFirstTimeShowBatchDownloadTooltip(int count)
{
    setInteger("first_time_show_batch_download_tooltip", count);
}

int Config::firstTimeShowParseDownloadTooltip()
{
    return integer("first_time_show_parse_download_tooltip");
}

void Config::setFirstTimeShowParseDownloadTooltip(int count)
{
    setInteger("first_time_show_parse_download_tooltip", count);
}

int Config::stopDownloadM3u8DontRemindMeAgain()
{
    return integer("stop_download_m3u8_dont_remind_me_again");
}

void Config::setStopDownloadM3u8DontRemindMeAgain(int dontRemind)
{
    setInteger("stop_download_m3u8_dont_remind_me_again", dontRemind);
}

bool Config::pathTip()
{
    return boolean("path_tip", BoolForm::OneZero);
}

void Config::setPathTip(bool shown)
{
    setBoolean("path_tip", BoolForm::OneZero, shown);
    emit sPathTipChanged(shown);
}

qint64 Config::largeDownloadTipTime()
{
    // Read as 64 bits because integer() would give 0 for seconds above 2147483647.
    return text("large_download_tip_time").toLongLong();
}

void Config::setLargeDownloadTipTime(qint64 unixSeconds)
{
    setInteger("large_download_tip_time", unixSeconds);
}

bool Config::ytTip()
{
    return boolean("yt_tip", BoolForm::OneZero);
}

void Config::setYtTip(bool shown)
{
    setBoolean("yt_tip", BoolForm::OneZero, shown);
}

// Records the running version along with the flag on each call, whether show is true or false.
void Config::setVersionUpgradeSuccessDialog(bool show)
{
    setBoolean("version_upgrade_success_dialog", BoolForm::OneZero, show);
    setInteger("version_before_upgrade", AppInfo::instance()->versionForWeb().toInt());
}

// Account and log-in state.

QString Config::accountEmail()
{
    return text("account_email");
}

void Config::setAccountEmail(const QString &email)
{
    setText("account_email", email);
}

QString Config::accountToken()
{
    return text("account_token");
}

void Config::setAccountToken(const QString &token)
{
    setText("account_token", token);
}

QString Config::userInfo()
{
    return text("user_info");
}

void Config::setUserInfo(const QString &userInfo)
{
    setText("user_info", userInfo);
}

int Config::memberType()
{
    return integer("member_type");
}

void Config::setMemberType(int type)
{
    setInteger("member_type", type);
}

QString Config::memberName()
{
    return text("member_name");
}

void Config::setMemberName(const QString &name)
{
    setText("member_name", name);
}

bool Config::rememberLogin()
{
    return boolean("member_remember_login", BoolForm::OneZero);
}

void Config::setRememberLogin(bool remember)
{
    setBoolean("member_remember_login", BoolForm::OneZero, remember);
}

QString Config::rememberLoginAccount()
{
    return text("member_remember_login_account");
}

void Config::setRememberLoginAccount(const QString &email)
{
    setText("member_remember_login_account", email);
}

QString Config::rememberLoginPwd()
{
    // Goes through sealedText(), so a password still stored in clear is sealed the first time it
    // is read.
    return sealedText("member_remember_login_pwd");
}

void Config::setRememberLoginPwd(const QString &password)
{
    setSealedText("member_remember_login_pwd", password);
}

QString Config::registerEmail()
{
    return text("register_email");
}

void Config::setRegisterEmail(const QString &email)
{
    setText("register_email", email);
}

QString Config::registerPwdNotice()
{
    return text("register_pwd_notice");
}

void Config::setRegisterPwdNotice(const QString &notice)
{
    setText("register_pwd_notice", notice);
}

// Cached data, identifiers and bookkeeping.

QString Config::homeSitesData()
{
    return text("home_sites_data");
}

void Config::setHomeSitesData(const QString &json)
{
    setText("home_sites_data", json);
}

QString Config::adData()
{
    return text("ad_data");
}

void Config::setAdData(const QString &json)
{
    setText("ad_data", json);
}

QString Config::gaClientId()
{
    return text("ga_client_id");
}

void Config::setGaClientId(const QString &clientId)
{
    setText("ga_client_id", clientId);
}

QString Config::country()
{
    return getConfigValue(QStringLiteral("country"));
}

void Config::setCountry(const QString &country)
{
    setConfigKeyValue(QStringLiteral("country"), country);
}

QString Config::city()
{
    return getConfigValue(QStringLiteral("city"));
}

void Config::setCity(const QString &city)
{
    setConfigKeyValue(QStringLiteral("city"), city);
}

QString Config::lastOpenTime()
{
    return getConfigValue(QStringLiteral("lastOpentime"));
}

void Config::setLastOpenTime(const QString &time)
{
    setConfigKeyValue(QStringLiteral("lastOpentime"), time);
}

int Config::hardware()
{
    return m_database->hardware();
}

void Config::setHardware(int sent)
{
    m_database->setHardware(sent);
}

bool Config::youtubeUpdate()
{
    return boolean("youtubeupdate", BoolForm::OneZero);
}

void Config::setYoutubeUpdate(bool update)
{
    setBoolean("youtubeupdate", BoolForm::OneZero, update);
}

qint64 Config::firstTimeInstall()
{
    return text(kFirstTimeInstall).toLongLong();
}

void Config::recordInstall()
{
    // The install time doubles as the mark that this installation was counted: 0 or no entry means
    // a first run. It is stored before the event is sent, so later calls skip "new_user" and send
    // just "total_user".
    if (firstTimeInstall() == 0) {
        setInteger(kFirstTimeInstall, QDateTime::currentSecsSinceEpoch());
        sendAnalyticsEvent(QStringLiteral("new_user"));
    }
    sendAnalyticsEvent(QStringLiteral("total_user"));
}

// Built-in keys.

QString Config::gaApiSecret()
{
    const QString secret = text(kGaApiSecret);
    // A stored secret takes precedence over the built-in one; storing an empty text brings the
    // built-in one back.
    return secret.isEmpty() ? AppInfo::instance()->gaApiSecret() : secret;
}

void Config::setGaApiSecret(const QString &secret)
{
    setText(kGaApiSecret, secret);
}

QString Config::gaEndpoint()
{
    return text("ga_endpoint");
}

void Config::setGaEndpoint(const QString &origin)
{
    setText("ga_endpoint", origin);
}

QString Config::linkKey()
{
    const QString keyText = text(kLinkKey);
    // The stored key wins over the default, so the constructor has a key to install even on a
    // first run.
    return keyText.isEmpty() ? defaultLinkKeyText() : keyText;
}

void Config::setLinkKey(const QString &keyText)
{
    setText(kLinkKey, keyText);
    ::setLinkKeyText(keyText);
}

// Keys no part of the program uses yet.

bool Config::firstTimeShowCompareDialog()
{
    return boolean("first_time_show_compare_dialog", BoolForm::IntegerFlag);
}

void Config::setFirstTimeShowCompareDialog(bool show)
{
    setBoolean("first_time_show_compare_dialog", BoolForm::IntegerFlag, show);
}

int Config::videoQuality()
{
    return integer("video_quality");
}

void Config::setVideoQuality(int quality)
{
    setInteger("video_quality", quality);
}

QString Config::accountPwd()
{
    return sealedText("account_pwd");
}

void Config::setAccountPwd(const QString &password)
{
    setSealedText("account_pwd", password);
}

QStringList Config::youtubeAccount()
{
    return siteAccount("accounts_youtube_account", "accounts_youtube_password");
}

void Config::setYoutubeAccount(const QString &account, const QString &password)
{
    setSiteAccount("accounts_youtube_account", "accounts_youtube_password", account, password);
}

QStringList Config::instagramAccount()
{
    return siteAccount("accounts_instagram_account", "accounts_instagram_password");
}

void Config::setInstagramAccount(const QString &account, const QString &password)
{
    setSiteAccount("accounts_instagram_account", "accounts_instagram_password", account, password);
}

QStringList Config::facebookAccount()
{
    return siteAccount("accounts_facebook_account", "accounts_facebook_password");
}

void Config::setFacebookAccount(const QString &account, const QString &password)
{
    setSiteAccount("accounts_facebook_account", "accounts_facebook_password", account, password);
}

QString Config::language()
{
    return text("settings_language");
}

void Config::setLanguage(const QString &language)
{
    setText("settings_language", language);
}

QString Config::location()
{
    return text("settings_location");
}

void Config::setLocation(const QString &location)
{
    setText("settings_location", location);
}

bool Config::hideThumbnailsOfAdult()
{
    return boolean("settings_hide_thumbnails_of_adult", BoolForm::OneZero);
}

void Config::setHideThumbnailsOfAdult(bool hide)
{
    setBoolean("settings_hide_thumbnails_of_adult", BoolForm::OneZero, hide);
}

// Uses text() and not integer(), because a stored 0 is a valid choice that has to differ from an
// unset key. The first read stores the default of 10. Negative numbers and text that isn't a
// number come out as 0.
int Config::maxTagMatch()
{
    const QString stored = text(kMaxTagMatch);
    if (stored.isEmpty()) {
        setInteger(kMaxTagMatch, 10);
        return 10;
    }
    return qMax(0, stored.toInt());
}

void Config::setMaxTagMatch(int count)
{
    setInteger(kMaxTagMatch, count);
}

bool Config::noInitDownloadLrc()
{
    return boolean("noInitDownloadLRC", BoolForm::OneZero);
}

void Config::setNoInitDownloadLrc(bool noInit)
{
    setBoolean("noInitDownloadLRC", BoolForm::OneZero, noInit);
}

QString Config::newFilePath()
{
    const QString key = QLatin1String(kNewFilePath);
    QString folder = getConfigValue(key);
    // The default is stored on first use, so the folder stays the same even if the system's
    // download location changes later. It is written directly and not through setNewFilePath(), so
    // a mere read doesn't emit sFilePathChange(). The folder itself is not created here.
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Tagsmith");
        setConfigKeyValue(key, folder);
    }
    return folder;
}

void Config::setNewFilePath(const QString &folder)
{
    setConfigKeyValue(QLatin1String(kNewFilePath), folder);
    emit sFilePathChange();
}

// Generic access and program-wide actions.

void Config::showAdWidget()
{
    emit sShowAdWidget();
}

void Config::sendAnalyticsEvent(const QString &eventName)
{
    GAnalytics::instance()->sendEvent(eventName);
}

// The order matters. The ad callback runs first, before the views are told to close, and directly
// connected slots of sClosingViews() finish before quit() is reached. quit() returns to this
// function, so the engine callback still runs here, as the last step. Either callback may be
// unset; calling an empty std::function would throw, hence the checks.
void Config::quitApplication()
{
    if (m_adRelease)
        m_adRelease();
    emit sClosingViews();
    QCoreApplication::quit();
    if (m_engineTermination)
        m_engineTermination();
}

void Config::setEngineTermination(std::function<void()> terminate)
{
    m_engineTermination = std::move(terminate);
}

void Config::setAdRelease(std::function<void()> release)
{
    m_adRelease = std::move(release);
}

// Answers through a signal instead of a return value. The key travels with the value, so a
// listener can tell which request is being answered.
void Config::readConfigKey(const QString &key)
{
    emit configValueChanged(key, getConfigValue(key));
}

// Stores the text as given, without sealing it and without emitting a change signal. Unlike
// setText(), it logs the write, with the value masked for keys that isSecretKey() knows.
void Config::setConfigKeyValue(const QString &key, const QString &value)
{
    m_database->setConfigValue(key, value);
    qDebug() << "key:" << key << ","
             << "value:" << (isSecretKey(key) ? QStringLiteral("(hidden)") : value);
}

// Gives the stored text unchanged: no defaults are filled in, and a sealed password comes back
// still sealed. Use the named getter where one exists.
QString Config::getConfigValue(const QString &key)
{
    return m_database->configValue(key);
}
