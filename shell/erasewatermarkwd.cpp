/*
 * Builds the page from its form and frees the form object with it.
 */
#include "erasewatermarkwd.h"

#include "ui_erasewatermarkwd.h"

EraseWatermarkWd::EraseWatermarkWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::EraseWatermarkWdClass)
{
    m_ui->setupUi(this);
}

EraseWatermarkWd::~EraseWatermarkWd()
{
    delete m_ui;
}
