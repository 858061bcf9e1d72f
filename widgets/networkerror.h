#pragma once

#include "app/languagenotify.h"

#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>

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
    // The title and hint in place of the network texts; called again on each language change, so it tr()s.
    using Message = std::function<QPair<QString, QString>()>;
    void setMessage(const Message &message);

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
    // The two texts and the gaps around them, as the current language's texts need.
    int textsHeight() const;
    int minimumPanelHeight() const;
    void placeBlock();
    void applyRetryStyle();
    void retranslate();

    Ui::NetworkError *m_ui;
    Message m_message;
};
