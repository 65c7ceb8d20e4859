// The daily features' and the offers' saved records, each with one bad value written over a
// record the shipped game itself wrote, met by the game at its next start: the start reaches
// the map, logs one line naming the file (or the preference) and the field, keeps a copy of the
// file as it was, and changes nothing of the record but the bad value, which ends within its
// range. An emptied or cut record is set aside as a whole, with one line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "persistence/storage/game_data_storage.h"
#include "features/records/record_samples.h"
#include "support/saved_files_edits.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/quick_adverts.h"

using namespace BoardWalk;
using nlohmann::json;

namespace {

namespace fs = std::filesystem;

using namespace SavedFilesEdits;

// One record of the table: where it is kept and the count the bad values go into.
struct SavedRecord {
    const char* name;
    std::string id;        // the GameData record's id, or the preference's key
    bool preference;       // kept in the preferences file, not under GameData
    std::string pointer;   // the count, as a JSON pointer into the record
    std::string field;     // the count as the line names it
    std::int32_t lowest;   // the count's floor
    bool bounded;          // the record holds the count's ceiling, so 1e9 lies past it
    // The record a returning player has before the first start (none: the game writes it).
    std::function<std::optional<std::string>()> seed;
};

struct BadValue {
    const char* name;
    std::string text;  // the value's JSON; "" for the cases below
    enum Kind { Value, Emptied, Cut } kind = Value;
};

struct Case {
    SavedRecord record;
    BadValue bad;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.record.name << " with " << c.bad.name; }

template <class T>
std::function<std::optional<std::string>()> Seed(T (*sample)()) {
    return [sample] { return std::optional<std::string>(Engine::FullJson::ToJson(sample())); };
}

const std::vector<SavedRecord>& Records() {
    using namespace Orvyn::Feature;
    static const std::vector<SavedRecord> records = {
        {"DailyTasks", DailyTask::DailyTaskDataManager::kDataId, false,
         "/dailyTaskOneTaskPlayerData/0/task/taskCurrentProgress",
         "dailyTaskOneTaskPlayerData[0].task.taskCurrentProgress", 0, true, Seed(&RecordSamples::DailyTask)},
        {"DailyReward", DailyReward::DailyRewardDataManager::kDataId, false, "/lastClaimedDay", "lastClaimedDay", 0,
         true,
         [] {
             DailyReward::DailyRewardPlayerData calendar = RecordSamples::DailyReward();
             calendar.lastClaimedDay = 1;
             return std::optional<std::string>(Engine::FullJson::ToJson(calendar));
         }},
        {"BonusBank", BonusBank::BonusBankDataManager::kDataId, false, "/collectedRewardCount", "collectedRewardCount",
         0, true, Seed(&RecordSamples::BonusBank)},
        {"Offers", IAPOffer::IAPOfferDataManager::kDataId, false, "/offerProgress/0/purchaseLimitGlobal",
         "offerProgress[0].purchaseLimitGlobal", 0, false, Seed(&RecordSamples::IAPOffer)},
        {"RaveReviews", RaveReviews::RaveReviewsDataManager::kDataId, false, "/currentCollectedsmileyCount",
         "currentCollectedsmileyCount", 0, false, Seed(&RecordSamples::RaveReviews)},
        {"StarPass", StarPass::StarPassDataHandler::kId, false, "/vipPurchasesLifetime", "vipPurchasesLifetime", 0,
         false,
         [] {
             StarPass::StarPassPlayerData pass;
             pass.passId = "StarPass_1";
             pass.playerStartTime = RecordSamples::At(30, 9);
             pass.currentSlotIndex = 2;
             pass.vipPurchasesLifetime = 3;
             pass.claimedLevelForFree = {0, 1};
             return std::optional<std::string>(Engine::FullJson::ToJson(pass));
         }},
        {"AdvertPass", AdPass::AdPassManager::kPrefsKey, true, "/claimedRewardIndex", "claimedRewardIndex", 0, true,
         [] { return std::optional<std::string>(); }},
        {"DailyDeals", "DailyDeals", true, "/0/remainStock", "[0].remainStock", 0, true,
         [] { return std::optional<std::string>(); }},
    };
    return records;
}

std::vector<Case> Cases() {
    const std::vector<BadValue> values = {
        {"WrongKind", R"({"a":1})"}, {"Huge", "1000000000"}, {"Vast", "1e300"}, {"Negative", "-5"},
        {"NaNText", R"("NaN")"},     {"Emptied", "", BadValue::Emptied},         {"Cut", "", BadValue::Cut},
    };
    std::vector<Case> cases;
    for (const SavedRecord& record : Records())
        for (const BadValue& bad : values)
            // A count whose ceiling only the configuration knows takes 1e9 as a value it may hold.
            if (record.bounded || std::string(bad.name) != "Huge") cases.push_back({record, bad});
    return cases;
}

class SavedRecordsWalkTest : public BoardWalkTest, public ::testing::WithParamInterface<Case> {
protected:
    // The advert pass runs for this player only with the stand-in's adverts.
    void InstallServices() override {
        BoardWalkTest::InstallServices();
        QuickAdverts::Install();
    }

