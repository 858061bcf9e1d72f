#pragma once

#include <QWidget>

class QLabel;

// The empty-state panel of the download lists: a picture and a line saying there is nothing here yet.
class NoFilesYet final : public QWidget
{
    Q_OBJECT

public:
    explicit NoFilesYet(QWidget *parent = nullptr);

    // The wording of the download queue page.
    void setDownloadedLinkText();

private:
    QLabel *m_text = nullptr;
};
