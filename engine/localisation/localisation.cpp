#include <algorithm>
#include "engine/localisation/localisation.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/localisation/right_to_left.h"
#include "engine/prefs/preferences.h"

namespace Engine {

namespace {

std::unique_ptr<Localisation>& MainSlot() {
    static std::unique_ptr<Localisation> main;
    return main;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "en-US" and "en_US" -> "en".
std::string_view CodeWithoutRegion(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

}  // namespace

Localisation& Localisation::Main() {
    auto& slot = MainSlot();
    if (!slot) {
        slot = std::make_unique<Localisation>();
        slot->rememberLanguage_ = true;
    }
    return *slot;
}

Localisation& Localisation::ResetMain() {
    auto& slot = MainSlot();
    slot = std::make_unique<Localisation>();
    slot->loadDefaultFolder_ = false;
    return *slot;
}

void Localisation::ReleaseMain() { MainSlot().reset(); }

std::filesystem::path Localisation::DefaultFolder() { return Assets::Root() / "localisation"; }

size_t Localisation::LoadFolder(const std::filesystem::path& folder) {
    initialised_ = true;
    // Each folder is listed once, its files and its sub-folders together: a start reads the
    // terms of every language from some fifty folders, and each was looked at before its
    // listing, the top one listed twice.
    const Files::FolderListing listing = Files::ListFolder(folder, "*.json");
    if (listing.files.empty()) Log::Warning("Localisation: no language files in " + folder.string());
    size_t loaded = 0;
    for (const auto& file : listing.files) {
        auto text = Files::ReadAllText(file);
        if (text && LoadLanguageText(*text, file.string())) ++loaded;
    }
    for (const auto& subfolder : listing.folders) {
        for (const auto& file : Files::ListFiles(subfolder, "*.json")) {
            auto text = Files::ReadAllText(file);
            if (text && MergeLanguageText(*text, file.string())) ++loaded;
        }
        readFolders_.insert(subfolder.lexically_normal());
    }
    readFolders_.insert(folder.lexically_normal());
    return loaded;
}

bool Localisation::HasReadFolder(const std::filesystem::path& folder) const {
    return readFolders_.contains(folder.lexically_normal());
}

bool Localisation::MergeLanguageText(std::string_view text, std::string_view source) {
    Localisation scratch;
    if (!scratch.LoadLanguageText(text, source)) return false;
    LanguageData& read = scratch.languages_.front();
    LanguageData* existing = Find(read.name);
    if (!existing) {
        AddLanguage(std::move(read));
        return true;
    }
    for (auto& [key, value] : read.terms) existing->terms.insert_or_assign(key, std::move(value));
    return true;
}

bool Localisation::LoadLanguageText(std::string_view text, std::string_view source) {
    const std::string where(source);
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Localisation: " + where + " is not a JSON object; skipped");
        return false;
    }
    auto name = root.find("language");
    if (name == root.end() || !name->is_string() || Trim(name->get_ref<const std::string&>()).empty()) {
        Log::Error("Localisation: " + where + " names no language (\"language\"); skipped");
        return false;
    }
    LanguageData language;
    language.name = std::string(Trim(name->get_ref<const std::string&>()));
    auto flag = [&](const char* key, bool fallback) {
        auto it = root.find(key);
        if (it == root.end()) return fallback;
        if (it->is_boolean()) return it->get<bool>();
        Log::Warning("Localisation: " + where + ": \"" + key + "\" is not true or false; using the default");
        return fallback;
    };
    if (auto code = root.find("code"); code != root.end() && code->is_string()) language.code = code->get<std::string>();
    language.enabled = flag("enabled", true);
    language.rightToLeft = flag("rightToLeft", false);
    if (auto terms = root.find("terms"); terms != root.end()) {
        if (!terms->is_object()) {
            Log::Warning("Localisation: " + where + ": \"terms\" is not an object; the language has no terms");
        } else {
            size_t skipped = 0;
            for (auto it = terms->begin(); it != terms->end(); ++it) {
                if (it.value().is_string())
                    language.terms.insert_or_assign(it.key(), it.value().get<std::string>());
                else
                    ++skipped;
            }
            if (skipped)
                Log::Warning("Localisation: " + where + ": " + std::to_string(skipped) +
                             " terms whose translation is not a string were skipped");
        }
    }
    AddLanguage(std::move(language));
    return true;
}

void Localisation::AddLanguage(LanguageData language) {
    initialised_ = true;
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

LanguageData* Localisation::Find(std::string_view exactName) {
    for (auto& language : languages_)
        if (language.name == exactName) return &language;
    return nullptr;
}

const std::vector<LanguageData>& Localisation::languages() {
    EnsureInitialised();
    return languages_;
}

std::vector<std::string> Localisation::GetAllLanguages(bool skipDisabled) {
    std::vector<std::string> names;
    for (const auto& language : languages())
        if (language.enabled || !skipDisabled) names.push_back(language.name);
    return names;
}

std::vector<std::string> Localisation::GetAllLanguagesCode(bool skipDisabled) {
    std::vector<std::string> codes;
    for (const auto& language : languages())
        if (language.enabled || !skipDisabled) codes.push_back(language.code);
    return codes;
}

bool Localisation::IsLanguageEnabled(std::string_view name) {
    EnsureInitialised();
    const LanguageData* language = Find(name);
    return language && language->enabled;
}

void Localisation::EnableLanguage(std::string_view name, bool enabled) {
    EnsureInitialised();
    if (LanguageData* language = Find(name))
        language->enabled = enabled;
    else
        Log::Warning("Localisation: no language \"" + std::string(name) + "\" to enable or disable");
}

std::string_view Localisation::WithoutRegion(std::string_view name) {
    return Trim(name.substr(0, name.find_first_of("([")));
}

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

void Localisation::ChooseInitialLanguage() {
    current_.clear();
    if (rememberLanguage_ && PlayerPrefs::HasKey(kLanguagePreferenceKey)) {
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
    const bool changed = *found != CurrentLanguage();
    current_ = *found;
    if (rememberLanguage_) PlayerPrefs::SetString(kLanguagePreferenceKey, current_);
    if (changed) languageChanged.Invoke();
    return true;
}

std::optional<std::string> Localisation::TryGetTranslation(std::string_view term, std::string_view language) {
    const LanguageData* primary = nullptr;
    if (language.empty()) {
        primary = Find(CurrentLanguage());
    } else if (!(primary = Find(language))) {
        if (auto name = FindLanguage(language, true, false)) primary = Find(*name);
    }
    auto lookUp = [&](const LanguageData* l) -> std::optional<std::string> {
        if (!l) return std::nullopt;
        auto it = l->terms.find(std::string(term));
        if (it == l->terms.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
    if (auto translation = lookUp(primary)) return translation;
    const LanguageData* fallback = Find(kFallbackLanguage);
    if (fallback != primary) return lookUp(fallback);
    return std::nullopt;
}

std::string Localisation::GetTranslation(std::string_view term) {
    if (auto translation = TryGetTranslation(term)) return *translation;
    std::string key = CurrentLanguage() + '\x1f' + std::string(term);
    if (warned_.insert(std::move(key)).second)
        Log::Warning("Localisation: no translation of \"" + std::string(term) + "\" in \"" + CurrentLanguage() +
                     "\"; the term is shown");
    return std::string(term);
}

std::string Localisation::ApplyParameters(std::string_view text, const std::vector<LocalisationParameter>& parameters) {
    if (parameters.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find("{[", i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find("]}", open + 2);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const LocalisationParameter* match = nullptr;
        for (const auto& p : parameters)
            if (p.name == name) match = &p;  // the last value set for a name wins
        if (!match) {
            out.append(text.substr(open, close + 2 - open));
        } else if (match->localise) {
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
    std::string text = ApplyParameters(GetTranslation(term), parameters);
    if (applyRightToLeft && IsRightToLeft()) text = FixRightToLeft(text);
    return text;
}

}  // namespace Engine
