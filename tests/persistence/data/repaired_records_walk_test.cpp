// The records of the collection, the version bonus, the area tasks, the experience and the
// event tickets, and the remove-ads and advert-quota preferences, met by the shipped game at
// a start with one bad value: a value of the wrong kind, 1e9, 1e300, -5 or "NaN" in one field,
// an empty text or one cut short. Each start reaches the map, logs one line naming the file (or
// the preference) and the field, keeps one copy of the file as it was, and changes nothing
// but the bad value; a whole text that does not read starts its record from its defaults, and
// a value within its range (a purchase count of 1e9) is left as it is, without a word.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "support/saved_files_edits.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using namespace SavedFilesEdits;

// Where a record lives: a file under GameData, or a text entry of the preferences.
struct Record {
    std::string id;
    bool preference = false;
    // The valid record the case starts from, written before the start when the first start
    // writes none of its own.
    Json valid;

    fs::path File() const {
        return preference ? PrefsFile() : Engine::DataPath::Persistent() / "GameData" / (id + ".json");
    }
    std::optional<std::string> Text() const {
        if (preference) return PrefText(id);
        std::ifstream in(File());
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& text) const {
        if (preference)
            WritePrefText(id, text);
        else
            WriteGameData(id, text);
    }
};

const Record kCollection{"CollectionManager", false,
                         Json::parse(R"({"wildCardCount":2,"wildCardPoints":3,"remainWildCardPointsToAdd":1,)"
                                     R"("albumPlayerDatas":[{"albumId":"Album1","unLockedCards":["C1","C2"],)"
                                     R"("unVisitedCards":["C2"],"isCompleted":false,"isRewardGiven":false},)"
                                     R"({"albumId":"Album2","unLockedCards":["C7"],"unVisitedCards":[],)"
                                     R"("isCompleted":false,"isRewardGiven":false}]})")};
const Record kVersion{"VersionDataManager", false,
                      Json::parse(R"({"lastBuildVersion":0,"totalIapPurchaseNumber":3,"totalRewardedAdWatch":7,)"
                                  R"("totalAdRevenue":0.25})")};
// The first start writes the task record of its area; the case edits that one.
const Record kTasks{"TaskManager", false, Json()};
const Record kRewards{"RewardDataManager", false, Json()};
const Record kRemoveAds{"RemoveAdIAPPlayerData", true,
                        Json::parse(R"({"isPopupShownInDay":true,"isRemoveAdPurchased":false})")};
const Record kAdQuota{"AdDataPrefKey", true,
                      Json::parse(R"({"adPlayerDatas":[{"adLocation":1,"startTime":1000.0,"remainingAdCount":1},)"
                                  R"({"adLocation":2,"startTime":1000.0,"remainingAdCount":0}]})")};

struct BadRecord {
    const char* name;
    Record record;
    // The JSON pointer of the bad value and the value written there; an empty pointer writes
    // `text` as the whole record instead.
    std::string pointer;
    Json value;
    std::string text;
    // The field the line names ("runningTasks[0].taskState"), or the words of the loader's
    // line for a whole record that does not read.
    std::string field;
    // The value the record holds there after the start; null: whatever the start makes of it.
    Json repaired;
    // False for a value within its range: nothing is logged, copied or changed.
    bool repairs = true;
};

// A value out of range or of the wrong kind at `pointer`, repaired to `repaired`.
BadRecord Bad(const char* name, const Record& record, std::string pointer, Json value, std::string field,
              Json repaired) {
    return {name, record, std::move(pointer), std::move(value), {}, std::move(field), std::move(repaired), true};
}
// A value within its range, which stays.
BadRecord Kept(const char* name, const Record& record, std::string pointer, const Json& value, std::string field) {
    return {name, record, std::move(pointer), value, {}, std::move(field), value, false};
}
// A whole text that does not read.
BadRecord Damaged(const char* name, const Record& record, std::string text) {
    return {name, record, {}, {}, std::move(text), record.preference ? record.id : "could not be read", {}, true};
}

