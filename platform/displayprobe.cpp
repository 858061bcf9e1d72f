/*
 * The constructor puts its question over an X connection of its own and keeps the answer, and the
 * destructor closes that connection.
 */
#include "platform/displayprobe.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

DisplayProbe::DisplayProbe()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An unset QT_QPA_PLATFORM counts as xcb.
    if ((!platform.isEmpty() && !platform.startsWith("xcb")) || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection) != 0)
        return;
    // Asked together: one round trip for the three.
    const char *const names[] = { "DRI3", "DRI2", "NV-GLX" };
    xcb_query_extension_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_query_extension(m_connection, uint16_t(strlen(names[i])), names[i]);
    // From here the server's answer decides: one extension present is enough, and a missing reply
    // counts as absent.
    m_direct = false;
    for (const xcb_query_extension_cookie_t &cookie : cookies) {
        xcb_query_extension_reply_t *reply = xcb_query_extension_reply(m_connection, cookie, nullptr);
        m_direct = m_direct || (reply && reply->present);
        free(reply);
    }
}

DisplayProbe::~DisplayProbe()
{
    // A failed xcb_connect still returns an object that has to be disconnected.
    if (m_connection)
        xcb_disconnect(m_connection);
}
