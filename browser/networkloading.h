#pragma once

#include <QWidget>

class RingsProgressbar;

// A white loading panel with a percentage ring in the middle.
class NetworkLoading : public QWidget
{
    Q_OBJECT

public:
    explicit NetworkLoading(QWidget *parent = nullptr);

    RingsProgressbar *ring() const { return m_ring; }
    void setPercent(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RingsProgressbar *m_ring;
};
