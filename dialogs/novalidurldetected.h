#pragma once

#include <QDialog>

// A borderless picture saying that the offered text holds no valid link; it closes when it loses the focus.
class NoValidUrlDetected final : public QDialog
{
    Q_OBJECT

public:
    explicit NoValidUrlDetected(QWidget *parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
