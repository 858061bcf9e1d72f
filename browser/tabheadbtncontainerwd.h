#pragma once

#include "app/languagenotify.h"

#include <QIcon>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class TabHeaderBtnWd;

namespace Ui {
class TabHeadBtnContainerWd;
}

// The strip of tab buttons above the browse page's tabs, with the add-tab button. It decides which tab is
// current and tells the container.
class TabHeadBtnContainerWd : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit TabHeadBtnContainerWd(QWidget *parent = nullptr);
    ~TabHeadBtnContainerWd() override;

    int count() const { return m_buttons.size(); }
    int currentIndex() const { return m_currentIndex; }
    TabHeaderBtnWd *tabButton(int index) const;
    QPushButton *addButton() const;
    // A quiet line at the strip's right end for a few seconds (a refused pop-up, the tab limit).
    void showNote(const QString &text);
    QLabel *noteLabel() const;
    void onLanguageChanged() override;

public slots:
    void setCurrentIndex(int index, bool sendSinal);
    void setCurrentIndex(int index);
    int addNewTab(QString title);
    int removeTab(int index);
    void currentHover(int index);
    void setTabTitle(int index, QString title);
    void setTabIcon(int index, QIcon icon);
    void onTabBtnHover();
    void onTabBtnLeave();
    void onTabBtnClose();
    void onTabBtnClicked();

signals:
    void currentIndexChanged(int index);
    void removeTabWd(int index);
    void newTab();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int senderIndex() const;
    void layoutButtons();
    void drawTabShape(QPainter &painter, TabHeaderBtnWd *button, const QColor &colour) const;
    void placeNote();

    Ui::TabHeadBtnContainerWd *m_ui;
    int m_currentIndex = -1;
    int m_hoverIndex = -1;
    QVector<TabHeaderBtnWd *> m_buttons;
    QTimer *m_noteTimer;
};
