#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The pop-up of further operations of a compact row: one entry per operation, closed when it loses the focus or
// after any entry, and freed on closing.
class CompactMoreWd : public QDialog
{
    Q_OBJECT

public:
    // Shows the pop-up next to the pointer, inside the screen the pointer is on.
    void popUpAtCursor();

signals:
    void sMorePlay();
    void sMoreFolder();
    void sMoreLink();
    void sMoreDelete();

public slots:
    void onPlayBtnClick();
    void onFolderBtnClick();
    void onLinkBtnClick();
    void onDeleteBtnClick();

protected:
    explicit CompactMoreWd(QWidget *parent);

    // After the form is set up: the icons let clicks through to their entries.
    void connectEntries(QPushButton *play, QPushButton *folder, QPushButton *link, QPushButton *remove);
    void focusOutEvent(QFocusEvent *event) override;
};
