#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class MusicHomeSite;
}

// One tile of the popular-sites grid: the site's round icon over its name; a click opens the site in Browse.
class MusicHomeSite final : public QWidget
{
    Q_OBJECT

public:
    explicit MusicHomeSite(QWidget *parent = nullptr);
    ~MusicHomeSite() override;

    void setTitle(const QString &title);
    void setUrl(const QString &url);
    QString url() const { return m_url; }
    // Shows the default icon until the site's own arrives.
    void setIconUrl(const QString &iconUrl);

private slots:
    void onBtnClicked();

private:
    Ui::MusicHomeSite *m_ui;
    QString m_url;
};
