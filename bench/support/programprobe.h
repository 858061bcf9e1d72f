#pragma once

#include "stallmeter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

// Loaded into the real program (LD_PRELOAD) by the whole-program benchmark: notes when the main window is first
// painted and the GUI thread's CPU time until then, then measures the GUI thread's pauses while the library arrives,
// and, once the benchmark says go, while it walks the steps a user takes: the library, a filter, Delete All of the
// picture tab, Browse, Paste URL and downloads that finish while the library is shown. Reports lines "key value" into
// the file TUNEBROOK_PROBE_REPORT names; the benchmark reads them.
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
    void press(const QString &name);
    void pasteLinks();
    void onDownloadPoll();
    static QString allTabText();
    static int libraryCount();

    QFile m_report;
    QString m_goFile;
    int m_wantedDownloads = 0;
    int m_downloadAllowanceMs = 0;
    int m_countBefore = 0;
    QElapsedTimer m_downloadClock;
    QString m_filterText;
    QString m_links;
    qint64 m_startNs = 0;
    bool m_painted = false;
    bool m_going = false;
    QTimer m_poll;
    StallMeter *m_meter = nullptr;
    QString m_phase;
};
