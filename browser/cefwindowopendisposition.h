#pragma once

#include <QMetaType>

// Where a page asked a new page to open.
enum CefWindowOpenDisposition {
    CefWindowOpenDispositionUnknown,
    CefWindowOpenDispositionCurrentTab,
    CefWindowOpenDispositionNewForegroundTab,
    CefWindowOpenDispositionNewBackgroundTab,
    CefWindowOpenDispositionNewPopup,
    CefWindowOpenDispositionNewWindow,
};
Q_DECLARE_METATYPE(CefWindowOpenDisposition)
