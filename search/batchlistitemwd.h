#pragma once

#include "batchrowbase.h"

#include <memory>

namespace Ui {
class BatchListItemWd;
}

// A video or music result on the bulk-download page: check box, thumbnail with its duration, title and views line.
class BatchListItemWd final : public BatchRowBase
{
    Q_OBJECT

public:
    explicit BatchListItemWd(QWidget *parent = nullptr);
    ~BatchListItemWd() override;

    void setInfoLine(const QString &line);
    void setDuration(const QString &duration);
    QString infoLine() const { return m_infoLine; }
    void onLanguageChanged() override;

protected:
    void showDetails(const BatchResult &entry) override;
    void showTexts() override;

private:
    std::unique_ptr<Ui::BatchListItemWd> m_ui;
    QString m_infoLine;
};
