/*
 * Keeps a list of languages with their terms and answers look-ups from it. Queries first pass
 * through EnsureInitialised, directly or by way of CurrentLanguage or FindLanguage, which reads
 * the default folder at most once. Files go through ReadLanguage and then either replace a
 * language (AddLanguage) or join one (MergeLanguageText). Feature sets may instead wait as raw
 * text in deferred_ until their language's terms are needed, so code that reads or changes terms
 * calls ReadDeferredTerms first. Pointers from Find point into languages_ and must be fetched
 * again after anything that can add a language.
 */
#include <algorithm>
#include "engine/localisation/localisation.h"

#include <iterator>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/localisation/right_to_left.h"
#include "engine/localisation/term_file.h"
#include "engine/prefs/preferences.h"

namespace Engine {

namespace {

// Main, ResetMain and ReleaseMain share this one slot. It is null before the first Main and after
// ReleaseMain, and replacing or resetting it destroys the old instance, so references from an
// earlier Main must not be kept across those calls.
std::unique_ptr<Localisation>& MainSlot() {
    static std::unique_ptr<Localisation> main;
    return main;
}

// Only A to Z change; bytes of multi-byte UTF-8 characters pass through as they are, whatever the
// locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths are what makes indexing b with a's positions valid below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// The result is a view into the caller's characters, so it lives only as long as they do. Line
// breaks are not trimmed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The NAME of a text that opens with {"language": "NAME" (JSON spacing allowed), when NAME
// holds nothing that JSON would escape; else empty.
std::string_view OpeningLanguageName(std::string_view text) {
    size_t at = 0;
    auto skipSpace = [&] {
        while (at < text.size() && IsJsonSpace(text[at])) ++at;
    };
    // Moves forward only on a full match, so `at` never passes the end of the text and substr
    // cannot throw. Near the end substr gives a shorter piece, which simply compares unequal.
    auto take = [&](std::string_view part) {
        if (text.substr(at, part.size()) != part) return false;
        at += part.size();
        return true;
    };
    skipSpace();
    if (!take("{")) return {};
    skipSpace();
    if (!take("\"language\"")) return {};
    skipSpace();
    if (!take(":")) return {};
    skipSpace();
    if (!take("\"")) return {};
    const size_t start = at;
    while (at < text.size() && text[at] != '"' && text[at] != '\\' && static_cast<unsigned char>(text[at]) >= 0x20) ++at;
    // Stopping at anything but the closing quote, such as a backslash or the end of the text,
    // gives up. A name written with an escape therefore yields empty, and its file is parsed at
    // once instead of being deferred.
    if (at >= text.size() || text[at] != '"') return {};
    return text.substr(start, at - start);
}

// "en-US" and "en_US" -> "en".
std::string_view CodeWithoutRegion(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

}  // namespace

Localisation& Localisation::Main() {
    auto& slot = MainSlot();
    if (!slot) {
        slot = std::make_unique<Localisation>();
        // Set only on the instance made here; others keep the default of false and leave the
        // preferences alone unless SetRememberLanguage turns it on.
        slot->rememberLanguage_ = true;
    }
    return *slot;
}

Localisation& Localisation::ResetMain() {
    auto& slot = MainSlot();
    slot = std::make_unique<Localisation>();
    // EnsureInitialised still marks the instance as initialised on first use but then reads
    // nothing, so a test sees just what it loads.
    slot->loadDefaultFolder_ = false;
    return *slot;
}

void Localisation::ReleaseMain() { MainSlot().reset(); }

std::filesystem::path Localisation::DefaultFolder() { return Assets::Root() / "localisation"; }

size_t Localisation::LoadFolder(const std::filesystem::path& folder) {
    // Set even when the folder turns out to be empty, so a later query does not read the default
    // folder on top of this one.
    initialised_ = true;
    // Each folder is listed once, its files and its sub-folders together: a start reads the
    // terms of every language from some fifty folders, and each was looked at before its
    // listing, the top one listed twice.
    const Files::FolderListing listing = Files::ListFolder(folder, "*.json");
    if (listing.files.empty()) Log::Warning("Localisation: no language files in " + folder.string());
    size_t loaded = 0;
    // The folder's own files come before the subfolders, because DeferTermSet puts off only sets
    // whose language is already in the list.
    for (const auto& file : listing.files) {
        auto text = Files::ReadAllText(file);
        if (text && LoadLanguageText(*text, file.string())) ++loaded;
    }
    for (const auto& subfolder : listing.folders) {
        for (const auto& file : Files::ListFiles(subfolder, "*.json")) {
            auto text = Files::ReadAllText(file);
            if (!text) continue;
            // The text is moved away only when this returns true; on false it is still whole for
            // the merge below.
            if (DeferTermSet(file, *text)) {
                ++loaded;
                continue;
            }
            if (MergeLanguageText(*text, file.string())) ++loaded;
        }
        // Paths are normalised as text on both the storing and the asking side, so "a/./b" and
        // "a/b" match, while a relative and an absolute path to one folder do not.
        readFolders_.insert(subfolder.lexically_normal());
    }
    readFolders_.insert(folder.lexically_normal());
    return loaded;
}

bool Localisation::HasReadFolder(const std::filesystem::path& folder) const {
    return readFolders_.contains(folder.lexically_normal());
}

// A feature's set that opens by naming a language read already waits until the language's
// terms are first looked at: a start shows one language, and the sets of the others were
// most of its term reading. A set put off for good (its language never shown) is never
// parsed, so a fault in it is logged only when its language is first asked for.
bool Localisation::DeferTermSet(const std::filesystem::path& file, std::string& text) {
    const std::string_view name = OpeningLanguageName(text);
    // ReadLanguage trims names, so a padded name would not equal the stored one; such a set is
    // parsed now. So is one for a language not yet known, which makes its name, code and settings
    // available at once.
    if (name.empty() || name != Trim(name) || !Find(name)) return false;
    // Copied before the text is moved below, since `name` is a view into that text.
    std::string language(name);
    if (std::find(deferredLanguages_.begin(), deferredLanguages_.end(), language) == deferredLanguages_.end())
        deferredLanguages_.push_back(language);
    deferred_.push_back({std::move(language), file.string(), std::move(text)});
    return true;
}

void Localisation::ReadDeferredTerms(std::string_view languageName) {
    auto waiting = std::find(deferredLanguages_.begin(), deferredLanguages_.end(), languageName);
    if (waiting == deferredLanguages_.end()) return;
    // Removed before any merging: MergeLanguageText calls back here for the same language, and the
    // missing name makes that inner call return at once.
    deferredLanguages_.erase(waiting);
    std::vector<DeferredTermSet> sets;
    // Sets of other languages go to the front and this language's to the back, both groups keeping
    // their order. The back part is moved into a local list, so deferred_ is already consistent
    // when merging starts.
    auto keep = std::stable_partition(deferred_.begin(), deferred_.end(),
                                      [&](const DeferredTermSet& set) { return set.language != languageName; });
    std::move(keep, deferred_.end(), std::back_inserter(sets));
    deferred_.erase(keep, deferred_.end());
    // In the order they were found, as a start that read them at once would have merged them.
    for (const DeferredTermSet& set : sets) MergeLanguageText(set.text, set.source);
}

// Each pass hands over a copy of the front name, because ReadDeferredTerms erases that element and
// then still compares against the name.
void Localisation::ReadAllDeferredTerms() {
    while (!deferredLanguages_.empty()) ReadDeferredTerms(std::string(deferredLanguages_.front()));
}

// Only a text that is no JSON object or has no usable name is rejected. Other faults are logged
// and defaulted, so a language with a bad "terms" still exists, with no terms.
std::optional<LanguageData> Localisation::ReadLanguage(std::string_view text, std::string_view source) {
    const std::string where(source);
    TermFile file = TermFile::Read(text);
    if (!file.object) {
        Log::Error("Localisation: " + where + " is not a JSON object; skipped");
        return std::nullopt;
    }
    if (!file.language || Trim(*file.language).empty()) {
        Log::Error("Localisation: " + where + " names no language (\"language\"); skipped");
        return std::nullopt;
    }
    LanguageData language;
    language.name = std::string(Trim(*file.language));
    // A missing flag takes its default silently, while a value of another type takes it with a
    // warning: "enabled": "yes" logs and leaves the language enabled.
    auto flag = [&](const char* key, TermFile::Flag value, bool fallback) {
        switch (value) {
            case TermFile::Flag::Absent: return fallback;
            case TermFile::Flag::True: return true;
            case TermFile::Flag::False: return false;
            case TermFile::Flag::NotABoolean: break;
        }
        Log::Warning("Localisation: " + where + ": \"" + key + "\" is not true or false; using the default");
        return fallback;
    };
    // Without a code the field stays empty, and FindLanguage passes over empty codes.
    if (file.code) language.code = std::move(*file.code);
    language.enabled = flag("enabled", file.enabled, true);
    language.rightToLeft = flag("rightToLeft", file.rightToLeft, false);
    if (file.termsKind == TermFile::Terms::NotAnObject) {
        Log::Warning("Localisation: " + where + ": \"terms\" is not an object; the language has no terms");
    } else if (file.termsKind == TermFile::Terms::Object) {
        language.terms = std::move(file.terms);
        if (file.skippedTerms)
            Log::Warning("Localisation: " + where + ": " + std::to_string(file.skippedTerms) +
                         " terms whose translation is not a string were skipped");
    }
    return language;
}

bool Localisation::MergeLanguageText(std::string_view text, std::string_view source) {
    std::optional<LanguageData> read = ReadLanguage(text, source);
    if (!read) return false;
    // What waits for the language joins it first, so a later set still wins a shared key.
    ReadDeferredTerms(read->name);
    // Looked up only after the waiting sets are merged, as the pointer would not survive a growing
    // list.
    LanguageData* existing = Find(read->name);
    if (!existing) {
        AddLanguage(std::move(*read));
        return true;
    }
    // The nodes move across whole: a term new to the language costs no copy of its text.
    while (!read->terms.empty()) {
        auto node = read->terms.extract(read->terms.begin());
        auto placed = existing->terms.insert(std::move(node));
        // When the key exists, insert hands the node back and points at the old entry, whose text
        // is then overwritten. With "Play" held as "Play" and a set giving "Start", the language
        // ends with "Start".
        if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
    }
    return true;
}

// Unlike a merge, this replaces a language of the same name whole: its old terms, code and flags
// are gone.
bool Localisation::LoadLanguageText(std::string_view text, std::string_view source) {
    std::optional<LanguageData> read = ReadLanguage(text, source);
    if (!read) return false;
    AddLanguage(std::move(*read));
    return true;
}

void Localisation::AddLanguage(LanguageData language) {
    initialised_ = true;
    // A replaced language takes what waited for it along, as it would have held it already.
    ReadDeferredTerms(language.name);
    // Replacing in place keeps the list order, which decides ties in FindLanguage and the last
    // resort in ChooseInitialLanguage.
    if (LanguageData* existing = Find(language.name)) {
        *existing = std::move(language);
        return;
    }
    languages_.push_back(std::move(language));
}

void Localisation::EnsureInitialised() {
    if (initialised_) return;
    initialised_ = true;
    if (loadDefaultFolder_) LoadFolder(DefaultFolder());
}

// Compares exactly, case included, and does not load anything; callers that need the default
// folder must have called EnsureInitialised.
LanguageData* Localisation::Find(std::string_view exactName) {
    for (auto& language : languages_)
        if (language.name == exactName) return &language;
    return nullptr;
}

const std::vector<LanguageData>& Localisation::languages() {
    EnsureInitialised();
    // The caller can see every language's terms through the result, so nothing may still be
    // waiting. The name and code lists below need no terms and skip this.
    ReadAllDeferredTerms();
    return languages_;
}

std::vector<std::string> Localisation::GetAllLanguages(bool skipDisabled) {
    EnsureInitialised();
    std::vector<std::string> names;
    for (const auto& language : languages_)
        if (language.enabled || !skipDisabled) names.push_back(language.name);
    return names;
}

// Empty codes are kept, so the entries line up one to one with GetAllLanguages for the same
// skipDisabled.
std::vector<std::string> Localisation::GetAllLanguagesCode(bool skipDisabled) {
    EnsureInitialised();
    std::vector<std::string> codes;
    for (const auto& language : languages_)
        if (language.enabled || !skipDisabled) codes.push_back(language.code);
    return codes;
}

// Takes the exact name only; "english" or "en" gives false here even though FindLanguage would
// match them.
bool Localisation::IsLanguageEnabled(std::string_view name) {
    EnsureInitialised();
    const LanguageData* language = Find(name);
    return language && language->enabled;
}

// Leaves current_ alone: a current language that is disabled stays current until another is set,
// as CurrentLanguage checks only that it exists.
void Localisation::EnableLanguage(std::string_view name, bool enabled) {
    EnsureInitialised();
    if (LanguageData* language = Find(name))
        language->enabled = enabled;
    else
        Log::Warning("Localisation: no language \"" + std::string(name) + "\" to enable or disable");
}

// Cuts at the first bracket of either kind. A name that starts with one, like "(US)", becomes
// empty, which FindLanguage refuses to match.
std::string_view Localisation::WithoutRegion(std::string_view name) {
    return Trim(name.substr(0, name.find_first_of("([")));
}

// Four full passes from strict to loose: name, code, name without region, code without region. A
// strict match late in the list thus beats a loose one early in it. "en-US" against a sole
// "English" with code "en" fails three passes and matches in the last, where both codes are cut to
// "en".
std::optional<std::string> Localisation::FindLanguage(std::string_view name, bool ignoreRegion, bool skipDisabled) {
    EnsureInitialised();
    name = Trim(name);
    if (name.empty()) return std::nullopt;
    auto usable = [&](const LanguageData& l) { return l.enabled || !skipDisabled; };
    for (const auto& l : languages_)
        if (usable(l) && SameIgnoringCase(l.name, name)) return l.name;
    for (const auto& l : languages_)
        if (usable(l) && !l.code.empty() && SameIgnoringCase(l.code, name)) return l.name;
    if (!ignoreRegion) return std::nullopt;
    const std::string_view bare = WithoutRegion(name);
    const std::string_view bareCode = CodeWithoutRegion(name);
    for (const auto& l : languages_)
        if (usable(l) && !bare.empty() && SameIgnoringCase(WithoutRegion(l.name), bare)) return l.name;
    for (const auto& l : languages_)
        if (usable(l) && !l.code.empty() && !bareCode.empty() && SameIgnoringCase(CodeWithoutRegion(l.code), bareCode))
            return l.name;
    return std::nullopt;
}

// Neither raises languageChanged nor writes the preference. current_ stays empty when no language
// is enabled.
void Localisation::ChooseInitialLanguage() {
    current_.clear();
    if (rememberLanguage_ && PlayerPrefs::HasKey(kLanguagePreferenceKey)) {
        // Going through FindLanguage means a remembered language that has since been removed or
        // disabled is passed over for the defaults below.
        if (auto remembered = FindLanguage(PlayerPrefs::GetString(kLanguagePreferenceKey))) {
            current_ = *remembered;
            return;
        }
    }
    if (const LanguageData* english = Find(kFallbackLanguage); english && english->enabled) {
        current_ = english->name;
        return;
    }
    for (const auto& l : languages_) {
        if (l.enabled) {
            current_ = l.name;
            return;
        }
    }
}

const std::string& Localisation::CurrentLanguage() {
    EnsureInitialised();
    // Checked on each call, so the choice is made lazily and made again if the name is no longer
    // in the list.
    if (current_.empty() || !Find(current_)) ChooseInitialLanguage();
    return current_;
}

std::string Localisation::CurrentLanguageCode() {
    const LanguageData* language = Find(CurrentLanguage());
    return language ? language->code : std::string();
}

bool Localisation::IsRightToLeft() {
    const LanguageData* language = Find(CurrentLanguage());
    return language && language->rightToLeft;
}

bool Localisation::SetCurrentLanguage(std::string_view name) {
    auto found = FindLanguage(name);
    if (!found) {
        Log::Warning("Localisation: no enabled language \"" + std::string(name) + "\"; the language stays \"" +
                     CurrentLanguage() + "\"");
        return false;
    }
    // Must be worked out before current_ is overwritten, because CurrentLanguage returns a
    // reference to it. On first use it also settles the initial language, so picking that same one
    // raises nothing.
    const bool changed = *found != CurrentLanguage();
    current_ = *found;
    if (rememberLanguage_) PlayerPrefs::SetString(kLanguagePreferenceKey, current_);
    // Comes last, so listeners already see the new language and the stored preference.
    if (changed) languageChanged.Invoke();
    return true;
}

std::optional<std::string> Localisation::TryGetTranslation(std::string_view term, std::string_view language) {
    const LanguageData* primary = nullptr;
    if (language.empty()) {
        primary = Find(CurrentLanguage());
    } else if (!(primary = Find(language))) {
        // Disabled languages are accepted when asked for by name. This call also loads the default
        // folder if nothing was loaded yet, as Find alone does not. If it finds nothing, primary
        // stays null and only English is tried.
        if (auto name = FindLanguage(language, true, false)) primary = Find(*name);
    }
    if (!deferredLanguages_.empty()) {
        // Reading what waits may add a language, which moves the others.
        const std::string primaryName = primary ? primary->name : std::string();
        if (primary) ReadDeferredTerms(primaryName);
        ReadDeferredTerms(kFallbackLanguage);
        primary = primary ? Find(primaryName) : nullptr;
    }
    auto lookUp = [&](const LanguageData* l) -> std::optional<std::string> {
        if (!l) return std::nullopt;
        auto it = l->terms.find(std::string(term));
        if (it == l->terms.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
    if (auto translation = lookUp(primary)) return translation;
    const LanguageData* fallback = Find(kFallbackLanguage);
    // When the language is English itself, or neither exists, a second look-up could find nothing
    // new.
    if (fallback != primary) return lookUp(fallback);
    return std::nullopt;
}

std::string Localisation::GetTranslation(std::string_view term) {
    if (auto translation = TryGetTranslation(term)) return *translation;
    // The control character keeps language and term apart, so different pairs cannot run together
    // into one key. As the language is part of it, a term is warned about again after a switch.
    std::string key = CurrentLanguage() + '\x1f' + std::string(term);
    if (warned_.insert(std::move(key)).second)
        Log::Warning("Localisation: no translation of \"" + std::string(term) + "\" in \"" + CurrentLanguage() +
                     "\"; the term is shown");
    return std::string(term);
}

// Works in one pass: "Level {[Count1]}" with Count1 set to "7" finds open at 6 and close at 14,
// takes the six characters from 8 as the name, and gives "Level 7". Inserted values are not
// scanned again, so a placeholder inside one stays as written.
std::string Localisation::ApplyParameters(std::string_view text, const std::vector<LocalisationParameter>& parameters) {
    if (parameters.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find("{[", i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find("]}", open + 2);
        // An opening without its close ends the scan, and the rest is copied unchanged after the
        // loop.
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const LocalisationParameter* match = nullptr;
        for (const auto& p : parameters)
            if (p.name == name) match = &p;  // the last value set for a name wins
        if (!match) {
            out.append(text.substr(open, close + 2 - open));
        } else if (match->localise) {
            // Uses the quiet look-up, so a value with no translation is inserted as it is without
            // a warning.
            auto translated = TryGetTranslation(match->value);
            out.append(translated ? *translated : match->value);
        } else {
            out.append(match->value);
        }
        i = close + 2;
    }
    out.append(text.substr(i));
    return out;
}

std::string Localisation::Localise(std::string_view term, const std::vector<LocalisationParameter>& parameters,
                                   bool applyRightToLeft) {
    // Parameters go in before the right-to-left fix, so the fix sees the finished text, values
    // included. A missing term has its placeholders filled too, since GetTranslation returns the
    // term itself.
    std::string text = ApplyParameters(GetTranslation(term), parameters);
    if (applyRightToLeft && IsRightToLeft()) text = FixRightToLeft(text);
    return text;
}

}  // namespace Engine
