#pragma once

#include <QFrame>

#include <memory>

class QLabel;

namespace Ui {
class SourceList;
}

// The drop-down of a result page that repeats the current keyword search on another source. It emits the
// chosen source; the page stack switches pages and marks the entry back here.
class SourceList final : public QFrame
{
    Q_OBJECT

public:
    // Indexes of setCurrentSource, as the page stack derives them from a source text.
    enum Source { YouTube = 0, Jamendo = 1, FourShared = 2, SoundCloud = 3, YouTubeMusic = 4 };

    explicit SourceList(QWidget *parent = nullptr);
    ~SourceList() override;

    // Marks the entry of the index; an index of no entry leaves all unmarked.
    void setCurrentSource(int index);
    int currentSource() const { return m_current; }
    // The product word of an edition without Jamendo and 4Shared searches hides those two entries.
    void applyEditionRule(const QString &productWord);

signals:
    void sUseSource(QString source);
    void sSearchTitleLeave();

public slots:
    void onYoutubeBtnClicked();
    void onYoutubeMusicBtnClicked();
    void onJamendoBtnClicked();
    void onFourSharedBtnClicked();
    void onSoundCloudBtnClicked();
    void onSearchTitleLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void choose(const QString &source, const QString &analyticsValue);
    void markEntry(QLabel *check, QLabel *text, bool marked);

    std::unique_ptr<Ui::SourceList> m_ui;
    int m_current = 0;
    bool m_pointerInside = false;
};
