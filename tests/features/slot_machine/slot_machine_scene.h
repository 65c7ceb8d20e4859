#pragma once

// The slot machine's manager in a small scene of its own, on a scripted clock and scripted
// draws: the reward store saving to a data folder of the test, the record, the remote holder
// with one edition, and stand-ins journaling what the manager asks of the scene around it: the
// level and the board, the calendar, the popup queue, the tutorials, the views (shown and
// hidden at once), the analytics and the served orders.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "content/formats/level_data.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/slot_machine/i_slot_machine_analytics.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/slot_machine_data_manager.h"
#include "features/slot_machine/slot_machine_event_data.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "features/slot_machine/slot_machine_remote_data.h"
#include "features/slot_machine/views/slot_machine_prefabs.h"
#include "features/slot_machine/views/slot_machine_view.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace SlotMachineScene {

using namespace Orvyn::Feature::SlotMachine;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

// Gives the form that the "analytics.earned" lines use: one reward of 1000 coins reads "Coin
// 1000", two rewards read "SlotMachine_SpinPoint 7, Energy 10", and an empty list gives an empty
// text.
inline std::string Text(const std::vector<RewardData>& rewards) {
    std::string text;
    for (const RewardData& reward : rewards)
        text += (text.empty() ? "" : ", ") + reward.rewardId.stringId + " " + std::to_string(reward.quantity);
    return text;
}

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode {
public:
    // Above the unlock level of 5 that SetUp puts in the remote row. Restart carries a changed
    // value over to the next scene.
    std::int32_t level = 10;
    bool onBoard = false;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onBoard; }
};

// Raises a served order as the level manager does after its serve.
class FakeLevels : public CustomBehaviour, public Orvyn::CoreGame::ICoreLevelManager {
public:
    void Init() override {}
    void RegisterOnLevelChangeAction(const Engine::Object*, Orvyn::CoreGame::LevelAction, Engine::SignalKey) override {}
    void DeRegisterOnLevelChangeAction(Engine::SignalKey) override {}
    bool IsLevelCompleted() override { return false; }
    bool IsOrderServed(const std::string&) const override { return false; }
    void Serve(const std::string&, Orvyn::CoreGame::ServeKind) override {}
    std::int32_t GetCurrentLevelNo() const override { return 1; }
    const Orvyn::CoreGame::LevelDataSO* GetCurrentLevelDataSO() const override { return nullptr; }
    void ShowLevelCompleteView() override {}
    void OnLevelCompleteAnalyticsEvent() override {}
    std::vector<RewardData> GetCurrentLevelRewardData() const override { return {}; }
    void ClaimLevel(std::int32_t) override {}

    // Item ids decide the pay through the tables in TestData: two "Tier1" items make a tier total
    // of 2, whose row pays 2 tokens, so a record of 5 tokens goes to 7. An order of kind Long is
    // expected to pay nothing.
    void Served(std::vector<std::string> itemIds, Orvyn::CoreGame::ServeKind kind = Orvyn::CoreGame::ServeKind::Normal) {
        Orvyn::CoreGame::OrderData order;
        order.orderId = "order";
        for (std::string& id : itemIds) order.itemIds.emplace_back(std::move(id));
        Orvyn::CoreGame::ServeEvent served;
        served.orderId = order.orderId;
        // The event only points at this local order, which is gone once Served returns. A listener
        // has to read it during the call and must not keep the pointer.
        served.order = &order;
        served.kind = kind;
        RaiseServed(served);
    }
};

// The popup queue: each entry names its view; Next() opens the oldest.
class FakeQueue : public CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::pair<std::string, std::function<void()>>> queued;
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        // The name is read when the entry is queued, and a null view is listed as "?". Tests
        // compare these names with the names Build gives its objects.
        queued.emplace_back(view ? view->gameObject()->name() : std::string("?"), std::move(action));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, action] : queued) names.push_back(name);
        return names;
    }
    // Opens the oldest entry; false when none waits.
    bool Next() {
        if (queued.empty()) return false;
        // The action is moved out and its entry erased before it runs. An action that queues
        // another popup can then grow the vector without destroying the function being executed,
        // and the queue already shows only what is still waiting.
        auto action = std::move(queued.front().second);
        queued.erase(queued.begin());
        action();
        return true;
    }
};

