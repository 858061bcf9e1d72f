#pragma once

#include "widgets/basedialog.h"

class QLabel;

// The problem report for a failed download: its error code, link, format and quality in a report-information
// block the user can read before writing to the maker. The sending form comes with the help dialogs.
class ReportAnIssue final : public BaseDialog
{
    Q_OBJECT

public:
    explicit ReportAnIssue(QWidget *parent = nullptr);

    void setErrorInfo(int code, const QString &url);
    void setFormat(const QString &format);
    void setQuality(int quality);

private:
    void refreshInfo();

    QLabel *m_info = nullptr;
    int m_code = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
};
