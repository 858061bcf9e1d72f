#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class parse_url_guidClass;
}

// The paste-guide card: a press raises the "showParsePage" message inside the program. Nothing selects the
// stack pages that hold it, so it is never seen.
class ParseUrlGuid final : public QWidget
{
    Q_OBJECT

public:
    explicit ParseUrlGuid(QWidget *parent = nullptr);
    ~ParseUrlGuid() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<Ui::parse_url_guidClass> m_ui;
};
