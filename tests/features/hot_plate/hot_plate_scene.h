/*
 * Builds a hot plate manager among fakes on one services object and lets a test read back what it
 * did. SetUp makes the reward tables, Start builds the scene, loads the saved records and calls
 * Init, and Restart goes through Start again in a new process. The fakes of the views, tutorials
 * and analytics write to one shared journal, which keeps their order against each other; the
 * tracker and earnings fakes hold their own lists, new with each Start. A test sets the clock,
 * `level`, `tutorialDone` or `extra` before Start, and pushes draws before the call that consumes
 * them.
 */
#pragma once

// Hot plate's manager in a small scene of its own, on a scripted clock and scripted draws: the
// reward store (coins, gems, energy, leaves, tickets) saving to a data folder of the test, the
// record, and stand-ins journaling what the manager asks of the scene around it: the level, the
// popup queue, the tutorials, the views (which end every animation at once), the analytics,
// the shared tracker and the earn reports.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/tutorial_services.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/hot_plate/hot_plate_data_manager.h"
#include "features/hot_plate/hot_plate_data_so.h"
#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/i_hot_plate_analytics_handler.h"
#include "features/hot_plate/i_hot_plate_views.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/i_analytics_data_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"

namespace HotPlateScene {

using namespace Orvyn::Feature::HotPlate;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

// Gives "Coin 10" for ten coins. Journal lines are built from this and tests compare them whole,
// so a change of format breaks their expected strings.
inline std::string Text(const RewardData& reward) {
    return reward.rewardId.stringId + " " + std::to_string(reward.quantity);
}
// Joins in list order, as in "Coin 100, Gem 1, Leaf 5", so a comparison checks the pot's order
// too. An empty list gives an empty string.
inline std::string Text(const std::vector<RewardData>& rewards) {
    std::string text;
    for (const RewardData& reward : rewards) text += (text.empty() ? "" : ", ") + Text(reward);
    return text;
}

// One plate's reward set: (id, quantity per index) pairs.
inline Orvyn::Feature::HotPlate::PlateRewardSet Plate(
    std::initializer_list<std::pair<const char*, std::vector<std::int32_t>>> candidates) {
    Orvyn::Feature::HotPlate::PlateRewardSet set;
    // Order matters twice: a scripted draw picks a candidate by its place, and the round's
    // quantity index picks from its quantities. With {"Coin", {10, 20}} first and {"Leaf", {1, 2}}
    // second, draw 1 at quantity index 0 gives Leaf 1.
    for (const auto& [id, quantities] : candidates)
        set.rewardDataList.push_back({Orvyn::KestrunFramework::ComponentId(id), quantities});
    return set;
}

class FakeGame : public CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    std::int32_t level = 10;
    // Setting `level` tells the manager nothing; a test of a level-up also calls the manager's
    // OnLevelChange.
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

class FakeQueue : public CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    // Only stores the action. The plates screen is not asked for until the test calls the queued
    // function itself.
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override {
        queued.push_back(std::move(action));
    }
};

class FakeTutorials : public CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    bool completed = true;
    std::vector<std::string>* journal = nullptr;
    void Init() override {}
    // One flag answers for every tutorial type, and ActiveTutorial leaves it as it is, so a
    // started tutorial still counts as not completed.
    bool IsTutorialCompleted(Orvyn::CoreGame::TutorialType) const override { return completed; }
    void ActiveTutorial(Orvyn::CoreGame::TutorialType type) override {
        journal->push_back("tutorial." + std::to_string(static_cast<int>(type)));
    }
};

class FakePlatesView : public Orvyn::UI::BaseView {};

// Journals what the manager asks of the screen; every animation ends at once.
class FakeViews : public CustomBehaviour, public IHotPlateViews {
public:
    std::vector<std::string>* journal = nullptr;
    FakePlatesView* platesView = nullptr;

