#pragma once

#include <QPixmap>
#include <QPushButton>

// Push button with four icons: normal, checked, hover and checked-hover. The setters only store; the icon changes
// at the next toggle, enter or leave.
class StdIconHoverButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StdIconHoverButton(QWidget *parent = nullptr);

    void setNormalPixmap(const QPixmap &pixmap);
    void setCheckedPixmap(const QPixmap &pixmap);
    void setHoverPixmap(const QPixmap &pixmap);
    void setCheckedHoverPixmap(const QPixmap &pixmap);

public slots:
    void onToggled(bool toggled);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool showsChecked() const { return isCheckable() && isChecked(); }
    void showHoverIcon();

    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_checkedHover;
};
