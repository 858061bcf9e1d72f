#pragma once

#include "app/languagenotify.h"

#include <QWidget>

namespace Ui {
class NetworkError;
}

// The white page shown in place of web content that could not be loaded: an icon, a hint and a Retry button.
// Retry shows a spinner until the owner hides it again or the page is shown anew.
class NetworkError : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit NetworkError(QWidget *parent = nullptr);
    ~NetworkError() override;

    void hideLoading();

    void onLanguageChanged() override;

signals:
    void sRetry();

public slots:
    void onRetryButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyRetryStyle();

    Ui::NetworkError *m_ui;
};
