// A language's term file as a hand edit or a bad download may leave it: any bytes. The one-pass
// reader must give what a parsed tree of the same text holds (the last value of a member given
// twice, the terms whose translation is a string, how many were not), and the languages read
// from it, at once or put off until asked for, must hold the same terms.
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/json/json_detail.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/term_file.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;

namespace {

Engine::TermFile FromTree(std::string_view text) {
    Engine::TermFile file;
    // The reader refuses what no reader can take safely, as the game's tree reader does.
    if (Engine::JsonDetail::ExceedsMaxDepth(text, false)) return file;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return file;
    file.object = true;
    auto text_of = [&](const char* key) -> std::optional<std::string> {
        auto it = root.find(key);
        if (it == root.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto flag_of = [&](const char* key) {
        auto it = root.find(key);
        if (it == root.end()) return Engine::TermFile::Flag::Absent;
        if (!it->is_boolean()) return Engine::TermFile::Flag::NotABoolean;
        return it->get<bool>() ? Engine::TermFile::Flag::True : Engine::TermFile::Flag::False;
    };
    file.language = text_of("language");
    file.code = text_of("code");
    file.enabled = flag_of("enabled");
    file.rightToLeft = flag_of("rightToLeft");
    if (auto terms = root.find("terms"); terms != root.end()) {
        file.termsKind = terms->is_object() ? Engine::TermFile::Terms::Object : Engine::TermFile::Terms::NotAnObject;
        if (terms->is_object()) {
            for (auto it = terms->begin(); it != terms->end(); ++it) {
                if (it.value().is_string())
                    file.terms.emplace(it.key(), it.value().get<std::string>());
                else
                    ++file.skippedTerms;
            }
        }
    }
    return file;
}

size_t TermCount(Engine::Localisation& localisation) {
    size_t count = 0;
    for (const auto& language : localisation.languages()) count += language.terms.size();
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    const std::string_view text = FuzzSupport::Text(data, size);
    const Engine::TermFile read = Engine::TermFile::Read(text);
    const Engine::TermFile tree = FromTree(text);
    Require(read.object == tree.object);
    Require(read.language == tree.language);
    Require(read.code == tree.code);
    Require(read.enabled == tree.enabled);
    Require(read.rightToLeft == tree.rightToLeft);
    Require(read.termsKind == tree.termsKind);
    Require(read.terms == tree.terms);
    Require(read.skippedTerms == tree.skippedTerms);

    // The input as a feature's set of a language read before it: merged at once, or put off
    // (when it opens by naming the language) and read at the first look-up; the same terms.
    const std::filesystem::path& folder = FuzzSupport::FreshDataFolder();
    const std::filesystem::path root = folder / "localisation";
    std::filesystem::create_directories(root / "feature");
    const std::string name = read.language.value_or("Fuzz");
    nlohmann::json top = {{"language", name}, {"terms", {{"Kept", "kept"}}}};
    FuzzSupport::WriteFile(root / "Top.json", top.dump());
    FuzzSupport::WriteFile(root / "feature" / "Set.json", std::string(text));
    Engine::Localisation fromFolder;
    fromFolder.LoadFolder(root);
    Engine::Localisation atOnce;
    atOnce.LoadFolder(folder / "none");  // read, so that it never falls back on the shipped terms
    atOnce.LoadLanguageText(top.dump(), "Top.json");
    atOnce.MergeLanguageText(text, "Set.json");
    // Looked up before anything reads the whole list, so a set put off is read by the look-up.
    for (const auto& [term, translation] : read.terms) {
        if (translation.empty()) continue;
        for (const auto& language : atOnce.languages())
            Require(fromFolder.TryGetTranslation(term, language.name) == atOnce.TryGetTranslation(term, language.name));
    }
    Require(TermCount(fromFolder) == TermCount(atOnce));
    return 0;
}
