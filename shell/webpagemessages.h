#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>

class CefBrowserWidget;
class MainMidWidget;
class QWidget;

// The messages of the maker's pages for the main area: page switches, downloads, links and mail, folders,
// the interface language and the pages' own state. Outside text reaches scripts only as string literals, links
// open only in the schemes users expect, and a language or folder is used only when the program can use it.
// GUI thread.
class WebPageMessages final : public QObject
{
    Q_OBJECT

public:
    // The file dialogs, replaceable so that the flows run without a user.
    struct Dialogs
    {
        std::function<QString(QWidget *parent, const QString &caption, const QString &start)> folder;
        std::function<QString(QWidget *parent, const QString &caption, const QString &name)> saveFile;
    };

    WebPageMessages(MainMidWidget *area, CefBrowserWidget *browser);

    void setDialogs(const Dialogs &dialogs) { m_dialogs = dialogs; }
    int downloadIndex() const { return m_downloadIndex; }

public slots:
    void onWebJsNotify(const QString &key, const QJsonValue &value);

private:
    using Handler = void (WebPageMessages::*)(const QJsonValue &value, const QJsonObject &object);
    static const QHash<QString, Handler> &handlers();

    void onSearchPageReady(const QJsonValue &, const QJsonObject &);
    void onSitesPageReady(const QJsonValue &, const QJsonObject &);
    void onHomePageReady(const QJsonValue &, const QJsonObject &);
    void onToPage(const QJsonValue &, const QJsonObject &object);
    void onOpenBrowser(const QJsonValue &, const QJsonObject &object);
    void onDetailUrl(const QJsonValue &, const QJsonObject &object);
    void onDownloadIndex(const QJsonValue &, const QJsonObject &object);
    void onDownload(const QJsonValue &, const QJsonObject &object);
    void onBatchDownload(const QJsonValue &, const QJsonObject &object);
    void onPageClose(const QJsonValue &, const QJsonObject &);
    void onMailTo(const QJsonValue &, const QJsonObject &object);
    void onToSearch(const QJsonValue &, const QJsonObject &object);
    void onFullscreen(const QJsonValue &, const QJsonObject &);
    void onCloseFullscreen(const QJsonValue &, const QJsonObject &);
    void onCheckUpdate(const QJsonValue &, const QJsonObject &);
    void onPageFrame(const QJsonValue &, const QJsonObject &object);
    void onDownloadGuide(const QJsonValue &, const QJsonObject &);
    void onSearchHistory(const QJsonValue &value, const QJsonObject &);
    void onSaveInfo(const QJsonValue &, const QJsonObject &object);
    void onOpenOutsideBrowser(const QJsonValue &value, const QJsonObject &);
    void onChangeLocation(const QJsonValue &, const QJsonObject &);
    void onDownloadLocation(const QJsonValue &, const QJsonObject &);
    void onToSites(const QJsonValue &, const QJsonObject &);
    void onToPopPage(const QJsonValue &, const QJsonObject &object);
    void onMainFullPageClose(const QJsonValue &, const QJsonObject &);
    void onMultiLanguage(const QJsonValue &, const QJsonObject &object);
    void onBrowsePageHeight(const QJsonValue &, const QJsonObject &object);
    void ignore(const QJsonValue &, const QJsonObject &) { }

    // The folder the user picked, with "/" added; empty when cancelled or not a writable folder.
    QString pickFolder();

    MainMidWidget *m_area;
    CefBrowserWidget *m_browser;
    Dialogs m_dialogs;
    int m_downloadIndex = -1;
};
