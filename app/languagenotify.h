#pragma once

// Base of every widget with translated texts: it joins the translation manager's observers when it is built and
// leaves when it goes, and sets its texts again on every language switch.
class LanguageNotify
{
public:
    LanguageNotify();
    virtual ~LanguageNotify();

    LanguageNotify(const LanguageNotify &) = delete;
    LanguageNotify &operator=(const LanguageNotify &) = delete;

    virtual void onLanguageChanged() = 0;
};
