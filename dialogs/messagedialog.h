#pragma once

#include "widgets/basedialog.h"

class QLabel;
class QPushButton;

// A question in a card: a rich-text message and an accept and another button.
class MessageDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit MessageDialog(QWidget *parent = nullptr);

    void setText(const QString &richText);
    void setButtonTexts(const QString &acceptText, const QString &otherText);

    // Asks modally, centred on the parent; true when accepted. The flags are accepted for the callers' sake.
    static bool askCentered(const QString &text, const QString &acceptText, QWidget *parent, int flags,
                            const QString &objectName, const QString &otherText, int flags2);

private:
    QLabel *m_text = nullptr;
    QPushButton *m_accept = nullptr;
    QPushButton *m_other = nullptr;
};