class FakeTutorials : public CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    std::vector<int> completed;
    std::vector<std::string>* journal = nullptr;
    void Init() override {}
    bool IsTutorialCompleted(Orvyn::CoreGame::TutorialType type) const override {
        // Tutorials are compared by their enum number, so a test can list them as plain integers
        // such as 36 and 37.
        return std::find(completed.begin(), completed.end(), static_cast<int>(type)) != completed.end();
    }
    void ActiveTutorial(Orvyn::CoreGame::TutorialType type) override {
        // Only the request is noted; the tutorial does not become completed by it. A test that
        // wants the next one considered adds the number to the completed list itself.
        journal->push_back("tutorial " + std::to_string(static_cast<int>(type)));
    }
};

class FakeScreen : public Orvyn::UI::BaseView, public ISlotMachineView {
public:
    std::vector<std::string>* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void Init() override { journal->push_back("screen.init"); }
    void ShowView() override {
        // Noted before the base class shows the view, so this line precedes anything that showing
        // it may journal.
        journal->push_back("screen.show");
        BaseView::ShowView();
    }
    bool IsShowing() const override { return IsActive(); }
    void SetSpinPoints(int tokens) override { journal->push_back("screen.tokens " + std::to_string(tokens)); }
    void RefreshMultiplier() override { journal->push_back("screen.multiplier"); }
};

class FakeAnnouncement : public Orvyn::UI::BaseView, public ISlotMachineAnnouncementPopup {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onHide;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void Init() override { journal->push_back("announcement.init"); }
    void ShowView() override {
        journal->push_back("announcement.show");
        BaseView::ShowView();
    }
    bool IsShowing() const override { return IsActive(); }
    void SetOnHideAction(std::function<void()> action) override { onHide = std::move(action); }
    // The player closes it.
    void Close() {
        HideWithoutFx();
        // The action is taken out of onHide before it is called. It thus runs once for each time
        // it was set, and an action that sets a new one for the next showing does not have it
        // wiped when the call returns.
        if (auto action = std::exchange(onHide, nullptr)) action();
    }
};

// One component stands in for the three small views, so a single override serves whichever of the
// interfaces declare that method, and the journal does not tell them apart.
class FakeSmallViews : public CustomBehaviour,
                       public ISlotMachineRoadPopup,
                       public ISlotMachineHomeButton,
                       public ISlotMachineBoardWidget {
public:
    std::vector<std::string>* journal = nullptr;
    bool widgetShown = false;
    void Init() override { journal->push_back("views.init"); }
    void SetNotification() override {}
    void SetActive(bool active) override { widgetShown = active; }
};

class FakeAnalytics : public CustomBehaviour, public ISlotMachineAnalytics {
public:
    std::vector<std::string>* journal = nullptr;
    // Tests match these lines as whole strings, quantity included, as in "analytics.spent 2". A
    // change of wording here has to be made in the expectations too, or a check that a line is
    // absent would pass without testing anything.
    void Note(const std::string& line) { journal->push_back(line); }
    void Slot_Machine_Start() override { Note("analytics.start"); }
    void Slot_Machine_Progression(std::int32_t index) override { Note("analytics.milestone " + std::to_string(index)); }
    void OnSpinTokenSpent(std::int32_t q) override { Note("analytics.spent " + std::to_string(q)); }
    void OnMilestonePointsEarned(std::int32_t q) override { Note("analytics.points " + std::to_string(q)); }
    void OnSpinTokenEarnedCore(std::int32_t q) override { Note("analytics.core " + std::to_string(q)); }
    void OnSpinTokenEarnedReward(std::int32_t q) override { Note("analytics.reward " + std::to_string(q)); }
    void OnRewardsEarned(const std::vector<RewardData>& rewards) override { Note("analytics.earned " + Text(rewards)); }
    void OnEventEnded() override { Note("analytics.ended"); }
    void OnEndedScreenLeft() override { Note("analytics.endedScreenLeft"); }
};

// The reels' draws: every shuffle key is 0, so a pool keeps the table's order, and each pick is
// the next scripted index.
class ReelDraws : public Engine::RandomSource {
public:
    std::vector<int> picks;
    int Range(int minInclusive, int maxExclusive) override {
        // Running out of picks marks the test as failed but still returns a valid index, so the
        // spin finishes and the test goes on to its other checks.
        if (picks.empty()) {
            ADD_FAILURE() << "a reel was drawn with no pick scripted";
            return minInclusive;
        }
        const int pick = picks.front();
        picks.erase(picks.begin());
        // The upper bound is exclusive, as the check shows: a pool of four symbols takes picks 0
        // to 3. A pick out of range fails the test but is still returned.
        EXPECT_TRUE(pick >= minInclusive && pick < maxExclusive) << pick;
        return pick;
    }
    // Neither this nor Value uses up a pick, so a script holds only the integer draws.
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
};

