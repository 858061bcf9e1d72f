#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SearchListItemAudioWd;
}

// The "Audio" heading above the audio qualities of a format list.
class SearchListItemAudioWd final : public QWidget
{
    Q_OBJECT

public:
    explicit SearchListItemAudioWd(QWidget *parent = nullptr);
    ~SearchListItemAudioWd() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::SearchListItemAudioWd> m_ui;
};
