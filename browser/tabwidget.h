#pragma once

#include <QIcon>
#include <QVector>
#include <QWidget>

class TabHeadBtnContainerWd;

namespace Ui {
class TabWidget;
}

// Stacks one widget per tab under the strip of tab buttons and shows the current one. It never deletes a tab:
// a closed tab goes to the owner through tabWdClosed. GUI thread only.
class TabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;

    int count() const { return m_tabs.size(); }
    QWidget *lastTab() const { return m_tabs.isEmpty() ? nullptr : m_tabs.last(); }
    TabHeadBtnContainerWd *strip() const;

public slots:
    void addNewTab(QWidget *wd);
    void addNewTab(QString title, QWidget *wd);
    void removeTab(int index);
    void setTabTitle(int index, QString title);
    void setTabTitle(QWidget *wd, QString title);
    void setTabIcon(int index, QIcon icon);
    void setTabIcon(QWidget *wd, QIcon icon);
    void setCurrentTab(int index);
    void setCurrentTabWd(QWidget *wd);
    QWidget *currentWidget();
    int getTabWidgetIndex(QWidget *wd);
    QWidget *getTabWidget(int index);
    int getTabAddIndex();

signals:
    void newTab();
    void tabWidgetIsEmpty();
    void currentWidgetChanged(int index);
    void tabWdClosed(QWidget *);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutTabs();
    QRect tabRect() const;
    void showOnly(int index);

    Ui::TabWidget *m_ui;
    QVector<QWidget *> m_tabs;
    int m_currentIndex = -1;
    int m_addedCount = 0;
};
