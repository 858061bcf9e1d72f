#include "rowmenu.h"

#include "widgets/basedialog.h"

#include <QFrame>
#include <QKeyEvent>

namespace {

// Closes the watched menu on Escape; its entries take no focus, so the menu gets the keys.
class EscapeCloses final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        static_cast<QWidget *>(watched)->close();
        return true;
    }
};

} // namespace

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
    // The dialog base ignores Escape (its windows close through their buttons); a menu closes on it.
    menu->installEventFilter(new EscapeCloses(menu));
    menu->setFocus();
}

} // namespace RowMenu
