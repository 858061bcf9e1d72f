#pragma once

#include <QFrame>

namespace Ui {
class LoadingWd;
}
class StdLoading;

// Busy overlay: a faint dark veil over its own area with a spinner in the middle. The owner places, shows and
// hides it; the spinner turns only while the overlay is shown.
class LoadingWd : public QFrame
{
    Q_OBJECT
public:
    explicit LoadingWd(QWidget *parent = nullptr);
    ~LoadingWd() override;

    StdLoading *spinner() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::LoadingWd *m_ui;
};
