#pragma once

#include "stallmeter.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

// Loaded into the real program (LD_PRELOAD) by the whole-program benchmark: notes when the main window is first
// painted and the GUI thread's CPU time until then, then measures the GUI thread's pauses while the library arrives,
// and, once the benchmark says go, while it walks the steps a user takes. Reports lines "key value" into the file
// TUNEBROOK_PROBE_REPORT names; the benchmark reads them.
class ProgramProbe final : public QObject
{
public:
    ProgramProbe();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report(const QString &key, const QString &value);
    void onPainted();
    void onPoll();
    void runSteps();
    void beginPhase(const QString &name);
    void endPhase();
    void savePicture(const QString &name);
    void typeText(QWidget *target, const QString &text, int perKeyMs);
    void removeListedFiles();
    void pasteLinks();

    QFile m_report;
    QString m_goFile;
    QString m_removalList;
    QString m_filterText;
    QString m_links;
    qint64 m_startNs = 0;
    bool m_painted = false;
    bool m_going = false;
    QTimer m_poll;
    StallMeter *m_meter = nullptr;
    QString m_phase;
};
