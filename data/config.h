#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Database;

// The program's settings: one text row of table "config" per key, read and written on every access (no cache),
// so a value written on one thread is seen by the next read on any other. An absent row means the key's default.
// Secrets (keys, passwords, tokens) are never written to the debug output.
class Config final : public QObject
{
    Q_OBJECT

public:
    static Config *instance();

    // Download settings.
    QString downloadFormat();
    void setDownloadFormat(const QString &format);
    int downloadQuality();
    void setDownloadQuality(int quality);
    bool downloadSubtitles();
    void setDownloadSubtitles(bool download);
    QString subtitleLanguage();
    void setSubtitleLanguage(const QString &code);
    QString audioTrackLanguage();
    QString audioTrackLanguageName();
    void setAudioTrackLanguage(const QString &code);
    QString subtitleFormat();
    void setSubtitleFormat(const QString &format);
    int maxDownloadTasks();
    void setMaxDownloadTasks(int count);
    bool filterDuplicateFile();
    void setFilterDuplicateFile(bool filter);
    bool skipDownloadedNew();
    void setSkipDownloadedNew(bool skip);
    bool resumeDownload();
    void setResumeDownload(bool resume);
    bool saveLyricsLocal();
    void setSaveLyricsLocal(bool save);
    bool saveLyricsTag();
    void setSaveLyricsTag(bool save);

    // Choices remembered by the search results and the parse panel.
    bool searchDownloadSubtitles();
    void setSearchDownloadSubtitles(bool download);
    QString searchSubtitleLanguage();
    void setSearchSubtitleLanguage(const QString &code);
    QString searchAudioTrackLanguage();
    void setSearchAudioTrackLanguage(const QString &code);
    // Put in front of the media links of an Instagram preview; empty (the default) leaves them unchanged.
    QString searchImageProxy();
    void setSearchImageProxy(const QString &address);

    // Paste-link dialog.
    QString pasteUrlFormat();
    void setPasteUrlFormat(const QString &format);
    QString pasteUrlQuality();
    void setPasteUrlQuality(const QString &quality);
    QString pasteUrlLang();
    void setPasteUrlLang(const QString &code);
    bool pasteUrlNoSubtitles();
    void setPasteUrlNoSubtitles(bool noSubtitles);
    bool pasteUrlNoAutoClipboard();
    void setPasteUrlNoAutoClipboard(bool noAuto);
    QString pasteAudioTrackLanguage();
    QString pasteAudioTrackLanguageName();
    void setPasteAudioTrackLanguage(const QString &code);

    // General settings and window behaviour.
    bool showAdult();
    void setShowAdult(bool show);
    bool hasShowAdult();
    bool autoSysStartup();
    void setAutoSysStartup(bool start);
    bool showNotificationWhenDownloaded();
    void setShowNotificationWhenDownloaded(bool show);
    bool useSystemTrayWhenClose();
    void setUseSystemTrayWhenClose(bool use);
    bool hideCloseTipDialog();
    void setHideCloseTipDialog(bool hide);
    bool diskFullNeverShow();
    void setDiskFullNeverShow(bool neverShow);

    // Tips shown a limited number of times, and reminders.
    // True while the browser's download tip may still show; counts this showing.
    bool countDownloadTip();
    bool showSitesDownloadTip();
    void setShowSitesDownloadTip(bool show);
    int firstTimeShowHowToDownloadTooltip();
    void setFirstTimeShowHowToDownloadTooltip(int count);
    int firstTimeShowHomeHowToDownloadTooltip();
    void setFirstTimeShowHomeHowToDownloadTooltip(int count);
    bool firstTimeShowSearchHowToDownloadTooltip();
    void setFirstTimeShowSearchHowToDownloadTooltip(bool show);
    int firstTimeShowBatchDownloadTooltip();
    void setFirstTimeShowBatchDownloadTooltip(int count);
    int firstTimeShowParseDownloadTooltip();
    void setFirstTimeShowParseDownloadTooltip(int count);
    int stopDownloadM3u8DontRemindMeAgain();
    void setStopDownloadM3u8DontRemindMeAgain(int dontRemind);
    bool pathTip();
    void setPathTip(bool shown);
    qint64 largeDownloadTipTime();
    void setLargeDownloadTipTime(qint64 unixSeconds);
    bool ytTip();
    void setYtTip(bool shown);
    // Also keeps the web build number of the version being replaced.
    void setVersionUpgradeSuccessDialog(bool show);

