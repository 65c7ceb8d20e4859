/*
 * Tests RewardDataManager on a small hand-made store: loading and saving its record, changing
 * amounts, taking over cloud copies and finding the handler of an id. A test may put a record in
 * place with WriteSavedFile, then calls Start, which loads it and writes the result back. A change
 * then goes to the handler of the id, on to the listeners and last into the file, which SavedFile
 * reads for comparison. The doubles ui, shortage and analyticsData record what the manager reports
 * on the way. Where a second run is needed, TearDown and SetUp replace the whole store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/loop/engine.h"
#include "reward_test_support.h"
#include "support/source_folders.h"

using namespace RewardTestSupport;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

std::string Golden(const std::string& name) {
    const std::filesystem::path path = TestSourceFolders::Tests() / "persistence" / "rewards" / "golden" / name;
    // A missing file becomes a text that no record can equal, so the comparison fails and prints
    // the name of the file.
    std::string text = Engine::Files::ReadAllText(path).value_or("<missing golden file " + name + ">");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Line ends at the very end are cut, since the record is written without one. The remaining
    // bytes have to match exactly.
    return text;
}

using RewardDataManagerTest = RewardStoreTest;

TEST_F(RewardDataManagerTest, ANewPlayerGetsEveryDefaultAndTheFileHoldsBothParts) {
    // Having no saved file counts as success, and the defaults are written at once.
    EXPECT_TRUE(Start());
    EXPECT_EQ(SavedFile(), Golden("new_player_record.json"));
    EXPECT_EQ(manager->GetRewardValue("Coin"), 250);
    EXPECT_EQ(manager->GetRewardValue("HotPlateTicket"), 3);
    // The cloud text is the content of "sync" without that key around it; the tickets are local
    // and do not appear.
    EXPECT_EQ(manager->GetCloudSyncData(), R"({"Currency":{"Coin":250,"Gem":15,"Leaf":0},"EnergySystemEnergy":{"Energy":100}})");
}

TEST_F(RewardDataManagerTest, EveryChangeWritesTheRecordInlinedAndCompact) {
    Start();
    // The values after the four changes are Coin 250 + 50 = 300, Gem 15 - 5 = 10 and
    // HotPlateTicket 3 + 2 = 5, with a booster of 3600 running beside them.
    manager->AddRewardValue("Coin", 50, false);
    manager->SubtractRewardValue("Gem", 5, false);
    manager->AddRewardValue("EnergyCapBoost", 2, false, 3600);
    manager->AddRewardValue("HotPlateTicket", 2, false, CurrencyEarnType::FreeEarn);
    EXPECT_EQ(SavedFile(), Golden("reward_record.json"));

    // The file reads back into the same values, and writing again gives the same bytes.
    const std::string written = SavedFile();
    // Builds a fresh manager for the second run. The record is held in a local variable and
    // written back after SetUp, before Start reads it.
    TearDown();
    SetUp();
    WriteSavedFile(written);
    EXPECT_TRUE(Start());
    EXPECT_EQ(manager->GetRewardValue("Coin"), 300);
    EXPECT_EQ(manager->GetRewardValue("Gem"), 10);
    EXPECT_TRUE(boosters->IsBoosterActive(BoosterType::EnergyCapBoost));
    // Loading writes the record again, so equal bytes here mean that a load and a save change
    // nothing.
    EXPECT_EQ(SavedFile(), written);
}

TEST_F(RewardDataManagerTest, PartsMissingFromTheRecordGetTheirDefaults) {
    // "sync" lacks the energy handler, "nonSync" lacks the tickets; an entry of a handler that
    // no longer exists is kept as it was.
    WriteSavedFile(R"({"sync":{"Currency":{"Coin":7,"Gem":1,"Leaf":2},"Retired":{"x":1}},"nonSync":{"TimeBoosters":{"activeBoosters":[]}}})");
    EXPECT_TRUE(Start());
    EXPECT_EQ(manager->GetRewardValue("Coin"), 7);
    EXPECT_EQ(manager->GetRewardValue("Energy"), 100);
    EXPECT_EQ(manager->GetRewardValue("HotPlateTicket"), 3);
    // Defaults are added behind the entries that were read: the energy comes after "Retired", not
    // next to the currency.
    EXPECT_EQ(SavedFile(),
              R"({"sync":{"Currency":{"Coin":7,"Gem":1,"Leaf":2},"Retired":{"x":1},"EnergySystemEnergy":{"Energy":100}},)"
              R"("nonSync":{"TimeBoosters":{"activeBoosters":[]},"EventTickets":{"HotPlateTicket":3}}})");
}

TEST_F(RewardDataManagerTest, AnUnreadableRecordReportsFailureWithTheDefaults) {
    struct Case {
        const char* text;
        bool logged;
    };
    // In order: a record cut short, text that is no JSON, valid JSON whose "sync" is an array, and
    // blanks. Blanks fail as well, but without an error in the log.
    for (const Case& c : {Case{R"({"sync":{"Currency":{"Coin":9)", true}, Case{"garbage", true},
                          Case{R"({"sync":[1,2],"nonSync":{}})", true}, Case{"   ", false}}) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        WriteSavedFile(c.text);
        LogCapture log;
        EXPECT_FALSE(Start());
        EXPECT_EQ(log.Contains("Failed to parse RewardDataManager data: ", LogLevel::Error), c.logged);
        // The cut record named 9 coins; the default of 250 shows that no part of a broken record
        // is used.
        EXPECT_EQ(manager->GetRewardValue("Coin"), 250);
        EXPECT_EQ(manager->GetRewardValue("HotPlateTicket"), 3);
    }
}

TEST_F(RewardDataManagerTest, SubtractingExactlyTheBalanceSucceedsAndOneMoreChangesNothing) {
    Start();
    std::vector<std::string> heard;
    // Serves as the owner of the registration. It has to live as long as the changes are to be
    // heard.
    Engine::Object listener;
    manager->RegisterOnRewardItemChange(
        "Coin", &listener, [&](int o, int n) { heard.push_back(std::to_string(o) + ">" + std::to_string(n)); });

    std::vector<bool> responses;
    // Starts at a value no balance here has, so a response that never ran would show up.
    std::int32_t balanceSeenByResponse = -1;
    manager->SubtractRewardValue("Coin", 250, true, [&](bool ok) {
        responses.push_back(ok);
        balanceSeenByResponse = manager->GetRewardValue("Coin");
    });
    EXPECT_EQ(responses, std::vector<bool>{true});
    EXPECT_EQ(balanceSeenByResponse, 250);  // called before the change
    EXPECT_EQ(manager->GetRewardValue("Coin"), 0);
    EXPECT_EQ(heard, std::vector<std::string>{"250>0"});
    EXPECT_NE(SavedFile().find(R"("Coin":0)"), std::string::npos);
    // Reaching exactly zero is no shortage. The shortage is reported further down, when 1 is asked
    // of a balance of 0.
    EXPECT_TRUE(shortage->ids.empty());

    // Taken before the refused spend, to show that a refusal does not touch the file.
    const std::string before = SavedFile();
    manager->SubtractRewardValue("Coin", 1, true, [&](bool ok) { responses.push_back(ok); });
    EXPECT_EQ(responses, (std::vector<bool>{true, false}));
    EXPECT_EQ(manager->GetRewardValue("Coin"), 0);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(SavedFile(), before);
    EXPECT_EQ(shortage->ids, std::vector<std::string>{"Coin"});
    // The counters were told only of the change that happened; the spend was reported once.
    EXPECT_EQ(ui->calls, (std::vector<std::pair<std::string, std::int32_t>>{{"Coin", 0}}));
    EXPECT_EQ(analyticsData->events, std::vector<std::string>{"spend Coin 250"});
}

TEST_F(RewardDataManagerTest, ListenersHearOldAndNewValuesBeforeTheRecordIsSaved) {
    Start();
    std::vector<std::string> heard;
    // The same key serves for three ids. Deregistering names the id as well, so removing it from
    // "Coin" leaves the other two connected.
    const Engine::SignalKey key{this, 1};
    // Held by pointer so that the owner can be destroyed in the middle of the test.
    auto listener = std::make_unique<Engine::Object>();
    for (const char* id : {"Coin", "Energy", "HotPlateTicket"}) {
        manager->RegisterOnRewardItemChange(
            id, listener.get(),
            [&heard, id, this](int o, int n) {
                // The file still holds the old value while listeners run.
                const bool saved = SavedFile().find("\"" + std::string(id) + "\":" + std::to_string(n)) != std::string::npos;
                // The mark " saved" is added when the file already shows the new value, so its
                // absence proves that the listener ran before the write.
                heard.push_back(std::string(id) + " " + std::to_string(o) + ">" + std::to_string(n) + (saved ? " saved" : ""));
            },
            key);
    }
    manager->AddRewardValue("Coin", 40, false);
    // A negative amount is allowed in an add: 100 - 30 = 70, which the subtraction below takes to
    // 0.
    manager->AddRewardValue("Energy", -30, false);
    // Adding nothing still calls the listeners. Old and new value are both 3, so the file matches
    // already and the entry carries the mark without any early save.
    manager->AddRewardValue("HotPlateTicket", 0, false);
    manager->SubtractRewardValue("Energy", 70, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"Coin 250>290", "Energy 100>70", "HotPlateTicket 3>3 saved", "Energy 70>0"}));

    manager->DeregisterOnRewardItemChange("Coin", key);
    manager->AddRewardValue("Coin", 1, false);
    EXPECT_EQ(heard.size(), 4u);

    // Once its owner is gone a listener is never called, though nobody deregistered it.
    listener.reset();
    // Energy and tickets were never deregistered, so the count staying at 4 is due to the owner
    // being gone.
    manager->AddRewardValue("Energy", 1, false);
    manager->AddRewardValue("HotPlateTicket", 1, false);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(RewardDataManagerTest, EarnReportsAndCountersFollowTheHandlerOfTheId) {
    Start();
    // The flag after the amount asks for the counters, the earn type for an analytics report. The
    // last number in a reported event is that type: 2 for PaidEarn, 3 for IapEarn and 1 for
    // FreeEarn.
    manager->AddRewardValue("Coin", 10, true, CurrencyEarnType::PaidEarn);
    manager->AddRewardValue("Energy", 5, false, CurrencyEarnType::IapEarn);
    // Tickets move the counter to 3 + 1 = 4 but are not reported to analytics, even with an earn
    // type.
    manager->AddRewardValue("HotPlateTicket", 1, true, CurrencyEarnType::FreeEarn);
    manager->AddRewardValue(RewardPlayerData("Gem", 4, 0), false, CurrencyEarnType::FreeEarn);
    // No earn type is given for the list, so neither entry is reported. The coins end at 250 + 10
    // + 1 = 261.
    manager->AddRewardValue(std::vector<RewardData>{RewardData("Coin", 1), RewardData("Leaf", 2)}, false);
    EXPECT_EQ(analyticsData->events, (std::vector<std::string>{"earn Coin 10 2", "earn Energy 5 3", "earn Gem 4 1"}));
    EXPECT_EQ(ui->calls, (std::vector<std::pair<std::string, std::int32_t>>{{"Coin", 260}, {"HotPlateTicket", 4}}));
    EXPECT_EQ(manager->GetRewardValue("Coin"), 261);
    EXPECT_EQ(manager->GetRewardValue("Leaf"), 2);
}

TEST_F(RewardDataManagerTest, DurationsReachTimedRewardsOnly) {
    Start();
    // The duration has no effect on a plain currency: the coins simply become 250 + 5 = 255.
    manager->AddRewardValue("Coin", 5, false, 3600);
    EXPECT_EQ(manager->GetRewardValue("Coin"), 255);
    manager->AddRewardValue(RewardData("PuzzleMaster2x", 2, 600), false, CurrencyEarnType::FreeEarn);
    EXPECT_TRUE(boosters->IsBoosterActive(BoosterType::PuzzleMaster2x));
    // A timed reward has no balance to read. It is active or not, and its value stays 0.
    EXPECT_EQ(manager->GetRewardValue("PuzzleMaster2x"), 0);
    EXPECT_TRUE(analyticsData->events.empty());
}

TEST_F(RewardDataManagerTest, ACloudCopyReplacesTheCloudPartAndKeepsLocalValues) {
    Start();
    manager->AddRewardValue("HotPlateTicket", 10, false);
    // The copy holds the currency alone and has no entry for the energy or the tickets.
    EXPECT_TRUE(manager->SetCloudSyncData(R"({"Currency":{"Coin":999,"Gem":1,"Leaf":5}})"));
    EXPECT_EQ(manager->GetRewardValue("Coin"), 999);
    EXPECT_EQ(manager->GetRewardValue("Energy"), 100);  // absent from the copy: defaults
    // Tickets are not part of the cloud text, so the local 3 + 10 = 13 stays.
    EXPECT_EQ(manager->GetRewardValue("HotPlateTicket"), 13);

    // Unreadable cloud text changes nothing.
    LogCapture log;
    EXPECT_FALSE(manager->SetCloudSyncData(R"({"Currency":)"));
    // Empty text is refused here, although a start without a saved file succeeds with the
    // defaults.
    EXPECT_FALSE(manager->SetCloudSyncData(""));
    EXPECT_TRUE(log.Contains("Failed to parse RewardDataManager data: ", LogLevel::Error));
    EXPECT_EQ(manager->GetRewardValue("Coin"), 999);
}

TEST_F(RewardDataManagerTest, NothingIsWrittenWhileARecordIsApplied) {
    // A boost that ended while the game was closed: applying the record announces its end,
    // which asks for a save. The half-applied record (coins not loaded yet) must not reach
    // the file; the write-back after the load stores the whole of it.
    const std::string stored =
        R"({"sync":{"Currency":{"Coin":1,"Gem":1,"Leaf":1}},"nonSync":{"TimeBoosters":{"activeBoosters":[)"
        R"({"type":1,"value":2,"endTime":1000.0,"isActive":true}]}}})";
    WriteSavedFile(stored);
    std::vector<std::string> seenInFile;
    // The signal is static and would outlive the test; the scoped connection removes the listener,
    // which refers to local variables.
    const Engine::ScopedConnection heard = TimeBoostersDataHandler::OnBoosterStatusChanged.Connect(
        [&](BoosterType, bool) { seenInFile.push_back(SavedFile()); });
    // Handlers load in the order of this list, so the swap must come before Start. With the
    // currency first, its coins would already be loaded when the booster announces its end.
    std::swap(manager->_dataHandlers.front(), manager->_dataHandlers.back());  // the boosters load first
    EXPECT_TRUE(Start());
    // One entry means one announcement, and its text shows that the file was still the stored one
    // at that moment.
    EXPECT_EQ(seenInFile, std::vector<std::string>{stored});
    EXPECT_EQ(manager->GetRewardValue("Coin"), 1);
    EXPECT_NE(SavedFile().find(R"("isActive":false)"), std::string::npos);
    EXPECT_NE(SavedFile().find(R"("Coin":1)"), std::string::npos);
}

TEST_F(RewardDataManagerTest, IdsWithoutAHandlerAreLoggedAndDoNothing) {
    Start();
    LogCapture log;
    // Starts as true so that the false below proves the callback ran.
    bool response = true;
    EXPECT_EQ(manager->GetRewardValue("Diamond"), 0);
    manager->AddRewardValue("Diamond", 5, true);
    manager->SubtractRewardValue("Diamond", 5, true, [&](bool ok) { response = ok; });
    EXPECT_FALSE(response);
    EXPECT_TRUE(log.Contains("no data handler keeps the reward id \"Diamond\"", LogLevel::Error));
    EXPECT_FALSE(manager->IsItCurrencyOrEnergy("Diamond"));
    EXPECT_FALSE(manager->IsIdManagedByCharacter("Diamond"));
    EXPECT_TRUE(ui->calls.empty());
    // The refused subtraction is not taken for a shortage, because there is no balance that could
    // be too low.
    EXPECT_TRUE(shortage->ids.empty());
}

TEST_F(RewardDataManagerTest, ClassificationGoesByTheExactClassOfTheHandler) {
    // Adds nothing to its base, so any difference in the answers comes from the class alone.
    struct SpecialCurrency : CurrencyDataHandler {};
    auto ids = Ids({"Star"}, {0});
    Engine::GameObject* root = manager->gameObject();
    auto* special = AddHandler<SpecialCurrency>(root, "Special", true, *ids);
    // Event lookup goes by this id. It differs from the key "Special" on purpose, so the two
    // checks at the end can tell them apart.
    special->id = ComponentId("StarEvent");
    Start();
    EXPECT_TRUE(manager->IsItCurrencyOrEnergy("Coin"));
    EXPECT_TRUE(manager->IsItCurrencyOrEnergy("Energy"));
    EXPECT_FALSE(manager->IsItCurrencyOrEnergy("HotPlateTicket"));
    EXPECT_FALSE(manager->IsItCurrencyOrEnergy("Star"));  // a subclass is not the class
    EXPECT_TRUE(manager->IsItTimeBasedReward("EnergyCapBoost"));
    EXPECT_TRUE(manager->IsIdManagedByTimeBoosters("PuzzleMaster2x"));
    EXPECT_FALSE(manager->IsIdManagedByCollection("Coin"));
    EXPECT_TRUE(manager->IsRewardManagedByEvent("StarEvent", "Star"));
    EXPECT_FALSE(manager->IsRewardManagedByEvent("Special", "Star"));  // the handler key is not its id
}

TEST_F(RewardDataManagerTest, AnIdClaimedTwiceStaysWithTheFirstHandler) {
    auto ids = Ids({"Gem"}, {99});
    // Added before Start, so both handlers are present when the ids are assigned. It comes after
    // the currency handler, which therefore keeps "Gem".
    auto* second = AddHandler<CurrencyDataHandler>(manager->gameObject(), "Premium", true, *ids);
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Reward id \"Gem\" is claimed by two handlers: it stays with \"Currency\"", LogLevel::Error));
    EXPECT_EQ(manager->HandlerOf("Gem"), currency);
    EXPECT_EQ(manager->GetRewardValue("Gem"), 15);
    // The second handler still keeps its own 99; it is just not the one the manager asks for this
    // id.
    EXPECT_EQ(second->GetRewardValue("Gem"), 99);
}

// With the save writer running the record is put together on its thread, from the values
// copied at the frame's end: the same bytes as a record made in the frame, a retired handler's
// entry kept.
TEST_F(RewardDataManagerTest, TheWritersRecordIsTheFramesRecordByteForByte) {
    WriteSavedFile(R"({"sync":{"Currency":{"Coin":7,"Gem":1,"Leaf":2},"Retired":{"x":1}},"nonSync":{}})");
    // Started before the manager, so the write-back after the load already happens with the writer
    // running.
    Engine::SaveWriter::Start(std::chrono::hours(1));
    EXPECT_TRUE(Start());
    manager->AddRewardValue("Coin", 50, false);
    manager->AddRewardValue("HotPlateTicket", 2, false, CurrencyEarnType::FreeEarn);
    // The step comes after the changes and before Flush, because the values are copied for the
    // writer at the end of the frame.
    Engine::Step(1.0 / 60.0);
    Engine::SaveWriter::Flush();
    const std::string expected = manager->GetSaveData();
    // Read before Stop, so the text compared is what Flush brought to the file. It holds 7 + 50 =
    // 57 coins and 3 + 2 = 5 tickets.
    const std::string written = SavedFile();
    Engine::SaveWriter::Stop();
    EXPECT_EQ(written, expected);
    EXPECT_NE(written.find(R"("Currency":{"Coin":57,"Gem":1,"Leaf":2},"Retired":{"x":1})"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("HotPlateTicket":5)"), std::string::npos) << written;
}

TEST_F(RewardDataManagerTest, HandlerTextThatIsNotOneWholeJsonValueIsLeftOut) {
    LogCapture log;
    EXPECT_TRUE(RewardDataManager::CanStoreData(R"({"Coin":1})"));
    // A bare number is a whole JSON value too; an object is not required.
    EXPECT_TRUE(RewardDataManager::CanStoreData("42"));
    // Blank text is refused without a log entry, as the empty log below confirms. The broken texts
    // after it do leave an error.
    EXPECT_FALSE(RewardDataManager::CanStoreData(" \n"));
    EXPECT_EQ(log.Entries().size(), 0u);
    // A valid beginning is not enough: text left over after the value would spoil the record it is
    // placed in.
    EXPECT_FALSE(RewardDataManager::CanStoreData(R"({"Coin":1} trailing)"));
    EXPECT_FALSE(RewardDataManager::CanStoreData("{broken"));
    EXPECT_TRUE(log.Contains("Invalid RewardDataManager handler data skipped: {broken", LogLevel::Error));
}

}  // namespace
