#include "pasteurldialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

int g_openDialogs = 0;

} // namespace

PasteUrlDialog::PasteUrlDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_urlEdit(new QPlainTextEdit(contentFrame()))
{
    ++g_openDialogs;
    setObjectName(QStringLiteral("PasteUrlDialog"));
    setWindowTitle(tr("Paste URL"));
    setCaptionText(tr("Paste URL"));
    setDraggable(true);
    setDialogKeysEnabled(true);
    auto *layout = new QVBoxLayout(contentFrame());
    layout->setContentsMargins(24, 12, 24, 20);
    m_urlEdit->setPlaceholderText(tr("Paste one or more links here"));
    m_urlEdit->setMinimumSize(480, 120);
    layout->addWidget(m_urlEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, contentFrame());
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    contentFrame()->adjustSize();
    adjustToContent();
}

PasteUrlDialog::~PasteUrlDialog()
{
    --g_openDialogs;
}

bool PasteUrlDialog::isOpen()
{
    return g_openDialogs > 0;
}

void PasteUrlDialog::setUrlText(const QString &text)
{
    m_urlEdit->setPlainText(text);
}

QString PasteUrlDialog::urlText() const
{
    return m_urlEdit->toPlainText();
}
