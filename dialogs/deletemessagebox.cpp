#include "deletemessagebox.h"

#include "widgets/customshadoweffect.h"
#include "widgets/mainwindowhook.h"
#include "widgets/basedialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

DeleteMessageBox::DeleteMessageBox(const QString &text, QWidget *parent)
    : QDialog(parent)
{
    buildForm(text);
    setModal(true);
    if (g_mainWindow) {
        move(g_mainWindow->pos());
        setFixedSize(g_mainWindow->size());
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Every ending answers, so an opener waiting for sClicked is never left waiting.
    connect(this, &QDialog::finished, this, [this](int result) {
        emit sClicked(result == QDialog::Accepted);
        deleteLater();
    });
}

void DeleteMessageBox::buildForm(const QString &text)
{
    setObjectName(QStringLiteral("DeleteMessageBox"));
    setWindowTitle(tr("DeleteMessageBox"));
    resize(378, 144);
    setStyleSheet(QStringLiteral("QFrame { background: rgba(255,255,255,1); border: 1px solid rgba(0, 0, 0, 0.05); "
                                 "border-radius: 5px; }"
                                 "QLabel#title { border: 0; font-size: 16px; color: rgba(0,0,0,1); }"
                                 "QPushButton#cancelBtn { border: 1px solid #EFEFEF; border-radius: 4px; font-size: "
                                 "14px; font-weight: 460; color: #9C9C9C; background: #FFFFFF; }"
                                 "QPushButton#cancelBtn:hover { color: rgba(156, 156, 156, 0.7); }"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedSize(360, 126);
    frame->setFrameShape(QFrame::NoFrame);
    layout->addWidget(frame);

    auto *title = new QLabel(text, frame);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(5, 5, 350, 61);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    auto *deleteBtn = new QPushButton(tr("Delete"), frame);
    deleteBtn->setObjectName(QStringLiteral("deleteMsgBox_deleteBtn"));
    deleteBtn->setGeometry(45, 70, 116, 32);
    auto *cancelBtn = new QPushButton(tr("Cancel"), frame);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setGeometry(200, 70, 116, 32);
    for (QPushButton *button : { deleteBtn, cancelBtn })
        button->setCursor(Qt::PointingHandCursor);
    applyCardShadow(frame);
    frame->setStyleSheet(frame->styleSheet()
                         + QStringLiteral("QPushButton#deleteMsgBox_deleteBtn { background: rgba(28, 141, 252, 1); "
                                          "border: 0; border-radius: 4px; font-size: 14px; font-weight: 460; color: "
                                          "white; }"
                                          "QPushButton#deleteMsgBox_deleteBtn:hover { background: rgba(28, 141, 252, "
                                          "0.7); }"));
    connect(deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool DeleteMessageBox::ask(const QString &text, QWidget *parent)
{
    QPointer<DeleteMessageBox> box = new DeleteMessageBox(text, parent);
    if (g_mainWindow) {
        const QRect main = g_mainWindow->geometry();
        box->move(main.left() + (main.width() - box->width()) / 2, main.top() + (main.height() - box->height()) / 2);
    }
    return box->exec() == QDialog::Accepted;
}
