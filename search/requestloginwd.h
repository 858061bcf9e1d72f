#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class RequestLoginWdClass;
}

// What a result page shows instead of results when the site wants a signed-in user: a sign-in page with "Login",
// or a page saying the uploader must grant access. It only reports the click; the page starts the sign-in.
class RequestLoginWd final : public QWidget
{
    Q_OBJECT

public:
    explicit RequestLoginWd(QWidget *parent = nullptr);
    ~RequestLoginWd() override;

    void showLoginPage(bool login);
    void setTitle(const QString &title);
    void setNoAccessText(const QString &first, const QString &second);
    // The short-video edition asks for an authorisation of its one site instead.
    void applyShortVideoTexts();
    // Back to the form's texts in the edition's wording, after a page set its own.
    void restoreTexts();
    void setMixcloudNoteVisible(bool visible);

signals:
    void sLogin();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::RequestLoginWdClass> m_ui;
};
