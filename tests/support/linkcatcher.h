#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the links the program hands to the desktop for the given schemes while it lives, so that a test sees them
// and nothing opens.
class LinkCatcher final : public QObject
{
    Q_OBJECT

public:
    explicit LinkCatcher(const QStringList &schemes);
    ~LinkCatcher() override;

    QList<QUrl> links;

public slots:
    void open(const QUrl &url) { links << url; }

private:
    QStringList m_schemes;
};
