/*
 * Shows one of two stacked pages and passes the login button's click on as sLogin. The form
 * supplies the generic texts, and applyShortVideoTexts() overwrites some of them in one edition
 * and does nothing in others. A language change reloads the form's texts, so that overwrite has to
 * run again after it.
 */
#include "requestloginwd.h"

#include "ui_requestloginwd.h"

#include "app/appinfo.h"

#include <QEvent>
#include <QTimer>

namespace {
// The edition's texts come late so the generic ones are what a page built at start-up shows first.
constexpr int kEditionTextDelayMs = 2000;
} // namespace

RequestLoginWd::RequestLoginWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::RequestLoginWdClass>())
{
    m_ui->setupUi(this);
    QTimer::singleShot(kEditionTextDelayMs, this, &RequestLoginWd::applyShortVideoTexts);
    connect(m_ui->loginBtn, &QPushButton::clicked, this, &RequestLoginWd::sLogin);
}

RequestLoginWd::~RequestLoginWd() = default;

void RequestLoginWd::showLoginPage(bool login)
{
    m_ui->stackedWidget->setCurrentWidget(login ? m_ui->loginPage : m_ui->noAccessPage);
}

void RequestLoginWd::setTitle(const QString &title)
{
    m_ui->label->setText(title);
}

void RequestLoginWd::setNoAccessText(const QString &first, const QString &second)
{
    m_ui->label_5->setText(first);
    m_ui->label_6->setText(second);
    // The edition's wording hides this line, so a text set here would otherwise stay invisible.
    m_ui->label_6->show();
}

void RequestLoginWd::applyShortVideoTexts()
{
    if (AppInfo::instance()->appName() != QLatin1String("Ospreyal"))
        return;
    m_ui->label_2->setText(tr("Authorize TikTok to enable in-app search and unlock downloads"));
    m_ui->label_3->setText(tr("of favorites, liked videos, and private content."));
    m_ui->label_5->setText(tr("You can only download your own Favorites."));
    m_ui->label_6->hide();
}

void RequestLoginWd::setMixcloudNoteVisible(bool visible)
{
    m_ui->mixcloudLab->setVisible(visible);
}

void RequestLoginWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    restoreTexts();
}

void RequestLoginWd::restoreTexts()
{
    // The order matters: retranslateUi() puts the form's texts back, the second line is shown
    // again, and the edition then rewrites its labels and may hide that line once more.
    m_ui->retranslateUi(this);
    m_ui->label_6->show();
    applyShortVideoTexts();
}
