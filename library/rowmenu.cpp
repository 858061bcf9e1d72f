#include "rowmenu.h"

#include "widgets/basedialog.h"

#include <QFrame>

namespace RowMenu {

QString styleSheet(bool rules, int fontWeight)
{
    const QString rule = rules ? QStringLiteral("border-bottom: 1px solid #ededed;") : QString();
    return QStringLiteral("QFrame { background: #FFFFFF; }"
                          "QPushButton { border: 0; %1 text-align: left; padding-left: 23px; padding-right: 12px;"
                          " font-size: 14px; font-weight: %2; color: #9C9C9C; background: #FFFFFF; }"
                          "QPushButton:hover { background: #F7F7F7; }"
                          "QPushButton#downloadedMenuDeleteBtn { border-bottom: 0; }")
        .arg(rule)
        .arg(fontWeight);
}

void finish(BaseDialog *menu, bool rules, int fontWeight)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setCaptionHeight(0);
    menu->setCaptionVisible(false);
    menu->contentFrame()->setStyleSheet(styleSheet(rules, fontWeight));
    menu->adjustToContent();
    menu->setBorderRadius(6);
    menu->setFocus();
}

} // namespace RowMenu
