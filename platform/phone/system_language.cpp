/*
 * Turns a locale into the English name of its language. FromEnvironment picks the locale from the
 * first variable that is set and not empty, and FromLocale cuts it into language and territory and
 * looks the language up in a fixed table.
 */
#include "platform/phone/system_language.h"

#include <cstdlib>
#include <map>

namespace Platform {

namespace {

// Changes only A to Z, so the result does not depend on the process's own locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Keys are lower case, as Lower leaves them. Some languages have several codes, such as "iw" and
// "he". Chinese is absent because its name depends on more than the language code.
const std::map<std::string, std::string, std::less<>>& Names() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"bn", "Bengali"},
        {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},    {"fa", "Persian"},
        {"fi", "Finnish"},    {"fil", "Filipino"},  {"fo", "Faroese"},    {"fr", "French"},    {"he", "Hebrew"},
        {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"},
        {"lv", "Latvian"},    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},   {"sw", "Swahili"},
        {"ta", "Tamil"},      {"th", "Thai"},       {"tl", "Filipino"},   {"tr", "Turkish"},   {"uk", "Ukrainian"},
        {"ur", "Urdu"},       {"vi", "Vietnamese"},
    };
    return names;
}

}  // namespace

std::string SystemLanguageName::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // The codeset is already cut off, so "C.UTF-8" arrives here as "C".
    if (base.empty() || base == "C" || base == "POSIX") return "English";
    size_t separator = base.find_first_of("_-");
    std::string language = Lower(base.substr(0, separator));
    // "pt_BR.UTF-8" gives language "pt" and rest "br", hence "Portuguese"; the rest matters for
    // Chinese alone.
    std::string rest = separator == std::string_view::npos ? std::string() : Lower(base.substr(separator + 1));
    if (language == "zh") {
        // "zh_TW" and "zh-Hant-HK" are traditional, the latter by its "hant" prefix; a bare "zh"
        // is simplified.
        bool traditional = rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0;
        return traditional ? "Chinese (Traditional)" : "Chinese (Simplified)";
    }
    auto it = Names().find(language);
    return it == Names().end() ? "Unknown" : it->second;
}

std::string SystemLanguageName::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first filled variable decides even if its language is unknown; later ones are not
        // consulted.
        if (value != nullptr && *value != '\0') return FromLocale(value);
    }
    // With nothing set, the empty locale yields "English", not "Unknown".
    return FromLocale("");
}

}  // namespace Platform
