#pragma once

#include "app/languagenotify.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;

namespace Ui {
class BatchTitleWd;
}

// The bulk-download bar of a result page: format, quality, save folder, "Skip downloaded", Download and Close.
// It gathers no selection itself; Download hands the choice to the page, which builds the batch.
class BatchTitleWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    // Milliseconds since the epoch; replaceable so the double-click guard can be tested without waiting.
    using Clock = std::function<qint64()>;

    explicit BatchTitleWd(QWidget *parent = nullptr);
    ~BatchTitleWd() override;

    void onLanguageChanged() override;

    void setGridMode(bool grid);
    void setDownloadEnabled(bool enabled);
    // "mp3" or "mp4".
    QString currentFormat() const;
    void loadFormat();
    void onEnterBatchMode();
    void onNothingToDownload();
    void setAudioExists(bool exists);
    void setVideoExists(bool exists);

    // Takes a folder the user picked as the program's download location.
    void useChosenFolder(const QString &folder);
    QString shownLocation() const { return m_shownLocation; }
    void setClock(Clock clock);

    // The quality combo's text as sent: type 1 audio or 3 video, and the quality word; false for an unknown text.
    static bool qualityOf(const QString &comboText, int *type, QString *quality);

signals:
    void sClose();
    void sDownload(int type, QString quality, QString path);
    void sUpdateRepeatDownState(QString format);

public slots:
    void onBatchTitleCloseBtnClicked();
    void onBatchTitlePathBtnClicked();
    void onBatchTitleDownloadBtnClicked();
    void onFmtComboxIndexChanged(int index);
    void onSkipDownloadedChange();
    void onGlobalLocationChange(QString path);
    void onButtonClicked(QAbstractButton *btn, bool checked);
    void onUseLocation(int locationId, QString location);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyStyles();
    void fitCloseButtons();
    void showLocation(const QString &path);

    std::unique_ptr<Ui::BatchTitleWd> m_ui;
    QString m_shownLocation;
    bool m_useCustomLocation = false;
    QString m_customLocation;
    qint64 m_lastDownloadClick = 0;
    Clock m_clock;
};
