#pragma once

#include "widgets/basedialog.h"

#include <QJsonArray>
#include <QString>

#include <memory>

namespace Ui {
class parseWindow;
}

// A download dialog for links pasted one per line, with a format and quality of its own and the program's
// subtitle settings. A list or Instagram link first turns the request into a search, handed back through
// sSearchUrl. The opener gives the formats (the table's shape, with a "photo" type where wanted) before it runs.
class ParseWindow : public BaseDialog
{
    Q_OBJECT

public:
    explicit ParseWindow(QWidget *parent = nullptr);
    ~ParseWindow() override;

    void setSiteName(const QString &site);
    void setTitleText(const QString &text);
    void setNoticeLink(const QString &text, const QString &link);
    void setUrlPlaceholder(const QString &text);
    void setAdvancedTitleHidden(bool hidden);
    void setSubtitlesOptionHidden(bool hidden);
    void setSubtitlesChecked(bool on);
    void setHideThumbnailsOptionVisible(bool visible);
    void setFormats(const QJsonArray &formats);
    void setLocationText(const QString &path);
    void setSiteFilterEnabled(bool on) { m_siteFilterOn = on; }
    void setSiteFilter(const QJsonArray &fragments) { m_siteFilter = fragments; }
    void setNoticeOpensAdultPage(bool on) { m_noticeOpensAdultPage = on; }

    bool searchRequested() const { return m_searchRequested; }
    QString searchUrl() const { return m_searchUrl; }

signals:
    void sSearchUrl(QString url);

public slots:
    void onDownloadClicked();
    void onNoticeLinkClicked();
    void onFormatIndexChange(int nIndex);
    void onQualityIndexChange(int nIndex);
    void onLocationBtnClicked();
    void onClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the chosen format gives an item: library kind, engine media type, file extension.
    struct KindValues
    {
        int libraryKind = 0;
        int mediaType = 0;
        QString extension;
    };

    void applySiteLayout();
    QStringList takenLinks(const QString &text) const;
    QStringList linksNotInWork(const QStringList &links, const QString &extension) const;
    KindValues kindValues() const;
    void showMessage(const QString &text);
    void selectQuality(int index);

    std::unique_ptr<Ui::parseWindow> m_ui;
    bool m_searchRequested = false;
    QString m_searchUrl;
    QString m_siteName;
    QString m_noticeLink;
    QString m_saveFolder;
    QJsonArray m_formats;
    QJsonArray m_qualities;
    int m_kind = 0; // 1 video, 2 audio, 3 photo
    int m_quality = 0;
    int m_firstSelectedIndex = -1;
    int m_currentQualityIndex = -1;
    bool m_noticeOpensAdultPage = false;
    bool m_siteFilterOn = false;
    QJsonArray m_siteFilter;
};
