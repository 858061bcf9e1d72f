#pragma once

#include "widgets/basedialog.h"

#include <QUrl>

class QPushButton;
class QStackedWidget;
class StdLabel;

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
    QPushButton *acceptButton() const { return m_tryBtn; }
    void setLink(const QUrl &link);

private:
    void buildForm();
    void openLink();

    StdLabel *m_msgLabel = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_tryBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
    QUrl m_link;
};