    void Note(const std::string& line) { journal->push_back(line); }
    Engine::Behaviour* PlatesViewBehaviour() override { return platesView; }
    void ShowButton() override { Note("button.show"); }
    void HideButton() override { Note("button.hide"); }
    void RefreshButton() override { Note("button.refresh"); }
    void ShowPlatesView() override { Note("plates.show"); }
    void HidePlatesView() override { Note("plates.hide"); }
    void ShowGameOverView() override { Note("gameover.show"); }
    void ShowRewardPopup(const std::vector<RewardData>& pot) override { Note("popup " + Text(pot)); }
    void OnStartHotPlate() override {}
    void OnStartRound(std::int32_t round) override { Note("round " + std::to_string(round)); }
    void SetAllPlateInteractable(bool) override {}
    void RemoveHotplate(std::int32_t plate) override { Note("remove " + std::to_string(plate)); }
    // `reward` is read only when `fish` is false, so it may be null for a fish round. The line
    // reads "fishround 1 fish | ..." or "fishround 0 Coin 10 | ...", with the other plates'
    // rewards after the bar.
    void SetRewardAndFish(std::int32_t lifted, const std::vector<RewardData>& others, bool fish,
                          const RewardData* reward) override {
        Note("fishround " + std::to_string(lifted) + (fish ? " fish" : " " + Text(*reward)) + " | " + Text(others));
    }
    void SetJackPotRound(std::int32_t lifted, const std::vector<RewardData>& others, const RewardData& reward) override {
        Note("rewards " + std::to_string(lifted) + " " + Text(reward) + " | " + Text(others));
    }
    // Calling `done` before returning keeps the lift's chain of callbacks inside the manager's own
    // OnPlateClick, so a test can check the round's outcome on its next line, with no time passed.
    void OnPlateClick(std::int32_t, Action done) override { done(); }
    void RevealOtherPlates(std::int32_t, Action done) override { done(); }
    // The one animation here that accepts an empty action; the others call `done` unchecked.
    void CloseAllPlates(Action done) override {
        if (done) done();
    }
    void PlatesInOutAnimation(Action done) override { done(); }
    // Position -1 stands for the end of the pot and 0 for its front: a first Leaf is noted as
    // "pot.new -1 Leaf 1", a Gem put before it as "pot.new 0 Gem 1".
    void AddNewReward(std::int32_t, std::int32_t position, const RewardData& reward, Action done) override {
        Note("pot.new " + std::to_string(position) + " " + Text(reward));
        done();
    }
    // `entry` is the merged total, not the amount added: Leaf 4 won onto Leaf 1 at index 2 is
    // noted as "pot.add 2 Leaf 5".
    void AddExistingReward(std::int32_t, std::int32_t index, const RewardData& entry, Action done) override {
        Note("pot.add " + std::to_string(index) + " " + Text(entry));
        done();
    }
};

class FakeAnalytics : public CustomBehaviour, public IHotPlateAnalyticsHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void Note(const std::string& line) { journal->push_back(line); }
    void RidozuZararuv_Eligible() override { Note("eligible"); }
    void RidozuZararuv_Entry(const std::string& type) override { Note("entry " + type); }
    void RidozuZararuv_Ad(std::int32_t round) override { Note("ad " + std::to_string(round)); }
    void RidozuZararuv_GemSpent(std::int32_t round, std::int32_t gems) override {
        Note("gemspent " + std::to_string(round) + " " + std::to_string(gems));
    }
    // The revive flags are suffixes, so a round won after a gem revive is "win 1 gem" and does not
    // match a check for "win 1".
    void RidozuZararuv_RoundWin(std::int32_t round, bool ad, bool gem) override {
        Note("win " + std::to_string(round) + (ad ? " ad" : "") + (gem ? " gem" : ""));
    }
    void RidozuZararuv_RoundLose(std::int32_t round) override { Note("lose " + std::to_string(round)); }
    void RidozuZararuv_RetainDays() override { Note("retain"); }
    void RidozuZararuv_ClaimExit(std::int32_t round) override { Note("claimexit " + std::to_string(round)); }
};

