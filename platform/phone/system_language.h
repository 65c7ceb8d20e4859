#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The system language as the English name the platform reports ("English", "German").
struct SystemLanguageName {
    // From a POSIX locale value ("de_DE.UTF-8", "pt_BR", "zh_TW"): the language's English
    // name; "English" for the C and POSIX locales and an empty value, "Unknown" for a
    // language this table does not name. Chinese names its script: "Chinese (Simplified)"
    // or "Chinese (Traditional)".
    static std::string FromLocale(std::string_view locale);
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG, by the precedence the C library
    // gives them for messages.
    static std::string FromEnvironment();
};

}  // namespace Platform