    // Account and log-in state.
    QString accountEmail();
    void setAccountEmail(const QString &email);
    QString accountToken();
    void setAccountToken(const QString &token);
    QString userInfo();
    void setUserInfo(const QString &userInfo);
    int memberType();
    void setMemberType(int type);
    QString memberName();
    void setMemberName(const QString &name);
    bool rememberLogin();
    void setRememberLogin(bool remember);
    QString rememberLoginAccount();
    void setRememberLoginAccount(const QString &email);
    // Kept sealed with a key bound to this machine; a clear text left by an older version is sealed on first read.
    QString rememberLoginPwd();
    void setRememberLoginPwd(const QString &password);
    QString registerEmail();
    void setRegisterEmail(const QString &email);
    QString registerPwdNotice();
    void setRegisterPwdNotice(const QString &notice);

    // Cached data, identifiers and bookkeeping.
    QString homeSitesData();
    void setHomeSitesData(const QString &json);
    QString adData();
    void setAdData(const QString &json);
    QString gaClientId();
    void setGaClientId(const QString &clientId);
    QString country();
    void setCountry(const QString &country);
    QString city();
    void setCity(const QString &city);
    QString lastOpenTime();
    void setLastOpenTime(const QString &time);
    int hardware();
    void setHardware(int sent);
    bool youtubeUpdate();
    void setYoutubeUpdate(bool update);
    qint64 firstTimeInstall();
    // Once per run: counts every run, and a new user on the first.
    void recordInstall();

    // Built-in keys, kept as settings whose default is the built-in value.
    QString gaApiSecret();
    void setGaApiSecret(const QString &secret);
    // Origin of the analytics collection service; empty for the built-in one.
    QString gaEndpoint();
    void setGaEndpoint(const QString &origin);
    QString linkKey();
    // Also hands the key to the link encryption.
    void setLinkKey(const QString &keyText);

    // Keys no part of the program uses yet; they keep their stored forms.
    bool firstTimeShowCompareDialog();
    void setFirstTimeShowCompareDialog(bool show);
    int videoQuality();
    void setVideoQuality(int quality);
    QString accountPwd();
    void setAccountPwd(const QString &password);
    QStringList youtubeAccount();
    void setYoutubeAccount(const QString &account, const QString &password);
    QStringList instagramAccount();
    void setInstagramAccount(const QString &account, const QString &password);
    QStringList facebookAccount();
    void setFacebookAccount(const QString &account, const QString &password);
    QString language();
    void setLanguage(const QString &language);
    QString location();
    void setLocation(const QString &location);
    bool hideThumbnailsOfAdult();
    void setHideThumbnailsOfAdult(bool hide);
    int maxTagMatch();
    void setMaxTagMatch(int count);
    bool noInitDownloadLrc();
    void setNoInitDownloadLrc(bool noInit);
    QString newFilePath();
    void setNewFilePath(const QString &folder);

    void showAdWidget();
    void sendAnalyticsEvent(const QString &eventName);
    // The last step of every way the program ends on purpose; GUI thread. It starts with the advertisements'
    // release and ends, after the event loop was told to quit, with the engine termination the program set (the
    // data layer knows neither).
    void quitApplication();
    void setEngineTermination(std::function<void()> terminate);
    // Run first at quit, while the engine still runs: the advertisements stop following its transfers.
    void setAdRelease(std::function<void()> release);

public slots:
    void readConfigKey(const QString &key);
    void setConfigKeyValue(const QString &key, const QString &value);
    QString getConfigValue(const QString &key);

signals:
    void configValueChanged(QString key, QString value);
    void sAccountInfoChange();
    void sHideHomeAdultChange();
    void sSettingMaxDownloadTasksChange(int nCount);
    void sShowAdWidget();
    void sSettingDownloadFormatChanged();
    void sSettingDownloadQualityChanged();
    // For the web pages, which offer the same defaults; the browser layer listens.
    void sDefaultQualityChanged(int quality);
    void sSubtitleLanguageChanged(QString code);
    // At quit, before the event loop is told to end: the embedded views close.
    void sClosingViews();
    void sSkipDownloadChange();
    void sFilePathChange();
    void sPathTipChanged(bool shown);

private:
    // How a Boolean key is stored (what true and false are written as, and what an absent row reads as).
    enum class BoolForm {
        OneZero,
        OneZeroDefaultTrue,
        YesEmpty,
        EmptyNo,
        EmptyNoSkip,
        IntegerFlag,
        IntegerOne,
        InvertedZeroOne
    };

    Config();

    QString text(const char *key);
    void setText(const char *key, const QString &value);
    int integer(const char *key);
    void setInteger(const char *key, qint64 value);
    bool boolean(const char *key, BoolForm form);
    void setBoolean(const char *key, BoolForm form, bool value);
    QString sealedText(const char *key);
    void setSealedText(const char *key, const QString &value);
    QStringList siteAccount(const char *accountKey, const char *passwordKey);
    void setSiteAccount(const char *accountKey, const char *passwordKey, const QString &account,
                        const QString &password);

    std::function<void()> m_engineTermination;
    std::function<void()> m_adRelease;
    Database *m_database;
};
