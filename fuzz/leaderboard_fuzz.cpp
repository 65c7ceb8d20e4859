// The leaderboard's per-leaderboard record under "LB_Saved_" + id as a crash, a hand edit or an
// older install may leave it in the preferences: what the manager holds after loading it names
// the key's leaderboard and the local player, keeps a score of 0 or more and opponents of
// distinct, non-empty ids (ignoring case) with a background past the player's own, and reads
// back to itself once written.
#include <string>

#include "engine/prefs/preferences.h"
#include "features/leaderboard/leaderboard_saved_data.h"
#include "features/leaderboard/leaderboard_saved_store.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn::Feature::NewLeaderBoard;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::int32_t id = 1 + data[0] % 20;
    const std::string text(FuzzSupport::Text(data + 1, size - 1));
    Engine::PlayerPrefs::SetString(LeaderboardSavedData::Key(id), text);

    LeaderboardSavedStore store;
    store.Load(id);
    Require(store.Held().has_value());
    const LeaderboardSavedData& held = *store.Held();
    Require(held.leaderboardId == id && held.playerId == "user");
    Require(held.lastSubmittedScore >= 0);
    for (std::size_t i = 0; i < held.playerProfiles.size(); ++i) {
        Require(!held.playerProfiles[i].id.empty() && held.playerProfiles[i].profileBgIndex >= 1);
        for (std::size_t j = i + 1; j < held.playerProfiles.size(); ++j)
            Require(!SameIgnoringCase(held.playerProfiles[i].id, held.playerProfiles[j].id));
    }
    const std::optional<LeaderboardSavedData> again = LeaderboardSavedData::Read("fuzz", held.ToJson());
    Require(again && again->ToJson() == held.ToJson());
    return 0;
}
