/*
 * Opens the account windows as modal dialogs on the stack, so each is destroyed when its exec is
 * over and its results are read. Log-in, sign-up and forgotten password form a loop in which the
 * flags left by the closed window choose the next one; the two reminders are instead limited to
 * one open window per type.
 */
#include "accountwindows.h"

#include "activateaccountwindow.h"
#include "changedefaultpasswordwindow.h"
#include "changepasswordwindow.h"
#include "forgetpwdwindow.h"
#include "loginwindow.h"
#include "signupwindow.h"

#include "services/user.h"

namespace {

enum class Next { Login, Signup, ForgetPwd, Nothing };

// Runs the linked windows one after the other until one closes without a link.
void runLinkedWindows(QWidget *opener, Next next, QString email)
{
    while (next != Next::Nothing) {
        if (next == Next::Login) {
            // Checked at each return to the log-in step, so the chain ends if the user has been
            // logged in meanwhile.
            if (User::instance()->isLoggedIn())
                return;
            LoginWindow login(opener);
            if (!email.isEmpty())
                login.setEmail(email);
            login.exec();
            // If both flags are set, the forgotten-password window wins.
            next = login.toForgetPwd ? Next::ForgetPwd : login.toSignup ? Next::Signup : Next::Nothing;
        } else if (next == Next::Signup) {
            SignupWindow signup(opener);
            signup.exec();
            // Carried into the next round, where the log-in window is pre-filled with it.
            email = signup.registeredEmail;
            next = signup.toLogin ? Next::Login : Next::Nothing;
        } else {
            ForgetpwdWindow forget(opener);
            forget.exec();
            // The log-in window that follows is not given the earlier address.
            email.clear();
            next = forget.toLogin ? Next::Login : Next::Nothing;
        }
    }
}

// The account service repeats its password reminders at each refresh; one window per kind is enough.
template<typename Window>
void openReminder(QWidget *opener)
{
    // Each window type has its own flag, since the template is instantiated per type. It is set
    // before exec, whose nested event loop can deliver the next reminder.
    static bool open = false;
    if (open)
        return;
    open = true;
    Window window(opener);
    window.exec();
    open = false;
}

} // namespace

namespace AccountWindows {

void openLogin(QWidget *opener, const QString &email)
{
    runLinkedWindows(opener, Next::Login, email);
}

void openForgetPwd(QWidget *opener)
{
    runLinkedWindows(opener, Next::ForgetPwd, QString());
}

void openChangePassword(QWidget *opener)
{
    ChangePasswordWindow window(opener);
    window.exec();
}

void openChangeDefaultPassword(QWidget *opener)
{
    openReminder<ChangeDefaultPasswordWindow>(opener);
}

void openActivateAccount(QWidget *opener)
{
    openReminder<ActivateAccountWindow>(opener);
}

} // namespace AccountWindows
