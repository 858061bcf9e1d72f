#pragma once

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace Ui {
class MusicHomeSitesBlockWd;
}

// The popular-sites grid: tiles of eight per row from a per-language sites list fetched from an address, kept in
// the settings and fetched again every six minutes while shown. It tells its page whether it has anything to show.
class MusicHomeSitesBlockWd final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 360000;
    static constexpr int kColumns = 8;

    explicit MusicHomeSitesBlockWd(QWidget *parent = nullptr);
    ~MusicHomeSitesBlockWd() override;

    // Shows the cached list at once and fetches the list from the address.
    void setUrl(const QString &url);
    void layoutSites(const QJsonObject &sitesData);

signals:
    void sShowNetworkError();
    void sHideNetworkError();

public slots:
    void getData();
    void onTimeout();
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);

private:
    // The reply's sites data, or an empty object when the reply carries none.
    static QJsonObject sitesOfReply(int httperror, const QString &response);
    void clearSites();

    Ui::MusicHomeSitesBlockWd *m_ui;
    QTimer m_timer;
    QJsonObject m_sitesData;
    int m_requestId = -1;
    QString m_url;
    bool m_pending = false;
};
