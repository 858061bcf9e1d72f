#include "vimeopwddialog.h"

#include "ui_vimeopwddialog.h"

VimeoPwdDialog::VimeoPwdDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::VimeoPwdDialog)
{
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(365);
    m_ui->setupUi(contentFrame());
    // The cross and the spinner lie over the form's rows, outside its layouts.
    m_ui->closeBtn->raise();
    m_ui->spinner->raise();
    adjustToContent();
    setBorderRadius(16);
    // The form holds the design text of a refused password; the opener shows it when the token request is refused.
    m_ui->msgLabel->clear();
    m_ui->spinner->hide();
    m_ui->spinner->start();
    m_ui->spinner->setMaxDotSize(6);
    m_ui->spinner->setMinDotSize(1);
    setWindowTitle(tr("Vimeo Password"));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onOkClicked);
    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, &VimeoPwdDialog::onLineEditChanged);
    onLineEditChanged(QString());
}

VimeoPwdDialog::~VimeoPwdDialog()
{
    delete m_ui;
}

void VimeoPwdDialog::onLineEditChanged(const QString &)
{
    const QString colour = m_ui->lineEdit->text().isEmpty() ? QStringLiteral("#8B8B8B") : QStringLiteral("#000000");
    m_ui->lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{padding: 0 0 0 21px;border: 1px solid #9C9C9C;border-radius: "
                       "8px;font-size: 16px;color: %1;}")
            .arg(colour));
}

void VimeoPwdDialog::setBusy(bool busy)
{
    m_ui->okBtn->setEnabled(!busy);
    m_ui->lineEdit->setEnabled(!busy);
    m_ui->spinner->setVisible(busy);
}

void VimeoPwdDialog::onOkClicked()
{
    setBusy(true);
    m_ui->msgLabel->clear();
    const QString entry = m_ui->lineEdit->text().trimmed();
    if (entry.isEmpty()) {
        m_ui->msgLabel->setText(tr("Please enter a password."));
        setBusy(false);
        return;
    }
    m_password = entry;
    // The busy look ends with the dialog: the opener takes the password from here.
    setBusy(false);
    accept();
}

void VimeoPwdDialog::onCloseClicked()
{
    close();
}
