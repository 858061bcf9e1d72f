#pragma once

#include "widgets/basedialog.h"

#include <QUrl>

class QPushButton;

namespace Ui {
class MessageDialog;
}

// The general message card: a centred message and either "Cancel" / "Try again" (page 0) or one "OK" (page 1).
// Escape, Return and Enter are swallowed by the base, so only the buttons answer.
class MessageDialog : public BaseDialog
{
    Q_OBJECT

public:
    MessageDialog(const QString &text, QWidget *parent, int page = 1, bool stayOnTop = false);
    ~MessageDialog() override;

    static void showMessage(const QString &text, QWidget *parent);
    static bool confirm(const QString &text, const QString &acceptText, QWidget *parent);
    // Returns at once; the dialog frees itself when closed.
    static MessageDialog *showModeless(const QString &text, const QUrl &link, QWidget *parent, int page);
    static bool askCentered(const QString &text, const QString &acceptText, QWidget *parent, int page,
                            const QString &objectName, const QString &cancelText, bool stayOnTop);

    void setPageAndText(int page, const QString &text);
    void setCancelText(const QString &text);
    QPushButton *acceptButton() const;
    void setLink(const QUrl &link);

private:
    void openLink();

    Ui::MessageDialog *m_ui;
    QUrl m_link;
};
