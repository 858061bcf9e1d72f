#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SearchListNextWd;
}

// The strip under a result list: a spinner while the next page is fetched, a Retry button when fetching it
// failed. The page decides when it shows and which face.
class SearchListNextWd final : public QWidget
{
    Q_OBJECT

public:
    explicit SearchListNextWd(QWidget *parent = nullptr);
    ~SearchListNextWd() override;

    void showLoading();
    // Retry, with the words of why the page did not come (none for a page that only came empty).
    void showRetry(const QString &reason = QString());
    QString reason() const;
    // True hides the whole footer; false only clears the flag.
    void setNoMore(bool noMore);
    bool isNoMore() const { return m_noMore; }
    int retryCount() const { return m_retryCount; }
    void resetRetryCount() { m_retryCount = 0; }

signals:
    void sRetry();

public slots:
    void onRetryBtnClicked();
    void onRetryBtnEnter();
    void onRetryBtnLeave();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyEditionStyle();

    std::unique_ptr<Ui::SearchListNextWd> m_ui;
    bool m_noMore = false;
    int m_retryCount = 0;
};
