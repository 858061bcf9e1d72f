#pragma once

#include <QString>

class QWidget;

// Where the program opens the account windows: each runs modally over its opener and is gone when the call
// returns. The log-in, sign-up and forgotten-password windows hand over to each other through their links.
namespace AccountWindows {

// The log-in window (only while nobody is logged in), with the e-mail to pre-fill when there is one.
void openLogin(QWidget *opener, const QString &email = QString());
// The forgotten-password window, also asked for by the maker's web pages.
void openForgetPwd(QWidget *opener);
void openChangePassword(QWidget *opener);
// The reminder to replace a default password; a reminder while one is open is dropped.
void openChangeDefaultPassword(QWidget *opener);
// The reminder to set a password on an account that has none; likewise one at a time.
void openActivateAccount(QWidget *opener);

} // namespace AccountWindows
