#pragma once

#include "app/languagenotify.h"

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

class ArrowWidget;
class BallWd;
class CefViewWidget;
class NetworkError;
class QPushButton;
class WebParseWd;

namespace Ui {
class MultiCefBrowser;
}

// One tab of the browse page: back, forward, reload, the address line and the help button above one web view,
// with the floating Fast Download button and its hint. It reaches its view only through the bridge, by page id.
class MultiCefBrowser : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    // The parent is the browse page's tab container; the button, tip and error page live on the browse page.
    MultiCefBrowser(CefViewWidget *view, QWidget *parent);
    ~MultiCefBrowser() override;

    int pageId() const { return m_pageId; }
    QString currentAddress() const { return m_currentUrl; }
    QString addressText() const;
    CefViewWidget *view() const { return m_view; }
    QPushButton *parseButton() const { return m_parseButton; }
    ArrowWidget *tip() const { return m_tip; }
    // None until the Fast Download panel is first opened.
    WebParseWd *parsePanel() const { return m_parsePanel; }
    bool showsErrorPage() const;

    int openUrl(const QString &url, bool bNew);
    // A tab whose view was made on an address (a page's new window): the address line shows it from the start.
    void adoptAddress(const QString &url);
    void stopAndBlank();
    bool isBlank() const;
    void setParseButtonState(bool close);
    bool parsePanelOpen() const { return m_panelOpen; }
    void setFullscreen(bool on);
    QRect helpButtonGlobalRect() const;
    QRect parseButtonGlobalRect() const;
    void placeParseButton();
    void placeParsePanel();
    void onLanguageChanged() override;

public slots:
    void onLoadFinished(int page, bool ok);
    void onIconChanged(int page, QIcon icon);
    void onTitleChanged(int page, QString title);
    void onUrlChanged(int page, QUrl url);
    void onBack();
    void onForward();
    void onReload();
    void onReturnPressed();
    void onParseBtnClicked();
    void onBallAnimation();
    void setVisible(bool visible) override;
    void onShakeWindow();
    void onHideWebParseWd();
    void onRecentlyAudibleChanged(bool audible);

signals:
    void titleChanged(int page, QString &title);
    void iconChanged(QIcon url);
    void pageLoaded();
    void backToBlank();
    void showHelp();
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(QString url);
    void searchUrl(QString url);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool onMakersSite() const;
    void showAddress(const QString &url);
    void setPageFrozen(bool frozen);
    void updateHistoryButtons();
    void showParseTip(const QString &text);
    void scheduleSignInHint();
    // What the error page says: the network texts, a refused certificate, or a page whose renderer ended.
    enum class PageError { Network, Certificate, Ended };
    void showErrorPage(bool shown, PageError error = PageError::Network);
    void applyParseButtonStyle();
    WebParseWd *ensureParsePanel();

    Ui::MultiCefBrowser *m_ui;
    CefViewWidget *m_view;
    int m_pageId = -1;
    QString m_currentUrl;
    QPushButton *m_parseButton;
    ArrowWidget *m_tip;
    WebParseWd *m_parsePanel = nullptr;
    BallWd *m_ball;
    NetworkError *m_errorPage;
    QString m_parseTooltip;
    bool m_panelOpen = false;
    bool m_buttonStyled = false;
    bool m_fullscreen = false;
    bool m_loadFailed = false;
    QRect m_helpRect;
    QRect m_contentRect;
    QRect m_parseRect;
};
