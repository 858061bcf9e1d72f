#pragma once

#include "batchrowbase.h"

#include <QJsonArray>

#include <memory>

namespace Ui {
class BatchListInsItemWd;
}

// A photo or short-video result on the bulk-download page: check box, thumbnail with a kind badge, title and
// publication line. A picture is downloaded from its media address, anything else from its result address.
class BatchListInsItemWd final : public BatchRowBase
{
    Q_OBJECT

public:
    static constexpr int kPicture = 4;

    explicit BatchListInsItemWd(QWidget *parent = nullptr);
    ~BatchListInsItemWd() override;

    void setPublishedAt(const QString &publishedAt);
    // Stored only: the page sends it, the row does not show it.
    void setDuration(const QString &duration) { m_duration = duration; }
    void setKind(int kind);
    int kind() const { return m_kind; }
    // The last entry's "url" becomes the media address; an empty array changes nothing.
    void setDownloadFormats(const QJsonArray &formats);
    QString mediaUrl() const { return m_mediaUrl; }
    QString publishedAt() const { return m_publishedAt; }
    void onLanguageChanged() override;

protected:
    void showTexts() override;

private:
    std::unique_ptr<Ui::BatchListInsItemWd> m_ui;
    QString m_publishedAt;
    QString m_mediaUrl;
    int m_kind = 0;
};
