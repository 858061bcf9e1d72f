#pragma once

#include <QWidget>

#include <functional>

// Stands in a form for a page that answers no outside signal: the page is made the first time the holder is shown,
// so a page nobody opens costs nothing at start.
class PageHolder final : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    explicit PageHolder(QWidget *parent = nullptr);

    void setFactory(Factory factory);
    // Null until built.
    QWidget *page() const { return m_page; }
    void setVisible(bool visible) override;

private:
    void build();

    Factory m_factory;
    QWidget *m_page = nullptr;
};
