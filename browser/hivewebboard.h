#pragma once

#include <QPointer>
#include <QWidget>

class CefViewWidget;

// A plain host for one web view; the view comes with initWebView, and the board shows once it has loaded.
class HiveWebBoard : public QWidget
{
    Q_OBJECT

public:
    explicit HiveWebBoard(QWidget *parent = nullptr);

    CefViewWidget *view() const;
    bool containerShown() const;
    void initWebView();
    void loadUrl(const QString &url);
    void loadUrl(int viewId, const QString &url);

signals:
    void loadFinished();
    void loadFailed();

public slots:
    void repaintWd();
    void onLoadFinished(bool ok);

private:
    QWidget *m_container;
    QPointer<CefViewWidget> m_view;
};
