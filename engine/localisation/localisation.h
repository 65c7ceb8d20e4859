#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"

namespace Engine {

// One language's terms, as read from "<assets root>/localisation/<Language>.json":
//   {"language": "English", "code": "en", "rightToLeft": false, "enabled": true,
//    "terms": {"Play": "Play", "Level {[Count1]}": "Level {[Count1]}"}}
struct LanguageData {
    std::string name;
    std::string code;
    bool enabled = true;
    bool rightToLeft = false;
    std::unordered_map<std::string, std::string> terms;
};

// A value that fills the placeholder "{[name]}" of a translation. A parameter marked
// `localise` is itself a term: its translation is used when there is one, else its text.
struct LocalisationParameter {
    std::string name;
    std::string value;
    bool localise = false;
};

// Languages, the current language and term look-up.
//
// Look-up order: the current language, then English (the complete language), then the
// missing-term result, which is the term itself, so an untranslated key shows on screen as
// written; the first miss of each term in each language logs a warning. An empty
// translation counts as missing.
//
// Languages are matched by name ignoring ASCII case, and by default ignoring a region in
// brackets or parentheses ("English (United States)" is "English"); a language code
// ("en", "en-US") matches as well. Disabled languages are skipped unless asked for.
class Localisation {
public:
    static constexpr const char* kFallbackLanguage = "English";
    // Where the chosen language is remembered across starts (the process instance only).
    static constexpr const char* kLanguagePreferenceKey = "Localisation.Language";

    // The process instance, made on first use: it reads the default folder (localisation/
    // under the assets root) and restores the remembered language (else English, else the
    // first enabled language). Any other instance also reads the default folder on first use
    // unless languages were loaded or added into it before.
    static Localisation& Main();
    // Replaces the process instance with an empty one that reads no folder by itself (load
    // or add languages into it) and neither reads nor writes preferences. For tests.
    static Localisation& ResetMain();
    // Drops the process instance: the next Main() makes one as at start.
    static void ReleaseMain();
    static std::filesystem::path DefaultFolder();

    Localisation() = default;
    Localisation(const Localisation&) = delete;
    Localisation& operator=(const Localisation&) = delete;

    // Reads every "*.json" in the folder (in file-name order), one language each, then the
    // term sets of its subfolders (one per feature, in folder-name order), whose terms join
    // the language of the same name. Returns how many files were read; bad files are logged
    // and skipped. A set that opens by naming a language read already ({"language":
    // "English", ...) is parsed when the language's terms are first looked at (a
    // look-up in it or in a language falling back to it, languages(), a change to it), and
    // counts as read; the languages' names, codes and settings are all known at once.
    size_t LoadFolder(const std::filesystem::path& folder);
    // Whether LoadFolder read the folder into this instance, as the folder itself or as one
    // of its subfolders: a feature adding its own term set from there has nothing to add.
    bool HasReadFolder(const std::filesystem::path& folder) const;
    bool LoadLanguageText(std::string_view json, std::string_view source);
    // A feature's term set: its terms join the language of the same name (a new language
    // when there is none), leaving that language's settings as they are.
    bool MergeLanguageText(std::string_view json, std::string_view source);
    // Adds the language, or replaces the one of the same name in its place.
    void AddLanguage(LanguageData language);
    // Reads the default folder when nothing has been loaded or added yet.
    void EnsureInitialised();

    const std::vector<LanguageData>& languages();
    std::vector<std::string> GetAllLanguages(bool skipDisabled = true);
    std::vector<std::string> GetAllLanguagesCode(bool skipDisabled = true);
    bool IsLanguageEnabled(std::string_view name);
    void EnableLanguage(std::string_view name, bool enabled);
    // The name of the matching language, or nullopt.
    std::optional<std::string> FindLanguage(std::string_view name, bool ignoreRegion = true, bool skipDisabled = true);
    bool HasLanguage(std::string_view name, bool ignoreRegion = true, bool skipDisabled = true) {
        return FindLanguage(name, ignoreRegion, skipDisabled).has_value();
    }
    // "English (United States)" -> "English"; "English [US]" -> "English".
    static std::string_view WithoutRegion(std::string_view name);

    // Empty when there are no languages.
    const std::string& CurrentLanguage();
    std::string CurrentLanguageCode();
    bool IsRightToLeft();
    // Makes the matching (enabled) language current and raises languageChanged when it
    // changes. An unknown language is logged and leaves the current one.
    bool SetCurrentLanguage(std::string_view name);
    // Whether SetCurrentLanguage writes the choice to the preferences store.
    void SetRememberLanguage(bool remember) { rememberLanguage_ = remember; }

    // The translation in the language (the current one when empty), falling back to English;
    // nullopt when neither has it. Never logs.
    std::optional<std::string> TryGetTranslation(std::string_view term, std::string_view language = {});
    // The translation, or the missing-term result (the term itself, warned once).
    std::string GetTranslation(std::string_view term);
    // The full text for display: translation, parameters, and the right-to-left fix when the
    // current language needs it (and applyRightToLeft is set).
    std::string Localise(std::string_view term, const std::vector<LocalisationParameter>& parameters = {},
                         bool applyRightToLeft = true);
    // Replaces each "{[name]}" with its parameter; placeholders without one stay as written.
    std::string ApplyParameters(std::string_view text, const std::vector<LocalisationParameter>& parameters);

    // Raised after the current language changed.
    OwnedSignal<Localisation> languageChanged;

private:
    struct DeferredTermSet {
        std::string language;
        std::string source;
        std::string text;
    };

    LanguageData* Find(std::string_view exactName);
    void ChooseInitialLanguage();
    // The file's language, logged and nullopt when the file is bad.
    std::optional<LanguageData> ReadLanguage(std::string_view text, std::string_view source);
    bool DeferTermSet(const std::filesystem::path& file, std::string& text);
    void ReadDeferredTerms(std::string_view languageName);
    void ReadAllDeferredTerms();

    std::vector<LanguageData> languages_;
    std::vector<DeferredTermSet> deferred_;
    // The languages that sets in deferred_ wait for, each once.
    std::vector<std::string> deferredLanguages_;
    std::string current_;
    bool initialised_ = false;
    std::set<std::filesystem::path> readFolders_;
    bool loadDefaultFolder_ = true;
    bool rememberLanguage_ = false;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine
