#pragma once

#include <QFrame>

#include <memory>

class QLabel;

namespace Ui {
class FilterList;
}

// The pop-up list that narrows a keyword search by length (all, under 4, 4 to 20, over 20 minutes) and by
// upload date (all, this week, this month, this year). A choice marks itself, hands on both indices, sends one
// analytics event and hides the list.
class FilterList final : public QFrame
{
    Q_OBJECT

public:
    explicit FilterList(QWidget *parent = nullptr);
    ~FilterList() override;

    void setDurIndex(int index);
    void setDateIndex(int index);
    int durIndex() const { return m_durIndex; }
    int dateIndex() const { return m_dateIndex; }
    // Only a shown list with a choice narrows a search.
    bool isFilterActive() const;

signals:
    void sUseDurationAndDate(int durIndex, int dateIndex);
    void sSearchTitleLeave();

public slots:
    void onDurAllBtnClicked();
    void onDurUnder4BtnClicked();
    void onDur4to20BtnClicked();
    void onDurOver20BtnClicked();
    void onDateAllBtnClicked();
    void onDateWeekBtnClicked();
    void onDateMonthBtnClicked();
    void onDateYearBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        QLabel *check;
        QLabel *text;
    };
    void choose(bool duration, int index, const char *analyticsValue);
    static void restyle(const QList<Row> &rows, int index);

    std::unique_ptr<Ui::FilterList> m_ui;
    QList<Row> m_durRows;
    QList<Row> m_dateRows;
    int m_durIndex = 0;
    int m_dateIndex = 0;
    bool m_pointerInside = false;
};
