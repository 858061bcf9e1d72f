#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SearchListItemVideoWd;
}

// The "Video" heading above the video qualities of a format list.
class SearchListItemVideoWd final : public QWidget
{
    Q_OBJECT

public:
    explicit SearchListItemVideoWd(QWidget *parent = nullptr);
    ~SearchListItemVideoWd() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::SearchListItemVideoWd> m_ui;
};
