#pragma once

#include <locale.h>

namespace quon {

// Switches the calling thread to the C.UTF-8 locale for its lifetime: fnmatch
// reads the thread's locale, and under UTF-8 "?" is one character and case
// folding covers every script, whatever locale the program runs in.
class Utf8Locale {
public:
    Utf8Locale() : m_previous(uselocale(handle())) { }
    ~Utf8Locale() { uselocale(m_previous); }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    static locale_t handle()
    {
        static const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", locale_t(nullptr));
        return utf8 ? utf8 : LC_GLOBAL_LOCALE;
    }
    locale_t m_previous;
};

} // namespace quon
