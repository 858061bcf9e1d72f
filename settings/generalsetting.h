#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class generalSettingFrame;
}

// The General page of the settings dialog: the download location, starting with the desktop session, hiding
// adult sites (three editions) and the browser cache. Every change is stored by the slot that makes it.
class GeneralSetting : public QFrame
{
    Q_OBJECT

public:
    explicit GeneralSetting(QWidget *parent = nullptr);
    ~GeneralSetting() override;

    virtual bool isChanged();
    virtual void save();

    // The cache figure last measured, in bytes; -1 until the first measurement is in.
    qint64 cacheBytes() const { return m_cacheBytes; }

signals:
    // The cache figure changed after a measurement.
    void sCacheMeasured(qint64 bytes);

public slots:
    void onChangeLocationBtnClicked();
    void onAutoSystemStartup(bool bFlag);
    void onShowAdult(bool bFlag);
    void onClearWebCache();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void applyStyle();
    void updateCacheText(bool underline);
    void showLocation();
    void measureCache(std::function<void(qint64)> done);
    void settleAfterClearing(qint64 previous);
    void showCleanedToast();
    void showFailure(const QString &text);

    std::unique_ptr<Ui::generalSettingFrame> m_ui;
    QString m_savedLocation;
    QString m_chosenLocation;
    bool m_savedAutoStart = false;
    bool m_autoStart = false;
    QString m_cacheTextTemplate;
    qint64 m_cacheBytes = -1;
    bool m_underline = true;
    int m_locationWidth = 380;
    bool m_clearing = false;
    // The figure shown when the user asked to clear, and whether the sign-ins went too: the notice tells both.
    qint64 m_bytesBeforeClearing = 0;
    bool m_signInsCleared = false;
    QElapsedTimer m_settleClock;
};