    static fs::path File(const SavedRecord& record) {
        return record.preference ? PrefsFile() : GameDataFile(record.id);
    }
    static std::optional<std::string> Text(const SavedRecord& record) {
        if (record.preference) return PrefText(record.id);
        Orvyn::Persistence::GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataFile(record.id));
    }
    static void Write(const SavedRecord& record, const std::string& text) {
        if (record.preference) return WritePrefText(record.id, text);
        WriteGameData(record.id, text);
    }
};

TEST_P(SavedRecordsWalkTest, TheStartChangesOnlyTheBadValueWithOneLineAndACopy) {
    const SavedRecord& record = GetParam().record;
    const BadValue& bad = GetParam().bad;
    SaveRichPlayer();
    if (const std::optional<std::string> seed = record.seed()) WriteGameData(record.id, *seed);
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    const std::optional<std::string> written = Text(record);
    ASSERT_TRUE(written.has_value()) << "the game kept no record " << record.id;
    const json before = json::parse(*written);
    ASSERT_TRUE(before.contains(json::json_pointer(record.pointer))) << *written;

    // The fixture's own writes of these records before a start would write over the bad value.
    dailyRewardClaimedToday = adPassOpeningSeen = starPassIntroSeen = false;
    Engine::LogCapture log;
    Restart(Options(), [&] {
        std::string text;
        if (bad.kind == BadValue::Value) {
            // The value's text put in place as a file's editor would: the JSON library itself
            // writes no 1e300 into an integer's place.
            json marked = before;
            marked[json::json_pointer(record.pointer)] = "@BAD@";
            text = marked.dump();
            text.replace(text.find("\"@BAD@\""), 7, bad.text);
        } else if (bad.kind == BadValue::Cut) {
            text = written->substr(0, written->size() / 2);
        }
        Write(record, text);
        log.Clear();
    });
    // Threads of the stand-ins answer in real time: a loaded machine takes more frames.
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 30.0)) << "the start did not reach the map";
    Seconds(2);

    // For a record set aside whole, the line names the file (or preference) itself.
    const std::string field = bad.kind == BadValue::Value ? record.field : record.id;
    const std::string file = record.preference ? std::string(Engine::Preferences::kFileName) : record.id;
    std::string lines;
    long naming = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.level == Engine::LogLevel::Info) continue;
        lines += entry.message + "\n";
        if (entry.message.find(file) != std::string::npos && entry.message.find(field) != std::string::npos) ++naming;
    }
    EXPECT_EQ(naming, 1) << "one line names " << file << " and " << field << ":\n" << lines;
    EXPECT_EQ(CopiesBeside(File(record)).size(), 1u) << "one copy of " << File(record).filename() << " is kept";

    if (bad.kind != BadValue::Value) return;
    const std::optional<std::string> now = Text(record);
    ASSERT_TRUE(now.has_value());
    json after = json::parse(*now, nullptr, false);
    ASSERT_FALSE(after.is_discarded()) << *now;
    const json repaired = after.contains(json::json_pointer(record.pointer)) ? after[json::json_pointer(record.pointer)] : json();
    ASSERT_TRUE(repaired.is_number_integer()) << "the count is " << repaired.dump();
    EXPECT_GE(repaired.get<std::int64_t>(), record.lowest);
    EXPECT_LT(repaired.get<std::int64_t>(), 1000000000);
    // Nothing else of the record changed.
    after[json::json_pointer(record.pointer)] = before[json::json_pointer(record.pointer)];
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(BadSavedValues, SavedRecordsWalkTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.record.name) + "_" + info.param.bad.name;
                         });

}  // namespace