const std::vector<BadRecord>& Cases() {
    static const std::vector<BadRecord> cases = {
        // The collection: one album's bad value costs only that value.
        Bad("CollectionCountOfTheWrongKind", kCollection, "/wildCardCount", "two", "wildCardCount", 0),
        Bad("CollectionFlagOf1e9", kCollection, "/albumPlayerDatas/1/isCompleted", 1e9,
            "albumPlayerDatas[1].isCompleted", false),
        Bad("CollectionPointsOf1e300", kCollection, "/wildCardPoints", 1e300, "wildCardPoints", 0),
        Bad("NegativeWildCards", kCollection, "/wildCardCount", -5, "wildCardCount", 0),
        Bad("CollectionFlagNaN", kCollection, "/albumPlayerDatas/0/isRewardGiven", "NaN",
            "albumPlayerDatas[0].isRewardGiven", false),
        Bad("CollectionAlbumOfTheWrongKind", kCollection, "/albumPlayerDatas/0", 5, "albumPlayerDatas[0]", nullptr),
        Damaged("EmptyCollection", kCollection, ""),
        Damaged("TruncatedCollection", kCollection, R"({"wildCardCount":2,"albumPlayerDatas":[{"albumId":"Al)"),
        // The version record: the lifetime purchase count stays whatever else is bad.
        // The start settles the version it runs, whatever the record said.
        Bad("VersionOfTheWrongKind", kVersion, "/lastBuildVersion", Json::array({1}), "lastBuildVersion", nullptr),
        Bad("RevenueOf1e300", kVersion, "/totalAdRevenue", 1e300, "totalAdRevenue", 0.0),
        Bad("NegativePurchaseCount", kVersion, "/totalIapPurchaseNumber", -5, "totalIapPurchaseNumber", 0),
        Bad("RewardedAdsNaN", kVersion, "/totalRewardedAdWatch", "NaN", "totalRewardedAdWatch", 0),
        Kept("PurchaseCountOf1e9Stays", kVersion, "/totalIapPurchaseNumber", 1000000000, "totalIapPurchaseNumber"),
        Damaged("EmptyVersion", kVersion, "  "),
        Damaged("TruncatedVersion", kVersion, R"({"lastBuildVersion":0,"totalIapPurch)"),
        // The area tasks: a bad state costs only that entry's state.
        Bad("TaskStateOfTheWrongKind", kTasks, "/runningTasks/0/taskState", Json::object(), "runningTasks[0].taskState",
            0),
        Bad("TaskStateOf1e9", kTasks, "/runningTasks/0/taskState", 1000000000, "runningTasks[0].taskState", 0),
        Bad("TaskStateOf1e300", kTasks, "/runningTasks/0/taskState", 1e300, "runningTasks[0].taskState", 0),
        Bad("NegativeTaskState", kTasks, "/runningTasks/0/taskState", -5, "runningTasks[0].taskState", 0),
        Bad("TaskStateNaN", kTasks, "/runningTasks/0/taskState", "NaN", "runningTasks[0].taskState", 0),
        // The only open task's entry lost: the area's list is rebuilt from its decor, the
        // task open again.
        Bad("TaskEntryOfTheWrongKind", kTasks, "/runningTasks/0", "T1", "runningTasks[0]",
            Json::parse(R"({"taskId":"T1","taskState":0})")),
        Bad("ChestPercentageOf1e9", kTasks, "/lastRewardClaimedPercentage", 1000000000, "lastRewardClaimedPercentage",
            100),
        Bad("NegativeCompletedTasks", kTasks, "/completedTaskCount", -5, "completedTaskCount", 0),
        // The experience and the event tickets.
        Bad("NegativeXpPoints", kRewards, "/sync/Experience/XP Point", -5, "XP Point", 0),
        Bad("NegativeEventTickets", kRewards, "/sync/EventTickets/HotPlateTicket", -5, "HotPlateTicket", 0),
        // The remove-ads preference.
        Bad("RemoveAdsFlagOfTheWrongKind", kRemoveAds, "/isPopupShownInDay", Json::array(), "isPopupShownInDay", false),
        Bad("RemoveAdsFlagNaN", kRemoveAds, "/isPopupShownInDay", "NaN", "isPopupShownInDay", false),
        Damaged("EmptyRemoveAds", kRemoveAds, ""),
        Damaged("TruncatedRemoveAds", kRemoveAds, R"({"isPopupShownInDay":tr)"),
        // The advert quota preference: one window's bad value costs only that value; a count
        // is held to the most a window of the shipped tables gives its location (5 bubbles).
        Bad("AdvertsLeftOf1e9", kAdQuota, "/adPlayerDatas/0/remainingAdCount", 1000000000,
            "adPlayerDatas[0].remainingAdCount", 5),
        Bad("AdvertWindowOf1e300", kAdQuota, "/adPlayerDatas/1/startTime", 1e300, "adPlayerDatas[1].startTime",
            nullptr),
        Bad("AdvertsLeftNaN", kAdQuota, "/adPlayerDatas/0/remainingAdCount", "NaN", "adPlayerDatas[0].remainingAdCount",
            0),
        Bad("AdvertWindowOfTheWrongKind", kAdQuota, "/adPlayerDatas/1", "x", "adPlayerDatas[1]", nullptr),
        Damaged("EmptyAdQuota", kAdQuota, ""),
        Damaged("TruncatedAdQuota", kAdQuota, R"({"adPlayerDatas":[{"adLocation":1,)"),
    };
    return cases;
}

