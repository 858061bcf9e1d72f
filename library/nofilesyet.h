#pragma once

#include "app/languagenotify.h"

#include <QWidget>

#include <memory>

namespace Ui {
class NoFilesYet;
}

// The panel of an empty list: a picture, "No files yet" and one line that leads to the home page (home wording)
// or to the library (downloaded wording).
class NoFilesYet final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit NoFilesYet(QWidget *parent = nullptr);
    ~NoFilesYet() override;

    void setHomeLinkText();
    void setDownloadedLinkText();
    void onLanguageChanged() override;

private:
    enum LinkMode { HomeLink = 0, DownloadedLink = 1 };

    void setLink(LinkMode mode, const QString &text);

    std::unique_ptr<Ui::NoFilesYet> m_ui;
    LinkMode m_linkMode = HomeLink;
    QMetaObject::Connection m_linkConnection;
};