class FakeTracker : public CustomBehaviour, public IHotPlateTrackingSink {
public:
    std::vector<HotPlateTracking> sent;
    // Keeps a copy of each record, so what was sent stays readable after the manager resets its
    // own tracking fields, such as the mini shop's open count.
    void OnHotPlateSharedTracking(const HotPlateTracking& tracking) override { sent.push_back(tracking); }
};

class FakeEarnings : public CustomBehaviour, public Orvyn::Persistence::IAnalyticsDataHandler {
public:
    std::vector<std::string> earned;
    // The last number is the earn type's value: a ticket run's 600 coins give "Coin 600 2", a free
    // run's 10 coins "Coin 10 1".
    void OnCurrencyEarn(const std::string& id, std::int32_t amount, Orvyn::Persistence::CurrencyEarnType type) override {
        earned.push_back(id + " " + std::to_string(amount) + " " + std::to_string(static_cast<int>(type)));
    }
    void OnCurrencySpend(const std::string&, std::int32_t) override {}
};

// Five rounds: normal of 2, safe of 3, lucky of 3, normal of 4, final. One reward set a plate:
// Coin or Leaf on the first plate, Gem on the second, Energy on the third, Leaf on the fourth;
// rounds 1-2 use quantity index 0, later ones index 1. The fish counter starts at 1 to 3.
inline std::shared_ptr<HotPlateDataSO> TestAsset() {
    auto asset = std::make_shared<HotPlateDataSO>();
    asset->isEnable = true;
    asset->unlockAtLevel = 5;
    asset->hotplateDayResetHour = 6;
    asset->replayTicketPrice = 2;
    asset->replayGemPrice = 30;
    // Safe rounds are taken off the drawn fish counter at the start: a draw of 1 on a ticket run
    // starts at 1 - 2 = -1, a draw of 3 on a gem run at 3 - 1 = 2.
    asset->numberOfSafeRoundsWhenPurchasedUsingTicket = 2;
    asset->numberOfSafeRoundsWhenPurchasedUsingGem = 1;
    asset->minFishCount = 1;
    // Also the value at which a normal round forces the fish without asking for a fish draw. A
    // test that starts a free run on draw 3 must therefore script no fish draw for round 1.
    asset->maxFishCount = 3;
    // Indexed by the revives already paid with gems; past the end the last price repeats, giving
    // 10, 20, 40, 40.
    asset->gemRevivePriceList = {10, 20, 40};
    // The third column is added to the fish counter as the round begins: a counter of 1 becomes 2
    // in round 4. The plate count sets the chance, so two plates in round 1 give 50 against the
    // draw.
    asset->hotPlateRoundDataList = HotPlateDataSO::ParseCSV(
        "Round,Type,Fish update,Number of Plates\n1,normal,0,2\n2,Safe,1,3\n3,Lucky,0,3\n4,normal,1,4\n5,Final,0,1\n");
    HotPlateRewardSetDataSO& set = asset->_defaultRewardDataSO;
    set.quantityIndexDataList = {{1, 2, 0}, {3, 4, 1}};
    // A normal lift draws once from each of these four sets, even in round 1 with its two plates.
    // Adding or removing a set changes how many draws every scripted normal lift must push.
    set.normalPlateRewardSetList = {Plate({{"Coin", {10, 20}}, {"Leaf", {1, 2}}}), Plate({{"Gem", {1, 2}}}),
                                    Plate({{"Energy", {5, 10}}}), Plate({{"Leaf", {3, 4}}})};
    set.jackpotPlateRewardSetList = {Plate({{"Coin", {50, 100}}}), Plate({{"Gem", {5, 10}}}),
                                     Plate({{"Energy", {20, 40}}})};
    // Merges with coins already in the pot: Coin 100 from round 3 and this 500 are paid as 600.
    set.finalRoundReward = RewardData("Coin", 500);
    return asset;
}

