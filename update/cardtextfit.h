#pragma once

#include <QObject>
#include <QString>

class QLabel;

// A one-line text on an update card (its heading, a pill button's label) that long translations make wider than
// its label: its font is made smaller until the whole text shows on one line, never below a readable floor. A heading
// lower than its line grows about its middle. Fitted when it shows, and again after it painted a new text, at a new
// width or after its own style sheet changed.
class CardTextFit final : public QObject
{
public:
    static constexpr int kSmallestPixelSize = 14;

    // sideRoom: the room kept free at either end, as a pill's rounded ends need.
    static void keep(QLabel *label, int sideRoom = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CardTextFit(QLabel *label, int sideRoom);
    bool stale() const;
    void fit();
    int fittingPixelSize() const;
    void growToLine();

    QLabel *m_label;
    int m_sideRoom;
    int m_lookPixelSize = 0; // the size the look gives the text, before any fitting
    QString m_lookSheet; // the label's own style sheet without the fitted size
    QString m_fittedSheet;
    QString m_fittedText;
    int m_fittedWidth = -1;
    bool m_queued = false;
};
