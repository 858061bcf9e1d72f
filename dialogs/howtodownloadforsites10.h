#pragma once

#include "widgets/basedialog.h"

#include <QRect>

class QLabel;

// How to download from a supported site, in three steps, with an arrow at the browser's help button.
class HowToDownloadForSites10 final : public BaseDialog
{
    Q_OBJECT

public:
    explicit HowToDownloadForSites10(QWidget *parent = nullptr);

    void setStep1Text(const QString &text);
    void setStep2Text(const QString &text);
    void setStep3Text(const QString &text);
    // The screen rectangle the arrow points at; the dialog opens below it.
    void setAnchorRect(const QRect &rect);
    QString stepText(int step) const;

private:
    QLabel *m_steps[3];
};
