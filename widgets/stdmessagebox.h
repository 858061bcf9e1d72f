#pragma once

#include "basedialog.h"

#include <memory>

namespace Ui {
class StdMessageBox;
}

// The yes/no question box: an icon, a message, an accept and a reject button and a close cross; draggable from
// anywhere, application-modal.
class StdMessageBox final : public BaseDialog
{
    Q_OBJECT

public:
    explicit StdMessageBox(QWidget *parent = nullptr);
    ~StdMessageBox() override;

    void setText(const QString &text);
    void setOkText(const QString &text);
    void setCancelText(const QString &text);
    // A notice rather than a question: the accept button alone.
    void setCancelVisible(bool visible);

    // Asks modally; true when the user accepted. Empty button texts keep "Delete" and "Cancel".
    static bool ask(const QString &message, const QString &okText, const QString &cancelText,
                    QWidget *parent = nullptr);

private:
    std::unique_ptr<Ui::StdMessageBox> m_ui;
};
