#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "platform/remote_config/embedded_remote_config_service.h"
#include "platform/services.h"
#include "support/returning_player.h"
#include "support/shipped_game/boot_scene.h"
#include "support/source_folders.h"

// A player's saved game as the game writes it in the data folder, for starts that begin from
// one and checks that read it back.
namespace BootScene {

// The records under GameData, the board and the purse, as the benchmarks write them too.
using ReturningPlayer::GameDataFile;
using ReturningPlayer::SavedPurse;
using ReturningPlayer::SaveLevelAndBoard;
using ReturningPlayer::SavePurse;
using ReturningPlayer::WriteGameData;

inline std::optional<nlohmann::json> ReadGameData(const std::string& id) {
    std::ifstream in(GameDataFile(id));
    if (!in) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// A reward's value as the saved reward store holds it (-1 when it is not there).
inline long StoredValue(const std::string& rewardId) {
    const std::optional<nlohmann::json> store = ReadGameData("RewardDataManager");
    if (!store || !store->contains("sync")) return -1;
    for (const auto& [handler, values] : (*store)["sync"].items())
        if (values.is_object() && values.contains(rewardId) && values[rewardId].is_number())
            return values[rewardId].get<long>();
    return -1;
}

// A returning player at a level of the map, with nothing else of the board saved.
inline void SaveLevel(int level) {
    WriteGameData("CoreGamePlayDataManager",
                  R"({"levelData":{"levelNo":)" + std::to_string(level) +
                      R"(,"servedOrderIdList":[]},"boardData":null,"storageData":null,)"
                      R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
}

// The data of a saved board cell (by its id, row * 10 + column), read as JSON; null when the
// saved board holds nothing there.
inline nlohmann::json SavedCellData(int cellId) {
    const auto record = ReadGameData("CoreGamePlayDataManager");
    if (!record || !record->contains("boardData")) return {};
    const auto& cells = (*record)["boardData"];
    const std::string key = std::to_string(cellId);
    if (!cells.contains(key) || !cells[key].is_object()) return {};
    return nlohmann::json::parse(cells[key]["data"].get<std::string>(), nullptr, false);
}

// The saved data of the food truck (a generator's cell, item type 2) with `charges` of its 12
// drops left, last used at `lastSpawn` (game-clock seconds).
inline std::string SavedFoodTruck(int charges = 12, double lastSpawn = 0.0) {
    return R"({"itemId":"1_FoodTruck","stacksLimit":[12],"lastItemSpawnTime":)" + nlohmann::json(lastSpawn).dump() +
           R"(,"remainingSpawnItemCount":)" + std::to_string(charges) +
           R"(,"canSpawn":true,"aIPlayerData":"","timerData":"","coolDownStartTime":0.0})";
}

// A player at level 8 (the shop's packages, the daily deals, the flash sale and the offer
// open) with an empty board and a full purse.
inline void SaveRichPlayer() {
    SaveLevelAndBoard(8, nlohmann::json::object());
    SavePurse({.coins = 5000, .gems = 200, .energy = 50});
}

// The level at which the shipped source energy multiplier opens; below it the multiplier's
// popup switches itself off.
constexpr int kMultiplierUnlockLevel = 3;

// A reward store whose experience bar is full at level 1 (10 points of 10).
inline void SaveFullExperienceBar() { SavePurse({.xpPoint = 10}); }

// Starts on a saved game with the remote configuration as the executable has it: the offline
// service, whose values file (when a test writes one) lies in the data folder. The game does
// not fetch yet, so the values are fetched and made active here, as a fetch at start would.
class SavedGameBootTest : public BootTest {
protected:
    void InstallServices() override {
        BootTest::InstallServices();
        Platform::RemoteConfigOptions options;
        options.dataDir = Engine::DataPath::Persistent();
        options.fetchDelaySeconds = 0;
        auto remote = std::make_shared<Platform::EmbeddedRemoteConfigService>(options);
        Platform::Services::SetRemoteConfig(remote);
        bool fetched = false;
        remote->Fetch(Engine::TimeSpan(), [&](Platform::FetchTaskResult) { fetched = true; });
        StepUntil([&] { return fetched; }, 1.0);
        bool activated = false;
        remote->Activate([&](bool) { activated = true; });
        StepUntil([&] { return activated; }, 1.0);
    }

    // The remote configuration delivers the mail list the game ships as its sample (taken
    // from the next start on).
    void WriteSampleMails() {
        const std::string mails =
            Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/mail/MailBoxConfig.json").value_or("");
        ASSERT_FALSE(mails.empty());
        std::ofstream(Engine::DataPath::Persistent() / "remote_config.json")
            << nlohmann::json{{"MailBoxConfig", nlohmann::json::parse(mails)}}.dump();
        InstallServices();
    }
};

}  // namespace BootScene
