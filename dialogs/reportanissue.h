#pragma once

#include "widgets/basedialog.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class ReportAnIssue;
}

// The problem report for a failed download: the facts of the failure and the system in a read-only block, an
// optional description and a contact address, posted to the backend's feedback endpoint.
class ReportAnIssue final : public BaseDialog
{
    Q_OBJECT

public:
    explicit ReportAnIssue(QWidget *parent = nullptr);
    ~ReportAnIssue() override;

    static constexpr int kMaxDescription = 1000;

    void setErrorInfo(int code, const QString &url);
    void setFormat(const QString &format);
    void setQuality(int quality);
    QString reportInfo() const;

    static bool isValidEmail(const QString &email);
    static QByteArray buildReportBody(int code, const QString &url, const QString &description, const QString &email,
                                      const QString &format, int quality);
    void sendReport();

public slots:
    void onCloseBtnClicked();
    void onSubmitBtnClicked();
    void onNetworkFinished(QNetworkReply *reply);
    void onSearchEditChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setSubmitLook(bool enabled);
    void refreshInfo();
    void limitDescription();
    void endRequest();

    Ui::ReportAnIssue *m_ui;
    QNetworkAccessManager *m_network = nullptr;
    QString m_url;
    QString m_format;
    int m_code = 0;
    int m_quality = 0;
};
