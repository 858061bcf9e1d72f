#include "qcefpage.h"

#include "qcefcontext.h"
#include "qcefview.h"
#include "rendererwatch.h"

#include <QWebEngineCertificateError>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

const QLatin1String kPopupRefused("tunebrook:popup-refused");

// Pages may open windows only in answer to a gesture, and the engine refuses the others without telling the
// program; this tells it through the console (a page faking the line only earns itself a note).
const char kPopupWatch[] = R"JS(
(function () {
    var open = window.open;
    var info = console.info.bind(console);
    window.open = function () {
        var opened = open.apply(this, arguments);
        if (!opened)
            info('%1');
        return opened;
    };
})();
)JS";

} // namespace

QCefPage::QCefPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    QWebEngineScript watch;
    watch.setName(QStringLiteral("tunebrook-popup-watch"));
    watch.setInjectionPoint(QWebEngineScript::DocumentCreation);
    watch.setWorldId(QWebEngineScript::MainWorld);
    watch.setRunsOnSubFrames(true);
    watch.setSourceCode(QString::fromLatin1(kPopupWatch).arg(kPopupRefused));
    scripts().insert(watch);
    // First of the page's own handlers, so the others see the renderer as it now is. A load failing just after
    // the end belongs to the old renderer: only a load started since then brings the page back.
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_renderer = Renderer::Gone; });
    connect(this, &QWebEnginePage::loadStarted, this, [this] {
        if (m_renderer == Renderer::Gone)
            m_renderer = Renderer::Loading;
    });
    // The engine may name the new renderer only after the load has finished: the page is live once both came.
    // A load's end may come without its signal, but never without its full progress.
    const auto loaded = [this] {
        if (m_renderer == Renderer::Loading)
            m_renderer = renderProcessPid() > 0 ? Renderer::Live : Renderer::Loaded;
    };
    connect(this, &QWebEnginePage::loadFinished, this, loaded);
    connect(this, &QWebEnginePage::loadProgress, this, [loaded](int percent) {
        if (percent == 100)
            loaded();
    });
    connect(this, &QWebEnginePage::renderProcessPidChanged, this, [this](qint64 pid) {
        if (m_renderer == Renderer::Loaded && pid > 0)
            m_renderer = Renderer::Live;
    });
}

void QCefPage::setAwake(bool awake)
{
    const LifecycleState state = awake ? LifecycleState::Active : LifecycleState::Frozen;
    RendererWatch *watch = QCefContext::rendererWatch();
    if (watch)
        watch->noteOwnerChoice(this);
    if (lifecycleState() == state)
        return;
    if (watch)
        watch->noteSleepChange(this);
    setLifecycleState(state);
}

QWebEnginePage *QCefPage::createWindow(WebWindowType type)
{
    return m_view ? m_view->createWindowPage(type) : nullptr;
}

void QCefPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int, const QString &)
{
    if (!m_view)
        return;
    if (message == kPopupRefused)
        emit m_view->popupRefused();
    else
        emit m_view->consoleMessage(message, int(level));
}

bool QCefPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!m_targetCatcher) {
        const bool accepted = QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        if (accepted && isMainFrame && m_view)
            m_view->prepareNavigation(url);
        return accepted;
    }
    const auto catcher = std::move(m_targetCatcher);
    m_targetCatcher = nullptr;
    catcher(url);
    deleteLater();
    return false;
}

namespace {

// Counts a script dialog while it is open.
class ScriptDialogMark
{
public:
    explicit ScriptDialogMark(int &count)
        : m_count(count)
    {
        ++m_count;
    }
    ~ScriptDialogMark() { --m_count; }
    ScriptDialogMark(const ScriptDialogMark &) = delete;
    ScriptDialogMark &operator=(const ScriptDialogMark &) = delete;

private:
    int &m_count;
};

} // namespace

void QCefPage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    const ScriptDialogMark mark(m_scriptDialogs);
    QWebEnginePage::javaScriptAlert(securityOrigin, msg);
}

bool QCefPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    const ScriptDialogMark mark(m_scriptDialogs);
    return QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
}

bool QCefPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                                QString *result)
{
    const ScriptDialogMark mark(m_scriptDialogs);
    return QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
}

bool QCefPage::certificateError(const QWebEngineCertificateError &error)
{
    emit sCertificateRefused(int(error.error()));
    return false;
}
