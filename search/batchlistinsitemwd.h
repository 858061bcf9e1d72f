#pragma once

#include "batchrowbase.h"

#include <memory>

namespace Ui {
class BatchListInsItemWd;
}

// A photo or short-video result on the bulk-download page: check box, thumbnail with a kind badge, title and
// publication line.
class BatchListInsItemWd final : public BatchRowBase
{
    Q_OBJECT

public:
    static constexpr int kPicture = 4;

    explicit BatchListInsItemWd(QWidget *parent = nullptr);
    ~BatchListInsItemWd() override;

    void setPublishedAt(const QString &publishedAt);
    void setKind(int kind);
    int kind() const { return m_kind; }
    QString publishedAt() const { return m_publishedAt; }
    void onLanguageChanged() override;

protected:
    void showDetails(const BatchResult &entry) override;
    void showTexts() override;

private:
    std::unique_ptr<Ui::BatchListInsItemWd> m_ui;
    QString m_publishedAt;
    int m_kind = -1; // none shown yet: the form's badge
};
