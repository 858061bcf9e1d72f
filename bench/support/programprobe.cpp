/*
 * Drives and measures the real program from inside its own process. A startup hook creates the
 * probe, its event filter waits for the first paint of the main window, and that paint creates the
 * stall meter and starts a poll for the go file. Once that file exists, a fixed timetable of steps
 * clicks and types by sending events to widgets found by object name. Steps close the running
 * phase, which reports its pauses, and open the next; the last one hands the poll over to the
 * download check, which writes the closing line.
 */
#include "programprobe.h"

#include "processusage.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QTextStream>
#include <QWidget>

#include <functional>
#include <malloc.h>

namespace {

// The start time from the environment is subtracted from this reading, so both must come from
// CLOCK_MONOTONIC; a wall clock would give a meaningless difference.
qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Compares the exact class name from the meta object, so a subclass does not match; null gives
// false.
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

// Hidden objects count too, so the library's tab text can be read while another page is in front.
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
        // This runs while the library is being loaded, so it is already mapped: clearing the
        // variable changes only what later children inherit.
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
    , m_wantedDownloads(qEnvironmentVariableIntValue("TUNEBROOK_PROBE_DOWNLOADS"))
    , m_downloadAllowanceMs(1000 * qEnvironmentVariableIntValue("TUNEBROOK_PROBE_DOWNLOAD_SECONDS"))
    , m_filterText(qEnvironmentVariable("TUNEBROOK_PROBE_FILTER"))
    , m_links(qEnvironmentVariable("TUNEBROOK_PROBE_LINKS"))
    , m_startNs(qEnvironmentVariable("TUNEBROOK_PROBE_T0").toLongLong())
{
    // Unbuffered, so that each line is in the file as soon as it is reported and survives a crash
    // of the program.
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
    // The flag is tested first because the filter goes on seeing the GUI thread's events for the
    // rest of the run. The class is taken from the painted widget's window, so the paint of a
    // child counts as well.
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
    // The meter starts measuring in its constructor, so the arrival phase needs no beginPhase().
    // Polling begins only here: a go file that exists earlier waits for the first paint, and
    // endPhase() does not meet a null meter.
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
    report(m_phase + QStringLiteral("_mostcpu"), m_meter->mostCpuText());
    report(m_phase + QStringLiteral("_over50"), QString::number(m_meter->countOver(50)));
    report(m_phase + QStringLiteral("_cpuover50"), QString::number(m_meter->countCpuOver(50)));
    report(m_phase + QStringLiteral("_gaps"), m_meter->notedGaps().join(QStringLiteral("; ")));
    report(m_phase + QStringLiteral("_tab"), allTabText());
    // What the window shows at the end of each step, when asked for; taken after the step's measure ends.
    savePicture(m_phase);
}

QString ProgramProbe::allTabText()
{
    // A null at any link of this chain yields an empty text, from which libraryCount() makes 0.
    const QObject *allTab = anyChildOfClass("DownloadedMainWd");
    allTab = allTab ? allTab->findChild<QWidget *>(QStringLiteral("allButton")) : nullptr;
    const QLabel *label = allTab ? allTab->findChild<QLabel *>(QStringLiteral("text")) : nullptr;
    return label ? label->text().simplified() : QString();
}

int ProgramProbe::libraryCount()
{
    // A text such as "X (123)" is cut after the first "(" to "123)", then before ")" to "123".
    // Without brackets the cut is empty and the result 0.
    return allTabText().section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt();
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
    struct Step
    {
        // The wait since the step before, and so the length of the phase that step opened.
        int delayMs;
        std::function<void()> action;
    };
    const QVector<Step> steps = {
        { 0, [this] { beginPhase(QStringLiteral("switch")), press(QStringLiteral("mid_downloadedbtn")); } },
        { 3000,
          [this] {
              endPhase();
              beginPhase(QStringLiteral("filter"));
              if (QLineEdit *edit = visibleChild<QLineEdit>(QStringLiteral("searchEdit")))
                  typeText(edit, m_filterText, 250);
          } },
        { 250 * m_filterText.size() + 1500,
          [this] {
              // The wait before this step grows with the filter: 4 characters make 2500 ms, the
              // last key goes out at 750, and 1750 ms remain in which its effect is still
              // measured.
              endPhase();
              beginPhase(QStringLiteral("unfilter"));
              press(QStringLiteral("clearSearchBtn"));
          } },
        { 1500,
          [this] {
              endPhase();
              beginPhase(QStringLiteral("picturetab"));
              press(QStringLiteral("imageBtn"));
          } },
        // A user's Delete All: the tab's button, then "Delete" in the question it asks.
        { 2000,
          [this] {
              endPhase();
              beginPhase(QStringLiteral("deleteask"));
              press(QStringLiteral("emptyallBtn"));
          } },
        { 1000,
          [this] {
              endPhase();
              beginPhase(QStringLiteral("deleteall"));
              press(QStringLiteral("deleteMsgBox_deleteBtn"));
          } },
        { 4000,
          [this] {
              endPhase();
              beginPhase(QStringLiteral("browse"));
              press(QStringLiteral("mid_sitesbtn"));
          } },
        { 4000,
          [this] {
              endPhase();
              beginPhase(QStringLiteral("back"));
              press(QStringLiteral("mid_downloadedbtn"));
              press(QStringLiteral("allButton"));
          } },
        { 2000, [this] { endPhase(), pasteLinks(); } },
        { 1500,
          [this] {
              // The paste phase ends here and the next begins a second later, so the fallback key
              // below is in no phase's figures.
              endPhase();
              // The dialog takes the clipboard on its own; a paste key is the user's way when it did not.
              auto *edit = visibleChild<QTextEdit>(QStringLiteral("parseUrlTextEdit"));
              if (edit && edit->toPlainText().isEmpty()) {
                  edit->setFocus();
                  sendKey(edit, Qt::Key_V, Qt::ControlModifier, QString());
              }
          } },
        { 1000,
          [this] {
              // Taken before the button is pressed, or a quick download would be counted as
              // already there.
              m_countBefore = libraryCount();
              m_downloadClock.start();
              beginPhase(QStringLiteral("download"));
              press(QStringLiteral("parseDownloadBtn"));
              // The poll timer is reused: it stopped when the go file was seen, and its link to
              // onPoll() is dropped before the download check takes over.
              m_poll.disconnect();
              connect(&m_poll, &QTimer::timeout, this, &ProgramProbe::onDownloadPoll);
              m_poll.start();
          } },
    };
    // Every step is timed from the start: a modal dialog opened by one step runs its own loop until it closes.
    int at = 0;
    for (const Step &step : steps) {
        // With a filter of 4 characters the steps start at 0, 3000, 5500, 7000 ms and so on up to
        // 22500.
        at += step.delayMs;
        QTimer::singleShot(at, this, step.action);
    }
}

// The download phase lasts until the library lists the wanted number of downloads, or the time allowed; whether
// their files arrived whole is the benchmark's to judge.
void ProgramProbe::onDownloadPoll()
{
    // With 120 listed before and 123 now this gives 3. An allowance of 0, as when its variable is
    // unset, ends the phase at the first poll.
    const int listed = libraryCount() - m_countBefore;
    if (listed < m_wantedDownloads && m_downloadClock.elapsed() < m_downloadAllowanceMs)
        return;
    m_poll.stop();
    endPhase();
    report(QStringLiteral("download_listed"), QString::number(listed));
    report(QStringLiteral("download_listed_ns"), QString::number(monotonicNs()));
    report(QStringLiteral("download_seconds"), QString::number(m_downloadClock.elapsed() / 1000.0, 'f', 1));
    // The last line written: a reader that finds it has the whole report.
    report(QStringLiteral("done"), QStringLiteral("1"));
}

// A press and a release of the left button amid the visible widget of that name, as a user's click arrives.
void ProgramProbe::press(const QString &name)
{
    QWidget *target = visibleChild<QWidget>(name);
    if (!target) {
        // A widget that is not shown is reported and the timetable goes on, so the phase then
        // measures a step that clicked nothing.
        report(QStringLiteral("missing_") + name, QStringLiteral("1"));
        return;
    }
    const QPoint middle = target->rect().center();
    QMouseEvent down(QEvent::MouseButtonPress, middle, target->mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, middle, target->mapToGlobal(middle), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    // Handling the press may delete the widget; the guard turns null then and the release is left
    // out.
    QPointer<QWidget> guard(target);
    QCoreApplication::sendEvent(target, &down);
    if (guard)
        QCoreApplication::sendEvent(target, &up);
}

void ProgramProbe::typeText(QWidget *target, const QString &text, int perKeyMs)
{
    target->setFocus();
    QPointer<QWidget> guard(target);
    for (int i = 0; i < text.size(); ++i) {
        const QString key = text.mid(i, 1);
        // For a letter the key code is its capital's character code, as with Key_A for "a"; the
        // text carries the character that gets typed. The guard skips the remaining keys once the
        // field is gone.
        QTimer::singleShot(i * perKeyMs, this, [guard, key] {
            if (guard)
                sendKey(guard, key.at(0).toUpper().unicode(), Qt::NoModifier, key);
        });
    }
}

void ProgramProbe::pasteLinks()
{
    // The phase opens before the clipboard changes, so the program's reaction to the new text is
    // measured too. The links must be in place before the press, because the dialog it opens reads
    // the clipboard.
    beginPhase(QStringLiteral("pasteopen"));
    QGuiApplication::clipboard()->setText(m_links);
    press(QStringLiteral("title_pasteBtn"));
}
