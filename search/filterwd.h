#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class filterItemBtn;
class QJsonObject;

namespace Ui {
class filterWdClass;
}

// The pop-up panel of the video site's own filters on a YouTube result page: eleven fixed chips in three columns
// (Features, Upload Date, Duration) whose state and address come from the "fit" list of the site's reply. A chip
// hides the panel and repeats the keyword search through its address.
class filterWd final : public QWidget
{
    Q_OBJECT

public:
    explicit filterWd(QWidget *parent = nullptr);
    ~filterWd() override;

    void setFilterData(const QString &reply);
    QList<filterItemBtn *> chips() const { return m_chips; }

public slots:
    void onFilterClicked(QString strFilter);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyFilterItem(const QJsonObject &item);

    std::unique_ptr<Ui::filterWdClass> m_ui;
    QList<filterItemBtn *> m_chips;
};
