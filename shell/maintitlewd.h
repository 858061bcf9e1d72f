#pragma once

#include "app/languagenotify.h"
#include "engine/associaterequests.h"
#include "shell/clipboardwatch.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class BaseDialog;
class QAction;
class QLineEdit;
class QMenu;

namespace Ui {
class TitleWd;
}

// The title bar of the main window: logo, product name and version, the search box with its suggestions, the
// paste button that lights when a downloadable link is copied, the account area, the option menu with the
// interface languages and the window buttons. It must sit inside the main window's dialog.
class MainTitleWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit MainTitleWd(QWidget *parent = nullptr);
    ~MainTitleWd() override;

    void setVersionText(const QString &text, const QString &engineVersion = QString());
    QLineEdit *searchEdit() const;
    // The search box's suggestion and history requests; their replies feed the main window's pop-up.
    AssociateRequests *suggestions() { return &m_suggestions; }
    // The clipboard watch; the main window calls it every 500 ms.
    void checkClipboard();
    void rememberClipboardUrls();
    void setSearchText(const QString &text);
    void onLanguageChanged() override;
    // The option menu, built on the first click.
    QMenu *optionMenu() const { return m_optionMenu; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void searchKeyword(QString keyword);
    void showAssociate(bool show);
    void sLoginBtnClicked();
    // The account card asked for the change-password window.
    void sChangePwd();
    void sShowSettingPage();

public slots:
    void onWindowShowState(bool showmax);
    void onOtherSearchTextChanged(QString txt);
    void onMaxBtnClicked();
    void onMinBtnClicked();
    void onResBtnClicked();
    void onCloseBtnClicked();
    void onSearchEditReturnPressed();
    void onSearchKeyword(QString txt);
    void onOptBtnClicked();
    void onPasteAndQuery();
    void onSearchEditFocused();
    void onSearchEditUnfocused();
    void onClearSearchEdit();
    void onUseLang(QString lan);
    void onOpenSettingPage();
    void onOpenHelpCenter();
    void onOptCheckUpdate();
    void onHelpTranslateDialog();
    void onOptAbout();
    void onSearchPlaylistUrl(QString url);
    void onUserInfoUpdate(int type);
    void onUserBtnClicked();

private:
    struct Language
    {
        const char *code;
        const char *label;
        const char *analyticsName;
    };
    static const Language s_languages[];

    void updateSearchEditWidth(bool focused);
    void applyButtonStyles();
    void applyEditionLayout();
    void setRedPointVisible(bool visible);
    void buildOptionMenu();
    void retranslateOptionMenu();
    // The stored interface language as the menu marks it.
    static QString shownLanguage();
    void markCurrentLanguage();
    void chooseLanguage(const Language &language);
    // The dialog around the title bar, which the window buttons act on; null outside one.
    BaseDialog *resolveMainWindow();
    void centreOnMainWindow(QWidget *dialog);

    Ui::TitleWd *m_ui;
    QPointer<QWidget> m_mainWindow;
    ClipboardWatch m_clipboard;
    AssociateRequests m_suggestions;
    QMenu *m_optionMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QList<QAction *> m_languageActions;
    QAction *m_settingsAction = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_updateAction = nullptr;
    QAction *m_aboutAction = nullptr;
};
