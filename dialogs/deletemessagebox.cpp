#include "deletemessagebox.h"

DeleteMessageBox::DeleteMessageBox(const QString &text, QWidget *parent)
    : MessageDialog(parent)
{
    setObjectName(QStringLiteral("DeleteMessageBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setText(text.toHtmlEscaped());
    setButtonTexts(tr("Delete"), tr("Cancel"));
    connect(this, &QDialog::accepted, this, [this] { emit sClicked(true); });
    connect(this, &QDialog::rejected, this, [this] { emit sClicked(false); });
}
