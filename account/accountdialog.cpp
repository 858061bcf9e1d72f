/*
 * Builds the shared behaviour of the account forms around a content frame that a subclass fills
 * first and then hands to finishForm, which sizes the dialog and adds the close button and the
 * hidden busy overlay. Field watchers run a subclass's checks on focus out and its submit on
 * Enter. From there showLoading covers the form, and the request's signals lead to an error line
 * through reportFailures or to a toast and a delayed close through succeed. The toast times are
 * shared by the whole process, while the recorded field connections belong to one dialog.
 */
#include "accountdialog.h"

#include "accountrequest.h"

#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/loadingwd.h"
#include "widgets/stdiconhoverbutton.h"
#include "widgets/stdlineedit.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Milliseconds, kept as plain variables because setToastTime changes them for the dialogs that
// succeed afterwards; succeed picks one of the two.
int g_longToastMs = 2500;
int g_shortToastMs = 800;

// The look of every account form: fields, error lines, titles, the accent button and the links.
const char kFormStyle[] = R"(
QFrame#baseMainFrame { background: #FAFAFA; }
QLineEdit { padding: 0 15px; background: #FFFFFF; border: 1px solid #E5E3E1; border-radius: 4px; font-size: 14px;
            color: #5C5C5C; }
QLineEdit:read-only { background: #F5F5F7; border: 1px solid #E1E1E1; color: #9C9C9C; }
QLineEdit:focus, QComboBox:focus { border: 1px solid rgba(28, 141, 252, 1); }
QLabel[accountRole="title"] { font-size: 20px; font-weight: 500; color: #101417; background: transparent; }
QLabel[accountRole="subtitle"] { font-size: 16px; color: #5C5C5C; }
QLabel[accountRole="note"], QLabel[accountRole="caption"] { font-size: 14px; color: #5C5C5C; }
QLabel[accountRole="terms"] { font-size: 12px; color: #9C9C9C; }
QLabel[accountRole="error"] { padding-left: 8px; font-size: 12px; color: #FF0000; }
StdLabel[accountRole="remember"] { border: 0; font-size: 14px; color: #9C9C9C; }
StdLabel[accountRole="remember"]:hover { color: rgba(28, 141, 252, 1); }
QPushButton[accountRole="primary"] { border: 0; background: rgba(28, 141, 252, 1); border-radius: 4px; font-size: 16px;
                                     color: white; }
QPushButton[accountRole="primary"]:hover { background: rgba(28, 141, 252, 0.7); }
QPushButton[accountRole="link"] { border: 0; background: transparent; font-size: 14px; color: #4F4F4F; }
QPushButton[accountRole="link"]:hover { color: rgba(28, 141, 252, 1); }
QPushButton#closeBtn { image: url(:/image/x.png); border: 0; padding: 0; background: transparent; }
)";

// Measured from the frame's right edge to the button's left edge, so it includes the button's own
// width: in a 400 wide frame the button starts at 368 and ends at 380, which leaves 20 on the
// right, the same as kCloseTop.
const int kCloseInset = 32;
const int kCloseTop = 20;
const int kCloseSize = 12;

} // namespace

AccountDialog::AccountDialog(QWidget *parent, bool toolWindow)
    : BaseDialog(parent, true)
{
    // Qt::Tool is added to the flags BaseDialog has already set; passing it alone would replace
    // them.
    if (toolWindow)
        setWindowFlags(windowFlags() | Qt::Tool);
}

QString AccountDialog::networkErrorText()
{
    return QStringLiteral("Network error. Please try again.");
}

QString AccountDialog::unconfirmedText()
{
    return tr("No answer came from the server, but the change may have been made. Please check your account "
              "before trying again.");
}

QString AccountDialog::passwordProblem(const QString &typed)
{
    if (typed.isEmpty())
        return QStringLiteral("Please enter your password.");
    // Both limits pass: 6 and 18 characters are accepted, 5 and 19 are not. The text is not
    // trimmed, so spaces count, and QString::size counts UTF-16 units, so a character outside the
    // basic plane counts as two.
    if (typed.size() < 6 || typed.size() > 18)
        return QStringLiteral("Password must be 6-18 characters.");
    return {};
}

// Returns at once; the answer arrives through the signals of `request`, which the caller must have
// connected before. A further check on the same request replaces the one under way, so only the
// latest address is answered.
void AccountDialog::checkEmail(AccountRequest *request, const QString &email, const QString &action)
{
    const AppUrl *urls = AppUrl::instance();
    request->submit(urls->checkEmail(), { { QStringLiteral("email"), email },
                                          { QStringLiteral("site"), urls->argSite() },
                                          { QStringLiteral("action"), action } });
}

void AccountDialog::showRefusal(QLabel *label, const QString &code, const QString &message)
{
    // An empty result is taken to mean that there is no local text for this code.
    const QString local = User::instance()->errorMessage(code);
    showError(label, local.isEmpty() ? message : local);
}

void AccountDialog::setToastTime(int longMs, int shortMs)
{
    g_longToastMs = longMs;
    g_shortToastMs = shortMs;
}

// Call it once, after the fields exist: the size is taken from the finished content, and the loop
// over the line edits reaches only those already in the frame. Until it has run, m_loading is
// null, so showLoading, hideLoading, isLoading and succeed must not be called.
void AccountDialog::finishForm(const QString &captionText)
{
    // Appended, so that rules already on the frame stay in force; where two rules are equally
    // specific, the later one here wins.
    contentFrame()->setStyleSheet(contentFrame()->styleSheet() + QLatin1String(kFormStyle));
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(70);
    adjustToContent();
    setCaptionText(captionText);
    setWindowTitle(captionText);
    setBorderRadius(16);
    m_closeBtn = new QPushButton(contentFrame());
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(kCloseSize, kCloseSize);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    // Placed only after adjustToContent, since the position depends on the frame's width;
    // resizeEvent repeats this for later sizes.
    m_closeBtn->move(contentFrame()->width() - kCloseInset, kCloseTop);
    m_closeBtn->raise();
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit *field : contentFrame()->findChildren<QLineEdit *>())
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_loading = new LoadingWd(this);
    m_loading->hide();
}

// The eye is a child of the field and goes with it. Its place is computed once from the current
// width and does not follow a later resize, so the field needs its final width before the call.
StdIconHoverButton *AccountDialog::addEyeButton(QLineEdit *field, const QString &objectName)
{
    auto *eye = new StdIconHoverButton(field);
    eye->setObjectName(objectName);
    // In a field 320 wide the eye covers 283 to 303, which leaves 17 free at the right edge.
    eye->setGeometry(field->width() - 37, 11, 20, 20);
    eye->setIconSize(QSize(20, 20));
    eye->setCheckable(true);
    eye->setFocusPolicy(Qt::NoFocus);
    eye->setCursor(Qt::PointingHandCursor);
    eye->setStyleSheet(QStringLiteral("border: 0; background: transparent;"));
    eye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    eye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    eye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    eye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
    eye->setIcon(QIcon(QStringLiteral(":/image/pwd_normal@2x.png")));
    // Keeps typed text from running under the eye.
    field->setTextMargins(0, 0, 28, 0);
    connect(eye, &QPushButton::toggled, field,
            [field](bool shown) { field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    return eye;
}

// Call it once per field. Both call-backs may use the window's members, which is why their
// connections are recorded for unwatchFields.
void AccountDialog::watchField(StdLineedit *field, QLabel *error, const std::function<void()> &focusOut,
                               const std::function<void()> &enter)
{
    // Not recorded with the other two: it touches only the label, and Qt drops the connection when
    // the label is destroyed.
    connect(field, &StdLineedit::sStdLineeditFocusIn, error, &QLabel::clear);
    m_fieldWatches << connect(field, &StdLineedit::sStdLineeditFocusOut, this, focusOut)
                   << connect(field, &StdLineedit::sEnter, this, enter);
}

void AccountDialog::unwatchFields()
{
    for (const QMetaObject::Connection &watch : qAsConst(m_fieldWatches))
        disconnect(watch);
    m_fieldWatches.clear();
}

void AccountDialog::watchPasswordField(StdLineedit *field, QLabel *error, const std::function<void()> &enter)
{
    // The result of the check is ignored here, because leaving a field only shows the problem;
    // submitting has to check again.
    watchField(field, error, [field, error] { checkPassword(field, error); }, enter);
}

// Hides the overlay before writing the line, so that the form can be used again. `label` is
// captured as a bare pointer and has to live as long as the dialog can receive these signals.
void AccountDialog::reportFailures(AccountRequest *request, QLabel *label)
{
    const auto fail = [this, label](const QString &message) {
        hideLoading();
        showError(label, message);
    };
    // The refusal code is dropped and the backend's message shown as it came; showRefusal is the
    // variant that prefers a local text.
    connect(request, &AccountRequest::sRefused, this, [fail](const QString &, const QString &message) { fail(message); });
    connect(request, &AccountRequest::sFailed, this, [fail] { fail(networkErrorText()); });
    connect(request, &AccountRequest::sUnconfirmed, this, [fail] { fail(unconfirmedText()); });
}

void AccountDialog::changeEvent(QEvent *event)
{
    // A language change is handled by retranslate alone and is not passed on to BaseDialog.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        BaseDialog::changeEvent(event);
}

void AccountDialog::showLoading()
{
    // Taken afresh at each call, so the overlay fits a frame that has been resized since the last
    // request.
    m_loading->setGeometry(contentFrame()->geometry());
    m_loading->show();
    m_loading->raise();
}

void AccountDialog::hideLoading()
{
    m_loading->hide();
}

bool AccountDialog::isLoading() const
{
    return m_loading->isVisible();
}

void AccountDialog::showError(QLabel *label, const QString &text)
{
    label->setText(text);
    label->show();
}

// Writes only on failure. A passing field keeps whatever its error line already says, so callers
// that check again clear the line first.
bool AccountDialog::checkPassword(QLineEdit *field, QLabel *error)
{
    const QString problem = passwordProblem(field->text());
    if (problem.isEmpty())
        return true;
    showError(error, problem);
    return false;
}

// The window is still open when this returns, because closing waits for the event loop even with a
// delay of 0. A hidden window gets no toast and that 0 delay. Since `this` is the timer's context,
// nothing fires once the dialog has been destroyed.
void AccountDialog::succeed(const QString &message, bool longToast)
{
    hideLoading();
    const int toastMs = longToast ? g_longToastMs : g_shortToastMs;
    if (isVisible())
        AutoCloseMessageBox::showMessage(message, geometry(), this, 0, toastMs, false, false);
    QTimer::singleShot(isVisible() ? toastMs : 0, this, &QWidget::close);
}

void AccountDialog::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    // A resize can arrive before finishForm has created the button.
    if (m_closeBtn)
        m_closeBtn->move(contentFrame()->width() - kCloseInset, kCloseTop);
}
