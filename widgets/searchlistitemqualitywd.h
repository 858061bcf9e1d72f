#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class SearchListItemQualityWd;
}

// One selectable quality of a format list: a flat checkable button with a check mark, the quality, an optional
// quality mark (HQ, SQ, HD, 2K, 4K), the format and the size; it carries the download data of that quality.
// The builder of the list puts its button into an exclusive group; the row only keeps its check mark in step.
class SearchListItemQualityWd final : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Audio = 1, Video = 2, Image = 4 };

    explicit SearchListItemQualityWd(QWidget *parent = nullptr);
    ~SearchListItemQualityWd() override;

    // Call before setQuality, which derives the format label from it.
    void setExt(const QString &ext) { m_ext = ext; }
    void setQuality(int kind, bool high, const QString &quality);
    void setSizeText(const QString &text);
    // The audio track the row downloads, shown after the format; "" for a source of one track.
    void setTrackName(const QString &name);
    void setLink(const QString &link) { m_link = link; }
    void setAudioLink(const QString &link) { m_audioLink = link; }
    void setStandbyUrls(const QString &urls) { m_standbyUrls = urls; }

    QString qualityText() const { return m_quality; }
    int kind() const { return m_kind; }
    QString link() const { return m_link; }
    QString audioLink() const { return m_audioLink; }
    QString standbyUrls() const { return m_standbyUrls; }
    QString ext() const { return m_ext; }
    QString trackName() const { return m_trackName; }
    // An audio quality in a container other than these few is downloaded as MP3.
    QString downloadExt() const;
    QPushButton *button() const;
    // The width its texts need side by side; the button's own size hint does not count them.
    int contentWidth() const;

public slots:
    void onButtonToggled(bool bToggled);

private:
    void setMark(const QString &name);

    std::unique_ptr<Ui::SearchListItemQualityWd> m_ui;
    int m_kind = 0;
    QString m_link;
    QString m_audioLink;
    QString m_standbyUrls;
    QString m_quality;
    QString m_ext;
    QString m_trackName;
};
