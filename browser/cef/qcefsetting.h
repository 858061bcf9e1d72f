#pragma once

#include <QColor>

// Per-view browser settings.
class QCefSetting final
{
public:
    void setWindowlessFrameRate(int rate) { m_frameRate = rate; }
    int windowlessFrameRate() const { return m_frameRate; }
    // Pages may copy to the clipboard; reading it stays off.
    void setJavascriptAccessClipboard(bool on) { m_clipboard = on; }
    bool javascriptAccessClipboard() const { return m_clipboard; }
    void setBackgroundColor(const QColor &color) { m_background = color; }
    QColor backgroundColor() const { return m_background; }

private:
    int m_frameRate = 30;
    bool m_clipboard = false;
    QColor m_background;
};