// The reels by their symbols' names: "Cherry Coin Bell".
inline std::string Reels(const SlotMachineSpinResult& result) {
    std::string text;
    for (const auto& reel : result.spinData) {
        const std::string& id = reel.reward.rewardId.stringId;
        // The prefix is 12 characters long and is cut only where the id starts with it:
        // "SlotMachine_Cherry" becomes "Cherry", while "Coin" stays as it is.
        const std::string name = id.rfind("SlotMachine_", 0) == 0 ? id.substr(12) : id;
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

inline SlotMachineSpinDataConfig Symbol(const char* id, std::int32_t points, std::int32_t normal, std::int32_t jackpot,
                                        std::int32_t value) {
    SlotMachineSpinDataConfig symbol;
    // A symbol's points travel as the quantity of its reward, apart from its jackpot value.
    // Cherry, Bell and Coin give 2 + 3 + 0 = 5 points, which a multiplier of 2 turns into 10 of
    // progress.
    symbol.reward = RewardData(id, points);
    symbol.normalprobability = normal;
    symbol.jackpotProbability = jackpot;
    symbol.jackpotValue = value;
    return symbol;
}

// Four symbols, one copy each in both pools (pool order after the shuffle is the table's when
// every shuffle key is 0): Cherry 2 points (jackpot 30), Bell 3 (jackpot 60), Coin 0 (jackpot
// 500 coins), FreeSpin 0 (jackpot 3 free spins). Multipliers 1, 2, 5, 10; a jackpot is forced
// after 10 spins without one. The road: 10 (Coin 100), 20 (Gem 5), 40 (tokens 7, Energy 10).
// Orders: tier total 1 pays 1 token, 2 pays 2, else the last row's 3; "Special" counts tier 0.
inline std::shared_ptr<SlotMachineEventData> TestData() {
    // A new object on each call, so a test may change its own tables without touching another
    // test's.
    auto data = std::make_shared<SlotMachineEventData>();
    SlotMachineSpinData& spin = data->spinData;
    spin.spinConfigs = {Symbol("SlotMachine_Cherry", 2, 1, 1, 30), Symbol("SlotMachine_Bell", 3, 1, 1, 60),
                        Symbol("Coin", 0, 1, 1, 500), Symbol("SlotMachine_FreeSpin", 0, 1, 1, 3)};
    spin.availableMultipliers = {1, 2, 5, 10};
    spin.maxSpinCountForJackpot = 10;
    data->orderLevelPointData = {{1, RewardData("SlotMachine_SpinPoint", 1)},
                                 {2, RewardData("SlotMachine_SpinPoint", 2)},
                                 {3, RewardData("SlotMachine_SpinPoint", 3)}};
    data->orderIdPointData = {{Orvyn::KestrunFramework::ComponentId("Special"), 0},
                              {Orvyn::KestrunFramework::ComponentId("Tier1"), 1}};
    // Each row holds its index, its threshold in total progress and its rewards. From 9 points, a
    // gain of 16 reaches 25 and passes both 10 and 20, so rows 1 and 2 pay; 16 more make 41 and
    // pass the last threshold.
    data->rewardConfigs = {{1, 10, {RewardData("Coin", 100)}},
                           {2, 20, {RewardData("Gem", 5)}},
                           {3, 40, {RewardData("SlotMachine_SpinPoint", 7), RewardData("Energy", 10)}}};
    return data;
}

class SlotMachineSceneTest : public FeatureSceneTest {
public:
    // March 2027: edition 7 is announced from the 9th 12:00, runs from the 10th 12:00 to the 12th
    // 12:00.
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }
    static SlotMachineRemoteDate Edition(std::int32_t id, Engine::DateTime start, Engine::DateTime end) {
        SlotMachineRemoteDate window;
        window.eventId = id;
        // Counted back from the start: 24 hours before the 10th 12:00 is the 9th 12:00.
        window.announcementHour = 24;
        window.startDate = start;
        window.endDate = end;
        return window;
    }

protected:
    // The clock begins one hour into edition 7, so a test that leaves it alone starts with the
    // event running. At can be called here, before the base exists, because it is static.
    SlotMachineSceneTest() : FeatureSceneTest(At(10, 13)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::shared_ptr<SlotMachineEventData> data = TestData();
    std::shared_ptr<SlotMachineRemoteData> remote = std::make_shared<SlotMachineRemoteData>();
    // Restart does not empty it; a test clears it before the steps whose lines it wants to
    // compare.
    std::vector<std::string> journal;
    FakeGame* game = nullptr;
    FakeLevels* levels = nullptr;
    FakeQueue* queue = nullptr;
    FakeTutorials* tutorials = nullptr;
    FakeScreen* screen = nullptr;
    FakeAnnouncement* announcement = nullptr;
    FakeSmallViews* small = nullptr;
    Orvyn::Foundation::TimeHandler* calendar = nullptr;
    SlotMachineDataManager* store = nullptr;
    SlotMachineEventManager* manager = nullptr;
    ReelDraws draws;
    // Handed to the calendar during Build, like newDay, so a later change takes effect at the next
    // Restart. Both keep their value until the test changes them again.
    std::int32_t daySessions = 2;
    bool newDay = false;
    // When false, screen, announcement and small are not created, and a test must not use them.
    bool withViews = true;
    // The shipped machine screen in place of the journaling one (the other views stay out).
    bool realScreen = false;
    SlotMachineView* realView = nullptr;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {0});
        remote->isEnable = true;
        SlotMachineRemoteDataConfig row;
        row.isEnable = true;
        row.unlockLevel = 5;
        row.dateConfigs = {Edition(7, At(10, 12), At(12, 12))};
        remote->SetRemoteData(row);
    }

    // Scene and records as a start builds them; the manager's start-up row is not run yet.
    void Build() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("EnergySystemEnergy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            levels = services->AddComponent<FakeLevels>();
            queue = services->AddComponent<FakeQueue>();
            tutorials = services->AddComponent<FakeTutorials>();
            tutorials->journal = &journal;
            calendar = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            calendar->playerDaySessionCount.SetValue(daySessions);
            calendar->IsDayChanged = newDay;
            if (withViews) {
                auto* screenObject = Engine::GameObject::Create("SlotMachineView");
                screen = screenObject->AddComponent<FakeScreen>();
                screen->journal = &journal;
                screenObject->SetActive(false);
                auto* popupObject = Engine::GameObject::Create("SlotMachineAnnouncementPopup");
                announcement = popupObject->AddComponent<FakeAnnouncement>();
                announcement->journal = &journal;
                popupObject->SetActive(false);
                small = services->AddComponent<FakeSmallViews>();
                small->journal = &journal;
            }
            if (realScreen) {
                auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
                canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
                realView = SlotMachinePrefabs::BuildScreen(canvas->transform());
                realView->gameObject()->SetActive(false);
            }
            services->AddComponent<FakeAnalytics>()->journal = &journal;
            store = services->AddComponent<SlotMachineDataManager>();
            manager = services->AddComponent<SlotMachineEventManager>();
            // The manager gets references to objects that the fixture's shared pointers own, so
            // tables edited by a test stay edited after a Restart.
            manager->eventData = Engine::Ref<SlotMachineEventData>(data.get());
            manager->remoteData = Engine::Ref<SlotMachineRemoteData>(remote.get());
            manager->random = &draws;
        });
        // Has to follow the scene's build, since store is assigned inside it, and to precede the
        // manager's init, which works on the loaded record.
        LoadRecords({rewards, store});
    }
    void Start() {
        Build();
        manager->CheckForEventInit();
    }
    // A kill, then a new start of the same day.
    void Restart() {
        const std::int32_t level = game->level;
        NewProcess();
        Build();
        game->level = level;
        manager->CheckForEventInit();
    }

    // The next spin's picks: 0 Cherry, 1 Bell, 2 Coin, 3 FreeSpin (one for a forced jackpot).
    void Draw(std::initializer_list<int> picks) { draws.picks.insert(draws.picks.end(), picks); }
    // A spin's outcome, or a note that it failed.
    std::string SpinOnce(bool free = false) {
        // Stays "failed" unless the manager calls back with a result. The callback captures this
        // local by reference, so it has to run before the spin call returns; the result is not
        // awaited over later frames.
        std::string outcome = "failed";
        auto success = [&outcome](const SlotMachineSpinResult& result) { outcome = Reels(result); };
        if (free)
            manager->CheckForFreeSpin(success);
        else
            manager->CheckForSpin(success);
        return outcome;
    }

    // Reads the stored record rather than the manager's copy, which lets a test check that a
    // change was really saved. It is empty while nothing has been saved, so check it before using
    // its fields.
    static std::optional<SlotMachinePlayerData> Saved() {
        return SavedAs<SlotMachinePlayerData>(SlotMachineDataManager::kDataId);
    }
    // Compares whole lines: "analytics.spent" alone does not find "analytics.spent 2".
    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
    std::int32_t Count(const std::string& line) const {
        return static_cast<std::int32_t>(std::count(journal.begin(), journal.end(), line));
    }
};

}  // namespace SlotMachineScene
