#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;

// The service notice: a card whose title, message and button text come from the URL configuration, shown while
// downloads from a source are disrupted and once more when they work again ("youtubeupdate" remembers which).
// Remote texts are shown as text; only the brace groups of the completed notice become a link.
class repair_dialog final : public QDialog
{
    Q_OBJECT

public:
    explicit repair_dialog(QWidget *parent = nullptr);
    ~repair_dialog() override;

    // True when a notice was loaded and the dialog is to be shown.
    bool loadNotice();

    // Where a link of the message leads: the https address itself, or a prepared mail to a plain address; empty
    // for anything else.
    static QUrl linkTarget(const QString &link);
    // The message of the completed notice with its brace groups turned into the contact link.
    static QString templatedMessage(const QString &content);

public slots:
    void contectLink(QString link);

private:
    void fill(const QString &title, const QString &message, const QString &button);

    QLabel *m_title = nullptr;
    QLabel *m_content = nullptr;
    QPushButton *m_button = nullptr;
    QWidget *m_frame = nullptr;
};
