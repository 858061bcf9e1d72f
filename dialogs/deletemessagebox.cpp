/*
 * Shows a question over the main window and reports the answer both as the dialog result and as a
 * signal. The buttons only accept or reject; the handler of finished then emits sClicked and
 * schedules the deletion, so a box must be created with new.
 */
#include "deletemessagebox.h"

#include "ui_deletemessagebox.h"
#include "widgets/customshadoweffect.h"
#include "widgets/mainwindowcard.h"

#include <QPointer>

DeleteMessageBox::DeleteMessageBox(const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DeleteMessageBox)
{
    m_ui->setupUi(this);
    m_ui->title->setText(text);
    applyCardShadow(m_ui->frame);
    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    setModal(true);
    coverMainWindow(this);
    // Every ending answers, so an opener waiting for sClicked is never left waiting.
    connect(this, &QDialog::finished, this, [this](int result) {
        emit sClicked(result == QDialog::Accepted);
        deleteLater();
    });
}

DeleteMessageBox::~DeleteMessageBox()
{
    delete m_ui;
}

bool DeleteMessageBox::ask(const QString &text, QWidget *parent)
{
    QPointer<DeleteMessageBox> box = new DeleteMessageBox(text, parent);
    centreOnMainWindow(box);
    // The box is not used after exec, since its deletion is already scheduled.
    return box->exec() == QDialog::Accepted;
}
