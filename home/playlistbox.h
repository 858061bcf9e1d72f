#pragma once

#include "widgets/basedialog.h"

#include <QString>

namespace Ui {
class PlaylistBox;
}

// The question asked for a link that names a clip inside a playlist: Accepted means the whole playlist, any other
// result the clip alone.
class PlaylistBox final : public BaseDialog
{
    Q_OBJECT

public:
    explicit PlaylistBox(QWidget *parent = nullptr);
    ~PlaylistBox() override;

    // One link shows it above the question; an empty text asks about several links at once.
    void setUrl(const QString &url);

public slots:
    void onUrlTextClicked();

private:
    Ui::PlaylistBox *m_ui;
    QString m_url;
};
