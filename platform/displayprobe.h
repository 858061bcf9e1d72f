#pragma once

struct xcb_connection_t;

// Asks the X server whether it renders directly (DRI or a vendor's own GLX); without it, OpenGL there is a software
// rasteriser. Reports true where that cannot be judged (no display, another platform).
// The question's connection stays open until the probe is destroyed: the X server can drop a connection that
// arrives while it handles another's close, so the application's own connection is made before this one ends.
class DisplayProbe final
{
public:
    DisplayProbe();
    ~DisplayProbe();

    DisplayProbe(const DisplayProbe &) = delete;
    DisplayProbe &operator=(const DisplayProbe &) = delete;

    bool rendersDirectly() const { return m_direct; }

private:
    xcb_connection_t *m_connection = nullptr;
    bool m_direct = true;
};
