#pragma once

#include "dialogs/messagedialog.h"

// The delete confirmation with Cancel and Delete, answered through sClicked without waiting.
class DeleteMessageBox final : public MessageDialog
{
    Q_OBJECT

public:
    DeleteMessageBox(const QString &text, QWidget *parent);

signals:
    void sClicked(bool ok);
};