class HotPlateSceneTest : public FeatureSceneTest {
public:
    // March 2027, a Tuesday.
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }

protected:
    // Noon is past the asset's reset hour of 6, so a free run started at the default time puts the
    // next one at 6 the following day.
    HotPlateSceneTest() : FeatureSceneTest(At(2, 12)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> ticketIds;
    std::shared_ptr<HotPlateDataSO> asset = TestAsset();
    std::vector<std::string> journal;
    FakeGame* game = nullptr;
    FakeQueue* queue = nullptr;
    FakeTutorials* tutorials = nullptr;
    FakeViews* views = nullptr;
    FakeTracker* tracker = nullptr;
    FakeEarnings* earnings = nullptr;
    HotPlateDataManager* store = nullptr;
    HotPlateManager* manager = nullptr;
    Engine::ScriptedRandom draws;
    std::int32_t level = 10;
    bool tutorialDone = true;
    // False: the test builds the real views in `extra` instead of the journaling stand-in.
    bool fakeViews = true;
    // Called last in the scene's build, when the manager has its asset and draws but before the
    // records load and Init runs, so views added here are in place for Init.
    std::function<void(Engine::GameObject* services)> extra;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        // Ids and starting balances pair up by position: 0 coins, 100 gems, 0 leaves. Tests assert
        // on these amounts, as they do on the 3 tickets below.
        currencyIds = RewardStore::Ids({"Coin", "Gem", "Leaf"}, {0, 100, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
        ticketIds = RewardStore::Ids({"HotPlateTicket"}, {3});
    }

    void Start() {
        // Anchors to the scripted clock's present time, so a test that wants another hour moves
        // the clock before calling Start.
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("EnergySystemEnergy", *energyIds);
            AddRewards<Orvyn::Persistence::EventTicketDataHandler>("EventTickets", *ticketIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            game->level = level;
            queue = services->AddComponent<FakeQueue>();
            tutorials = services->AddComponent<FakeTutorials>();
            tutorials->completed = tutorialDone;
            tutorials->journal = &journal;
            if (fakeViews) {
                views = services->AddComponent<FakeViews>();
                views->journal = &journal;
                auto* plates = Engine::GameObject::Create("Plates");
                views->platesView = plates->AddComponent<FakePlatesView>();
                plates->SetActive(false);
            }
            services->AddComponent<FakeAnalytics>()->journal = &journal;
            tracker = services->AddComponent<FakeTracker>();
            earnings = services->AddComponent<FakeEarnings>();
            store = services->AddComponent<HotPlateDataManager>();
            manager = services->AddComponent<HotPlateManager>();
            manager->hotPlateDataSO = Engine::Ref<HotPlateDataSO>(asset.get());
            // The manager holds a pointer to the fixture's own draws, so values a test pushes
            // after Start still reach it, and unused ones can be counted with Remaining.
            manager->random = &draws;
            if (extra) extra(services);
        });
        // Loading comes before Init because Init acts on the saved state: a next free time saved
        // too far ahead is already set back when Start returns.
        LoadRecords({rewards, store});
        manager->Init();
    }
    void Restart() {
        // Start writes `level` into the new FakeGame, so without this copy a level raised through
        // `game->level` would fall back to the old one.
        level = game->level;
        NewProcess();
        Start();
    }
    // Reads the stored record rather than the manager's memory; it is empty while nothing has been
    // saved, as below the unlock level.
    static std::optional<HotPlateSavedData> Saved() { return SavedAs<HotPlateSavedData>(HotPlateDataManager::kDataId); }
    std::int32_t Balance(const char* id) const { return rewards->GetRewardValue(id); }
    // Matches a whole line, anywhere in the journal. Start and Restart do not clear the journal,
    // so a test that repeats a scenario clears it first or finds the earlier run's lines.
    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
};

}  // namespace HotPlateScene
