#include "programprobe.h"

#include "processusage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTextStream>
#include <QWidget>

#include <malloc.h>
#include <functional>
#include <thread>

namespace {

qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool isClass(const QObject *object, const char *name)
{
    return object && qstrcmp(object->metaObject()->className(), name) == 0;
}

// The visible child of that name in any shown window.
template <typename T>
T *visibleChild(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (T *child : top->findChildren<T *>(name)) {
            if (child->isVisible())
                return child;
        }
    }
    return nullptr;
}

QObject *anyChildOfClass(const char *className)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QObject *child : top->findChildren<QObject *>()) {
            if (isClass(child, className))
                return child;
        }
    }
    return nullptr;
}

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void startProbe()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || qEnvironmentVariableIsEmpty("TUNEBROOK_PROBE_REPORT"))
        return;
    new ProgramProbe;
}

// Children of the program (browser helpers, the engine) start without the probe; a wrapper that starts the
// program (a profiler) passes it on.
struct Unpreload
{
    Unpreload()
    {
        if (QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().endsWith(QLatin1String("/tunebrook")))
            unsetenv("LD_PRELOAD");
    }
} g_unpreload;

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)

ProgramProbe::ProgramProbe()
    : QObject(QCoreApplication::instance())
    , m_report(qEnvironmentVariable("TUNEBROOK_PROBE_REPORT"))
    , m_goFile(qEnvironmentVariable("TUNEBROOK_PROBE_GO"))
    , m_removalList(qEnvironmentVariable("TUNEBROOK_PROBE_REMOVE"))
    , m_filterText(qEnvironmentVariable("TUNEBROOK_PROBE_FILTER"))
    , m_links(qEnvironmentVariable("TUNEBROOK_PROBE_LINKS"))
    , m_startNs(qEnvironmentVariable("TUNEBROOK_PROBE_T0").toLongLong())
{
    m_report.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    qApp->installEventFilter(this);
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &ProgramProbe::onPoll);
}

void ProgramProbe::report(const QString &key, const QString &value)
{
    m_report.write((key + QLatin1Char(' ') + value + QLatin1Char('\n')).toUtf8());
}

bool ProgramProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
        && isClass(static_cast<QWidget *>(watched)->window(), "MainWindow")) {
        m_painted = true;
        // After this paint and the flush that follows it.
        QTimer::singleShot(0, this, &ProgramProbe::onPainted);
    }
    return QObject::eventFilter(watched, event);
}

void ProgramProbe::onPainted()
{
    report(QStringLiteral("painted_ms"), QString::number((monotonicNs() - m_startNs) / 1e6, 'f', 1));
    report(QStringLiteral("gui_cpu_before_paint_ms"), QString::number(StallMeter::threadCpuMilliseconds(), 'f', 1));
    report(QStringLiteral("process_cpu_before_paint_ms"), QString::number(cpuMilliseconds(), 'f', 1));
    m_meter = new StallMeter;
    m_meter->setParent(this);
    m_phase = QStringLiteral("arrival");
    m_poll.start();
}

void ProgramProbe::onPoll()
{
    if (m_going || !QFile::exists(m_goFile))
        return;
    m_going = true;
    m_poll.stop();
    const struct mallinfo2 heap = mallinfo2();
    report(QStringLiteral("heap_in_use_kb"), QString::number(heap.uordblks / 1024));
    report(QStringLiteral("heap_free_kb"), QString::number(heap.fordblks / 1024));
    endPhase();
    runSteps();
}

void ProgramProbe::beginPhase(const QString &name)
{
    m_phase = name;
    m_meter->restart();
}

void ProgramProbe::endPhase()
{
    report(m_phase + QStringLiteral("_longest"), m_meter->longestText());
    report(m_phase + QStringLiteral("_over50"), QString::number(m_meter->countOver(50)));
    report(m_phase + QStringLiteral("_gaps"), m_meter->notedGaps().join(QStringLiteral("; ")));
    const QObject *allTab = anyChildOfClass("DownloadedMainWd");
    allTab = allTab ? allTab->findChild<QWidget *>(QStringLiteral("allButton")) : nullptr;
    const QLabel *label = allTab ? allTab->findChild<QLabel *>(QStringLiteral("text")) : nullptr;
    report(m_phase + QStringLiteral("_tab"), label ? label->text().simplified() : QString());
    // What the window shows at the end of each step, when asked for; taken outside the measured steps.
    savePicture(m_phase);
}

