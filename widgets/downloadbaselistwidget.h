#pragma once

#include <QListWidget>

class CustomScrollBar;

// List widget of the paged lists: a wheel step or a held handle at an end of the bar becomes sScrollBarMax or
// sScrollBarMin. Both repeat while the condition lasts; owners must treat a repeat as a no-op.
class DownloadBaseListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit DownloadBaseListWidget(QWidget *parent = nullptr);

    bool isSliderMoving() const;
    CustomScrollBar *scrollBar() const { return m_scrollBar; }

signals:
    void sScrollBarMax();
    void sScrollBarMin();
    void sValueChanged(int value);
    void sWheelPosChange(QPoint point);

public slots:
    void onScrollSliderMoving();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void reportNotchesPastTheEnd(int delta, int before, bool reported);

    CustomScrollBar *m_scrollBar;
};
