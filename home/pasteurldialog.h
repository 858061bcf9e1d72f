#pragma once

#include "widgets/basedialog.h"

#include <QPoint>
#include <QString>

class QPlainTextEdit;

// The paste-link download dialog, run modally. While one exists the title bar's clipboard watch offers nothing.
class PasteUrlDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit PasteUrlDialog(QWidget *parent = nullptr);
    ~PasteUrlDialog() override;

    // True while any paste dialog exists.
    static bool isOpen();

    // The screen point handed on with each playlist link the dialog starts.
    void setPastePoint(const QPoint &point) { m_pastePoint = point; }
    QPoint pastePoint() const { return m_pastePoint; }
    void setUrlText(const QString &text);
    QString urlText() const;

signals:
    void sSearchUrl(QString url);
    void sShowSettingPage();

private:
    QPlainTextEdit *m_urlEdit;
    QPoint m_pastePoint;
};
