#include "musichomepage.h"

MusicHomePage::MusicHomePage(QWidget *parent)
    : QWidget(parent)
{
}

QString MusicHomePage::currentSearchSource() const
{
    return QString();
}
