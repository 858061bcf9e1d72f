#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class filterItemBtnClass;
}

// One chip of the site filter panel: selected (accent, with a close mark), available, or unavailable (grey,
// disabled). A press hands on the search address the reply gave for it.
class filterItemBtn final : public QWidget
{
    Q_OBJECT

public:
    enum Status { Selected = 0, Available = 1, Unavailable = 2 };

    explicit filterItemBtn(QWidget *parent = nullptr);
    ~filterItemBtn() override;

    void setText(const QString &text);
    QString text() const;
    void setStatus(int status);
    int status() const { return m_status; }
    void setUrl(const QString &url) { m_url = url; }
    QString url() const { return m_url; }

signals:
    void sClicked(QString url);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyLook(const char *background, const char *label);

    std::unique_ptr<Ui::filterItemBtnClass> m_ui;
    QString m_url;
    int m_status = Available;
    bool m_hover = true;
};