void ProgramProbe::savePicture(const QString &name)
{
    const QString pictures = qEnvironmentVariable("TUNEBROOK_PROBE_PICTURES");
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!pictures.isEmpty() && top->isVisible() && isClass(top, "MainWindow"))
            top->grab().save(pictures + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

void ProgramProbe::runSteps()
{
    const auto click = [](const QString &name) {
        if (QAbstractButton *button = visibleChild<QAbstractButton>(name))
            button->click();
    };
    struct Step
    {
        int delayMs;
        std::function<void()> action;
    };
    const QVector<Step> steps = {
        { 0, [this, click] { beginPhase(QStringLiteral("switch")), click(QStringLiteral("mid_downloadedbtn")); } },
        { 3000, [this] {
              endPhase();
              beginPhase(QStringLiteral("filter"));
              if (QLineEdit *edit = visibleChild<QLineEdit>(QStringLiteral("searchEdit")))
                  typeText(edit, m_filterText, 250);
          } },
        { 250 * m_filterText.size() + 1500, [this, click] {
              // The filtered list's picture falls inside the measured step: pictures are for looking, not timing.
              savePicture(QStringLiteral("filtered"));
              click(QStringLiteral("clearSearchBtn"));
          } },
        { 1500, [this] { endPhase(), removeListedFiles(); } },
        { 5000, [this] { endPhase(), pasteLinks(); } },
        { 1500, [this] {
              // The dialog takes the clipboard on its own; a paste key is the user's way when it did not.
              auto *edit = visibleChild<QTextEdit>(QStringLiteral("parseUrlTextEdit"));
              if (edit && edit->toPlainText().isEmpty()) {
                  edit->setFocus();
                  sendKey(edit, Qt::Key_V, Qt::ControlModifier, QString());
              }
          } },
        { 700, [click] { click(QStringLiteral("parseDownloadBtn")); } },
        { 5000, [this] {
              endPhase();
              report(QStringLiteral("done"), QStringLiteral("1"));
          } },
    };
    // Every step is timed from the start: a modal dialog opened by one step runs its own loop until it closes.
    int at = 0;
    for (const Step &step : steps) {
        at += step.delayMs;
        QTimer::singleShot(at, this, step.action);
    }
}

void ProgramProbe::typeText(QWidget *target, const QString &text, int perKeyMs)
{
    target->setFocus();
    QPointer<QWidget> guard(target);
    for (int i = 0; i < text.size(); ++i) {
        const QString key = text.mid(i, 1);
        QTimer::singleShot(i * perKeyMs, this, [guard, key] {
            if (guard)
                sendKey(guard, key.at(0).toUpper().unicode(), Qt::NoModifier, key);
        });
    }
}

void ProgramProbe::removeListedFiles()
{
    beginPhase(QStringLiteral("remove"));
    QFile list(m_removalList);
    if (!list.open(QIODevice::ReadOnly))
        return;
    const QStringList paths = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The files leave off the GUI thread, as another program would remove them; then the program's own check.
    std::thread([this, paths] {
        for (const QString &path : paths)
            QFile::remove(path);
        QMetaObject::invokeMethod(this, [] {
            if (QObject *area = anyChildOfClass("MainMidWidget"))
                QMetaObject::invokeMethod(area, "onCheckInvalidFiles");
        });
    }).detach();
}

void ProgramProbe::pasteLinks()
{
    beginPhase(QStringLiteral("paste"));
    QGuiApplication::clipboard()->setText(m_links);
    if (QAbstractButton *button = visibleChild<QAbstractButton>(QStringLiteral("title_pasteBtn")))
        button->click();
}
