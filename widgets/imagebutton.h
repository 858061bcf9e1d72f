#pragma once

#include <QWidget>

namespace Ui {
class image_buttonClass;
}

// A picture and a text side by side, used as a tab: normal, hover and checked pictures and text colours. It does
// not check itself; the owner calls setChecked on sClicked.
class ImageButton : public QWidget
{
    Q_OBJECT
public:
    explicit ImageButton(QWidget *parent = nullptr);
    ~ImageButton() override;

    void setPixmaps(const QString &normal, const QString &hover, const QString &checked);
    void setText(const QString &text);
    void setTextColors(const QString &normal, const QString &hover, const QString &checked);
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }

signals:
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showLook(const QString &picture, const QString &styleSheet);

    Ui::image_buttonClass *m_ui;
    QString m_normalPicture;
    QString m_hoverPicture;
    QString m_checkedPicture;
    bool m_checked = false;
    QString m_uncheckedStyle;
    QString m_checkedStyle;
};