// `json` without the value at `pointer` (an element of a list removed from it).
Json Without(Json json, const std::string& pointer) {
    const Json::json_pointer at(pointer);
    if (!json.contains(at)) return json;
    Json& parent = json[at.parent_pointer()];
    if (parent.is_array())
        parent.erase(static_cast<std::size_t>(std::stoul(at.back())));
    else
        parent.erase(at.back());
    return json;
}

class RepairedRecordsWalkTest : public BoardWalkTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(RepairedRecordsWalkTest, TheStartRepairsOnlyTheBadValueAndKeepsACopy) {
    const BadRecord& bad = GetParam();
    const Record& record = bad.record;
    SaveReturningPlayersBoard(Json::object());
    if (!record.preference && !record.valid.is_null()) record.Write(record.valid.dump());
    BootToTheMap();

    Engine::LogCapture log;
    Json before;
    Restart(Options(), [&] {
        if (record.preference) record.Write(record.valid.dump());
        const std::optional<std::string> text = record.Text();
        ASSERT_TRUE(text.has_value()) << record.id << " was never saved";
        before = Json::parse(*text);
        if (bad.pointer.empty()) {
            record.Write(bad.text);
        } else {
            Json edited = before;
            ASSERT_TRUE(edited.contains(Json::json_pointer(bad.pointer)))
                << bad.pointer << " is not in " << edited.dump();
            edited[Json::json_pointer(bad.pointer)] = bad.value;
            record.Write(edited.dump());
        }
        log.Clear();
    });
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0)) << "the start reaches the map";
    ASSERT_TRUE(game->IsInMeta());
    Seconds(2);
    Engine::PlayerPrefs::Save();
    Orvyn::Persistence::GameDataStorage::Flush();

    const std::string stem = record.File().stem().string();
    std::vector<std::string> naming;
    for (const auto& entry : log.Entries())
        if (entry.level != Engine::LogLevel::Info && entry.message.find(bad.field) != std::string::npos &&
            entry.message.find(stem) != std::string::npos)
            naming.push_back(entry.message);
    const std::size_t lines = bad.repairs ? 1 : 0;
    EXPECT_EQ(naming.size(), lines) << "lines naming " << stem << " and " << bad.field << ":\n"
                                    << ::testing::PrintToString(naming);
    EXPECT_EQ(CopiesBeside(record.File()).size(), lines) << "copies of " << record.File().filename();

    if (bad.pointer.empty()) return;
    const std::optional<std::string> text = record.Text();
    ASSERT_TRUE(text.has_value());
    const Json after = Json::parse(*text);
    // Everything beside the bad value reads back as it was; an entry that is no record is dropped.
    if (bad.field.ends_with(']') && bad.repaired.is_null()) {
        EXPECT_EQ(after, Without(before, bad.pointer));
    } else {
        EXPECT_EQ(Without(after, bad.pointer), Without(before, bad.pointer)) << after.dump();
    }
    if (!bad.repaired.is_null()) {
        EXPECT_EQ(after[Json::json_pointer(bad.pointer)], bad.repaired) << after.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(BadRecords, RepairedRecordsWalkTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

}  // namespace
