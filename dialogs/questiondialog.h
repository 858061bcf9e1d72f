#pragma once

#include <QDialog>

class QLabel;

// A yes/no question on a white card: accepted for "Yes", rejected for "No" and any other close.
class QuestionDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit QuestionDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setOkIcon();

private:
    QLabel *m_icon = nullptr;
    QLabel *m_label = nullptr;
};
