#pragma once

#include <QDialog>

namespace Ui {
class HowToDownload10;
}

// The guide to searching and downloading in three illustrated columns, laid over the main window's content with a
// dimming layer; its help link asks the owner to open the help centre.
class HowToDownload10 final : public QDialog
{
    Q_OBJECT

public:
    explicit HowToDownload10(QWidget *parent = nullptr);
    ~HowToDownload10() override;

    void setHelpLinkText(const QString &text);
    void setStep1Text(const QString &text);
    void setStep2Text(const QString &text);
    void setStep3Text(const QString &text);

signals:
    void sOpenHelpCenter();

public slots:
    void onGotItClicked();
    void onCloseClicked();
    void onHelpClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The first two steps read differently in some editions.
    void applyEditionTexts();

    Ui::HowToDownload10 *m_ui;
};
