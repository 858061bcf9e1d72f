#pragma once

#include <QWidget>

namespace Ui {
class EraseWatermarkWdClass;
}

// An empty page of the main area, kept for the Erase Watermark entry, which is never shown.
class EraseWatermarkWd final : public QWidget
{
    Q_OBJECT

public:
    explicit EraseWatermarkWd(QWidget *parent = nullptr);
    ~EraseWatermarkWd() override;

private:
    Ui::EraseWatermarkWdClass *m_ui;
};
