#pragma once

#include <QTextEdit>

// The paste dialog's link box: text only, and a paste after a link starts on a line of its own, so that it is
// never glued onto the link before it. Tab moves on to the next control; Ctrl+Return asks for the download.
class PasteLinksEdit final : public QTextEdit
{
    Q_OBJECT

public:
    explicit PasteLinksEdit(QWidget *parent = nullptr);

signals:
    void sSubmit();

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
};
