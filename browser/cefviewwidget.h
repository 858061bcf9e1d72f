#pragma once

#include <QString>
#include <QWidget>

// An embedded web view on one address, known to the bridge by its view id (the kind of page it shows) and its
// page id (unique per view). Until the browser layer renders pages it keeps the address it was sent to.
class CefViewWidget : public QWidget
{
    Q_OBJECT

public:
    CefViewWidget(const QString &url, int viewId, QWidget *parent = nullptr);

    int viewId() const { return m_viewId; }
    void setViewId(int viewId) { m_viewId = viewId; }
    int pageId() const { return m_pageId; }
    void setPageId(int pageId) { m_pageId = pageId; }
    QString url() const { return m_url; }
    void navigateToUrl(const QString &url);

signals:
    // A message of the page: its JSON text with the view's ids.
    void sWebCall(QString data, int viewid, int pageid);

private:
    QString m_url;
    int m_viewId;
    int m_pageId = -1;
};
