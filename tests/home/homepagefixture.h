#pragma once

#include "home/musichomepage.h"
#include "shellfixture.h"

#include <QObject>
#include <QStringList>
#include <QUrl>


class QWidget;

// What the home page tests share: the shell's real services on a temporary home, pictures and analytics on the
// loopback server, and a shown page whose column is 800 px wide.
class HomePageFixture final
{
public:
    bool start();
    ShellFixture &shell() { return m_shell; }
    TestHttpServer &server() { return m_shell.harness().server(); }

    // A new page in a shown window wide enough for the whole column.
    MusicHomePage *makePage();
    void dropPage();
    MusicHomePage *page() const { return m_page; }
    template<typename T>
    T *child(const char *name) const;

    QStringList postedEvents();

private:
    ShellFixture m_shell;
    QWidget *m_window = nullptr;
    MusicHomePage *m_page = nullptr;
};

template<typename T>
T *HomePageFixture::child(const char *name) const
{
    return m_page->findChild<T *>(QString::fromLatin1(name));
}
