#pragma once

#include <QComboBox>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

// What the kit's drop-downs share: a face showing only the current text, a hidden leading icon label and a trailing
// arrow label over it, and a frameless pop-up list. The wheel never changes the item; it goes on to the page.
class DropdownBase : public QComboBox
{
    Q_OBJECT
public:
    void setIconPixmap(const QPixmap &pixmap);
    virtual void setArrowPixmap(const QPixmap &pixmap);
    bool isOpen() const { return m_open; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *arrowLabel() const { return m_arrowLabel; }

    void hidePopup() override;

public slots:
    // Puts the class's default block, made for the current height, and the rule that opens a list rather than a
    // menu in front of the text, unless it holds them already.
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    explicit DropdownBase(QWidget *parent);
    // The default style block with "%1" for the gap between face and list; empty for a drop-down without one.
    virtual QString defaultStyleBlock() const = 0;
    // Margins and label sizes for the height unit; resized is false at construction.
    virtual void placeParts(bool resized) = 0;
    // Derived constructors call this once their parts are in place.
    void finishConstruction(const QPixmap &closedArrow, const QPixmap &openArrow);

    // The margins and icon square of the drop-downs whose parts follow the height; the arrow label is scaled.
    void placeScaledParts(bool resized, const QSize &arrowSize);
    int heightUnit() const { return m_heightUnit; }
    QHBoxLayout *partsLayout() const { return m_layout; }

    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    QPixmap m_closedArrow;
    QPixmap m_openArrow;

private:
    // The sheet with the list rule and the class's default block for the current height in front, unless it holds
    // them already.
    QString withDefaultBlock(const QString &styleSheet) const;

    int m_heightUnit = 30;
    QHBoxLayout *m_layout;
    QLabel *m_iconLabel;
    QLabel *m_arrowLabel;
    bool m_open = false;
};
