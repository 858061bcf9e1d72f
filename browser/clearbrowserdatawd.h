#pragma once

#include "app/languagenotify.h"

#include <QWidget>

namespace Ui {
class ClearBrowserDataWd;
}

// The browser's clear-data page: the HTTP cache and visited links always; cookies and site data only when the
// user ticks it, since that signs them out of every site.
class ClearBrowserDataWd : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    // What the page removed, for the notice after it.
    enum class Cleared { Nothing, Cache, CacheAndCookies };

    explicit ClearBrowserDataWd(QWidget *parent = nullptr);
    ~ClearBrowserDataWd() override;

    Cleared cleared() const { return m_cleared; }

    void setCookiesChecked(bool checked);
    void onLanguageChanged() override;

public slots:
    void onClearClicked();

signals:
    // Cleared or cancelled: the page is done.
    void sFinished();

private:
    Ui::ClearBrowserDataWd *m_ui;
    Cleared m_cleared = Cleared::Nothing;
};
