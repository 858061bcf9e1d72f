/*
 * Declares a tab button whose signals carry no argument, so a listener serving several buttons
 * tells them apart by the sender. The title as set is kept apart from the label's text, which is
 * shortened and translated.
 */
#pragma once

#include "app/languagenotify.h"

#include <QIcon>
#include <QWidget>

namespace Ui {
class TabHeaderBtnWd;
}

// One tab button of the browse page's strip: icon, title and close button.
class TabHeaderBtnWd : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit TabHeaderBtnWd(QWidget *parent = nullptr);
    ~TabHeaderBtnWd() override;

    QString title() const { return m_title; }
    QString shownTitle() const;
    bool iconShown() const;
    QRect closeButtonGeometry() const;
    void onLanguageChanged() override;

public slots:
    void setTitle(QString title);
    void setIcon(QIcon icon);

signals:
    void hover();
    void leave();
    // Hides QWidget::close(): calling close() on a TabHeaderBtnWd emits this signal and does not
    // close the widget.
    void close();
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Ui::TabHeaderBtnWd *m_ui;
    QString m_title;
    bool m_pressed = false;
};
