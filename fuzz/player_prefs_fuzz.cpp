// "PlayerPrefs.json" as a crash, a disk fault or a hand edit may leave it: any bytes as the
// file. A file the store does not take is moved aside with an error line (nothing lost); a
// file it takes is kept, and the store written again reads back to the same entries.
#include <string>

#include "engine/prefs/preferences.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;

namespace {

// The file the store writes after one change of a key of its own: equal files mean equal
// entries, whatever keys the input held.
std::string Rewritten(const std::filesystem::path& folder, std::int32_t mark) {
    Engine::Preferences prefs(folder);
    prefs.SetInt("fuzz mark", mark);
    Require(prefs.Save());
    const auto text = Engine::Files::ReadAllText(prefs.FilePath());
    Require(text.has_value());
    return *text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    const std::filesystem::path& folder = FuzzSupport::FreshDataFolder();
    const std::filesystem::path file = folder / Engine::Preferences::kFileName;
    FuzzSupport::WriteFile(file, FuzzSupport::Text(data, size));

    std::string first;
    {
        Engine::Preferences prefs(folder);
        const bool setAside = Engine::Files::Exists(folder / "PlayerPrefs.json.corrupt");
        Require(setAside != Engine::Files::Exists(file));
        if (setAside) Require(FuzzSupport::QuietLog::problems > 0);
        prefs.SetInt("fuzz mark", 1);
        Require(prefs.Save());
        first = *Engine::Files::ReadAllText(file);
    }
    FuzzSupport::QuietLog::problems = 0;
    Rewritten(folder, 2);
    Require(Rewritten(folder, 1) == first);
    Require(FuzzSupport::QuietLog::problems == 0);
    return 0;
}
