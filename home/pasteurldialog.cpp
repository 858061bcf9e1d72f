#include "pasteurldialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

int g_openDialogs = 0;

} // namespace

PasteUrlDialog::PasteUrlDialog(QWidget *parent)
    : QDialog(parent)
    , m_urlEdit(new QPlainTextEdit(this))
{
    ++g_openDialogs;
    setObjectName(QStringLiteral("PasteUrlDialog"));
    setWindowTitle(tr("Paste URL"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(new QLabel(tr("Paste URL"), this));
    m_urlEdit->setPlaceholderText(tr("Paste one or more links here"));
    m_urlEdit->setMinimumSize(480, 120);
    layout->addWidget(m_urlEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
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
