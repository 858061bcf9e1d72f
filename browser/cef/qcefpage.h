#pragma once

#include <QPointer>
#include <QWebEnginePage>

#include <functional>

class QCefView;

// A view's page: new windows and console lines go to the view that shows it.
class QCefPage final : public QWebEnginePage
{
    Q_OBJECT

public:
    QCefPage(QWebEngineProfile *profile, QObject *parent);

    void setView(QCefView *view) { m_view = view; }
    QCefView *view() const { return m_view; }
    // A page made only to learn where a new window was going: the address goes here and is not loaded.
    void setTargetCatcher(std::function<void(const QUrl &)> catcher) { m_targetCatcher = std::move(catcher); }
    // An alert, confirm or prompt of the page waits for the user; its renderer waits with it.
    bool inScriptDialog() const { return m_scriptDialogs > 0; }
    // Whether the page's frame lives in a renderer. From its renderer's end until it has loaded again, the engine
    // keeps the number of the next renderer for it, and a script sent to it then leaves the page deaf to every
    // later one: nothing may be run in it.
    bool rendererLive() const { return m_renderer == Renderer::Live; }
    // Wakes the sleeping page or puts it to sleep, once the watch over its renderer knows.
    void setAwake(bool awake);
    // Its renderer ended and it has not been sent anywhere since: it waits for no renderer.
    bool rendererGone() const { return m_renderer == Renderer::Gone; }

signals:
    // A certificate was refused (the engine's error code); the load it belonged to fails.
    void sCertificateRefused(int error);

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    bool certificateError(const QWebEngineCertificateError &error) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    enum class Renderer { Live, Gone, Loading, Loaded };

    QPointer<QCefView> m_view;
    Renderer m_renderer = Renderer::Live;
    std::function<void(const QUrl &)> m_targetCatcher;
    int m_scriptDialogs = 0;
};
