#pragma once

#include "widgets/basedialog.h"

#include <QVector>

#include <functional>

class AccountRequest;
class LoadingWd;
class QLabel;
class QLineEdit;
class QPushButton;
class StdIconHoverButton;
class StdLineedit;

// The frame the account windows share: a borderless rounded form with its own title and close button, a busy
// overlay over the form while a request runs, error lines under the fields, eye buttons in password fields and
// the success toast before the window closes.
class AccountDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The field texts of the checks; fixed English texts like the backend's own.
    static QString networkErrorText();
    // A change that may have gone through without an answer.
    static QString unconfirmedText();
    // The rule every password field shares, on the text as typed: an empty text when it passes.
    static QString passwordProblem(const QString &typed);
    // Asks the backend whether the e-mail can be used ("store") or belongs to an account ("reset").
    static void checkEmail(AccountRequest *request, const QString &email, const QString &action);
    // An e-mail check's refusal under the field: the local text of the code, else the backend's message.
    static void showRefusal(QLabel *label, const QString &code, const QString &message);
    // The success toast's time; tests shorten it.
    static void setToastTime(int longMs, int shortMs);

protected:
    // toolWindow: stays over its opener without a task-bar entry.
    AccountDialog(QWidget *parent, bool toolWindow);

    // After the form is built on contentFrame(): size, corners, look, close button and overlay. The title names
    // the window to the desktop; the form shows its own.
    void finishForm(const QString &captionText);
    QPushButton *closeButton() const { return m_closeBtn; }
    // A checkable eye button inside the field that shows or hides its text.
    StdIconHoverButton *addEyeButton(QLineEdit *field, const QString &objectName);
    // Focus in clears the field's error line; focus out and Enter call the window back.
    void watchField(StdLineedit *field, QLabel *error, const std::function<void()> &focusOut,
                    const std::function<void()> &enter);
    // The same for a password field, whose focus out runs the password rule.
    void watchPasswordField(StdLineedit *field, QLabel *error, const std::function<void()> &enter);
    // First thing in a window's destructor: the focused field loses its focus while the dialog goes, after the
    // window's own members are gone, so its call-backs must not run then.
    void unwatchFields();

    // A refusal's message or the network text under `label`, the overlay hidden.
    void reportFailures(AccountRequest *request, QLabel *label);
    // The form's texts again in the new language.
    virtual void retranslate() = 0;
    void changeEvent(QEvent *event) override;

    void showLoading();
    void hideLoading();
    bool isLoading() const;
    static void showError(QLabel *label, const QString &text);
    // A password check that writes its text under the field; true when the field passes.
    static bool checkPassword(QLineEdit *field, QLabel *error);
    // Hides the overlay, shows the green toast over the window and closes it when the toast is gone.
    void succeed(const QString &message, bool longToast);
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_closeBtn = nullptr;
    LoadingWd *m_loading = nullptr;
    QVector<QMetaObject::Connection> m_fieldWatches;
};
