#pragma once

#include <QPixmap>
#include <QPushButton>

class QLabel;

// What the navigation entries share: a checkable, auto-exclusive push button with an icon, a title, a number badge
// and a tail mark as child labels placed by geometry.
class MenuButtonBase : public QPushButton
{
    Q_OBJECT
public:
    void setTitle(const QString &title);
    void setTailPixmap(const QPixmap &pixmap);
    void setNumberGeometry(const QRect &rect);

    QLabel *head() const { return m_head; }
    QLabel *title() const { return m_title; }
    QLabel *number() const { return m_number; }
    QLabel *tail() const { return m_tail; }

public slots:
    virtual void onToggled(bool checked);

protected:
    explicit MenuButtonBase(QWidget *parent);
    // Called by the derived constructor once its form has made the labels.
    void adoptParts(QLabel *head, QLabel *title, QLabel *number, QLabel *tail);
    // Stores both icons and places the head as a square of the given side.
    void takeIcons(const QPixmap &unchecked, const QPixmap &checked, int side);
    void showNumber(unsigned number);

    QPixmap m_unchecked;
    QPixmap m_checked;

private:
    QLabel *m_head = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_tail = nullptr;
};
