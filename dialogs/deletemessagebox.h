#pragma once

#include <QDialog>

namespace Ui {
class DeleteMessageBox;
}

// The confirmation before a whole list is emptied: a transparent modal window laid exactly over the main window
// with a small card holding the question, "Delete" and "Cancel". It answers by its result and by sClicked, once
// for every way it closes, Escape included, and frees itself afterwards.
class DeleteMessageBox final : public QDialog
{
    Q_OBJECT

public:
    DeleteMessageBox(const QString &text, QWidget *parent);
    ~DeleteMessageBox() override;

    // Blocks until answered; true only for "Delete".
    static bool ask(const QString &text, QWidget *parent);

signals:
    void sClicked(bool ok);

private:
    Ui::DeleteMessageBox *m_ui;
};
