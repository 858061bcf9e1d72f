/*
 * Runs a small settings page whose two buttons end in the same signal, sFinished. The clear button
 * acts on the profile that QCefContext hands out for views and notes in m_cleared how far it went,
 * while cancel touches no data.
 */
#include "clearbrowserdatawd.h"

#include "ui_clearbrowserdatawd.h"

#include "browser/cef/qcefcontext.h"
#include "browser/cefcookiemirror.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

ClearBrowserDataWd::ClearBrowserDataWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ClearBrowserDataWd)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    connect(m_ui->clearBtn, &QPushButton::clicked, this, &ClearBrowserDataWd::onClearClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &ClearBrowserDataWd::sFinished);
}

ClearBrowserDataWd::~ClearBrowserDataWd()
{
    delete m_ui;
}

void ClearBrowserDataWd::setCookiesChecked(bool checked)
{
    m_ui->cookiesCheck->setChecked(checked);
}

void ClearBrowserDataWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
}

void ClearBrowserDataWd::onClearClicked()
{
    QWebEngineProfile *profile = QCefContext::viewProfile();
    profile->clearHttpCache();
    profile->clearAllVisitedLinks();
    m_cleared = Cleared::Cache;
    if (m_ui->cookiesCheck->isChecked()) {
        profile->cookieStore()->deleteAllCookies();
        CefCookieMirror::instance()->clear();
        m_cleared = Cleared::CacheAndCookies;
    }
    // Emitted last, so a listener that calls cleared() already sees the outcome. Cancel leaves
    // m_cleared as it was, which is Nothing if no clear ran before.
    emit sFinished();
}
