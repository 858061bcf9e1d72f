#pragma once

// How many untried links may send their first requests early, as looks, while the tries before them show nothing: the
// download line's and the parse pool's one rule. Every try that shows nothing for its grace while others wait lends
// one look more, so the looks come in waves that double while every one shows nothing, up to a bound: connections
// to sites that may never answer, however long the line.
class LookWaves final
{
public:
    // One connection each, to a site of its own: a line of 200 stuck sites is looked through in a few waves.
    static constexpr int kLimit = 32;

    // A try showed nothing for its grace while others wait.
    void lend();
    // Nothing waits, or the line serves: no look until a try shows nothing again.
    void end();
    // Looks that may be under way at once.
    int allowed() const;

private:
    int m_lent = 0;
};
