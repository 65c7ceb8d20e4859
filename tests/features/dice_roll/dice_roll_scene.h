/*
 * Assembles the real dice roll components and the fakes around them into a scene that a test can
 * start, kill and start again. SetUp fills the configuration once; a test then alters fixture
 * members, calls Start, and acts through the component pointers Start has stored. The journaling
 * fakes append short strings to one shared list, so a test can check that a call happened and in
 * what order. State crosses a restart through saved files and preferences, and through fixture
 * members that Start hands to the new components. Whatever the manager's Init has to see must
 * therefore be set before Start.
 */
#pragma once

// The dice roll's manager in a small scene of its own, on a scripted game clock: the reward store
// (coins, gems, energy) saving to a data folder of the test, the record and its writer, the
// remote configuration read from a JSON text, and stand-ins journaling what the manager asks of
// the scene around it: the game (level, screen), the calendar (sessions today, a new day), the
// tutorials, the popup queue, the level manager's served orders, the SDK counts and the views
// (a board screen and an announcement popup that show at once, the offers). The ring: 24
// tiles (board stage 0) and its upgrade (stage 1); a reward road of two stages, the first
// upgrading the board. A restart is a new process on the same data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/dice_roll/dice_roll_data_manager.h"
#include "features/dice_roll/dice_roll_event_data.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/dice_roll_remote_config.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace DiceRollScene {

using namespace Orvyn::Feature::DiceRollEvent;
using Orvyn::CoreGame::Tutorials::TutorialType;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

using Journal = std::vector<std::string>;

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode {
public:
    // Start overwrites this with the fixture's `level`; both default to 10, above the unlock level
    // of 5 in kRemote.
    std::int32_t level = 10;
    bool onTheBoard = false;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
};

class FakeTutorials : public CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    Journal* journal = nullptr;
    void Init() override {}
    // Reports each tutorial as done, so a tutorial the manager starts regardless shows up as a
    // journal entry.
    bool IsTutorialCompleted(TutorialType) const override { return true; }
    void ActiveTutorial(TutorialType type) override { journal->push_back("tutorial." + std::to_string(static_cast<int>(type))); }
};

// A level manager that only raises served orders.
class FakeLevels : public CustomBehaviour, public Orvyn::CoreGame::ICoreLevelManager {
public:
    void Init() override {}
    void RegisterOnLevelChangeAction(const Engine::Object*, Orvyn::CoreGame::LevelAction, Engine::SignalKey) override {}
    void DeRegisterOnLevelChangeAction(Engine::SignalKey) override {}
    bool IsLevelCompleted() override { return false; }
    bool IsOrderServed(const std::string&) const override { return false; }
    // An order served through the interface carries a tier total of 0, which pays no dice; a test
    // that wants dice calls Served with a total.
    void Serve(const std::string& orderId, Orvyn::CoreGame::ServeKind kind) override { Served(orderId, 0, kind); }
    std::int32_t GetCurrentLevelNo() const override { return 10; }
    const Orvyn::CoreGame::LevelDataSO* GetCurrentLevelDataSO() const override { return nullptr; }
    void ShowLevelCompleteView() override {}
    void OnLevelCompleteAnalyticsEvent() override {}
    std::vector<RewardData> GetCurrentLevelRewardData() const override { return {}; }
    void ClaimLevel(std::int32_t) override {}
    // Builds the event by hand and raises it to the subscribers, as a served order would. The tier
    // total picks the row of the fixture's table: 2 pays 2 dice, and 9, past the last row, pays
    // that row's 4.
    void Served(const std::string& orderId, std::int32_t tierTotal,
                Orvyn::CoreGame::ServeKind kind = Orvyn::CoreGame::ServeKind::Normal) {
        Orvyn::CoreGame::ServeEvent served;
        served.orderId = orderId;
        served.tierTotal = tierTotal;
        served.kind = kind;
        RaiseServed(served);
    }
};

// Keeps what is queued; Open runs the front entry as the queue would.
class FakeQueue : public CustomBehaviour,
                  public Orvyn::Persistence::IAutoPopupHandler,
                  public Orvyn::UI::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    Journal* journal = nullptr;
    // Stores the action without running it, so nothing opens until the test calls Open. The
    // journal entry takes the name of the view's game object, as in "queue DiceRollBoardScreen",
    // or "-" when there is no view.
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        queued.push_back(std::move(action));
        journal->push_back("queue " + (view ? view->gameObject()->name() : std::string("-")));
    }
    void AddInCurrentOpenPopupList(Orvyn::UI::BaseView*) override {}
    void OnPopupClose(Orvyn::UI::BaseView*) override {}
    void OnPopupDestroy(Orvyn::UI::BaseView*) override {}
    void Open() {
        // On an empty queue the ASSERT returns from Open before front() is read; the test itself
        // goes on with a recorded failure.
        ASSERT_FALSE(queued.empty());
        // The action is moved out and its entry erased before it runs, because it may queue
        // another popup: a push_back could then reallocate the vector and destroy the function
        // still running.
        std::function<void()> action = std::move(queued.front());
        queued.erase(queued.begin());
        action();
    }
};

class FakeSink : public CustomBehaviour, public IDiceRollSnapshotSink {
public:
    Journal* journal = nullptr;
    void OnDiceRolled(std::int32_t n) override { journal->push_back("sdk.rolled " + std::to_string(n)); }
    void OnDiceEarned(DiceSource source, std::int32_t n) override {
        // The last arm takes whatever is not named before it, so a source added to the enum would
        // be journaled as "event" until it gets an arm of its own.
        const char* from = source == DiceSource::Core ? "core " : source == DiceSource::Gems ? "gems "
                           : source == DiceSource::IAP                                   ? "iap "
                                                                                         : "event ";
        journal->push_back(std::string("sdk.dice ") + from + std::to_string(n));
    }
    void OnNotesEarned(NoteSource source, std::int32_t n) override {
        // As with the dice, the last arm catches the rest: a source other than these three is
        // journaled as "card".
        const char* from = source == NoteSource::Board         ? "board "
                           : source == NoteSource::VaultBreach ? "vault "
                           : source == NoteSource::CashGrab    ? "cash "
                                                               : "card ";
        journal->push_back(std::string("sdk.notes ") + from + std::to_string(n));
    }
    void OnNotesSpent(std::int32_t n) override { journal->push_back("sdk.spent " + std::to_string(n)); }
    void OnRewardsEarned(const std::vector<RewardData>& earned) override {
        journal->push_back("sdk.rewards " + std::to_string(earned.size()));
    }
    void OnBoardScreenViewed() override { journal->push_back("sdk.screen"); }
    void OnOfferViewed(OfferView view) override {
        journal->push_back(std::string("sdk.offer ") + (view == OfferView::Gems             ? "gems"
                                                        : view == OfferView::PacksTapped ? "packs tapped"
                                                                                         : "packs out-of-dice"));
    }
};

class FakeOffers : public CustomBehaviour, public IDiceRollOffers {
public:
    Journal* journal = nullptr;
    void ShowDicePurchaseOffer(bool outOfDice) override {
        journal->push_back(std::string("offer.purchase ") + (outOfDice ? "out-of-dice" : "tap"));
    }
    void ShowDiceGemOffer() override { journal->push_back("offer.gems"); }
};

// The views show and hide at once (their effects end inside the call).
class FakeBoardScreen : public Orvyn::UI::BaseView, public IDiceRollBoardScreen {
public:
    Journal* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override {
        // Journaled before the base class shows the view, so whatever the showing sets off comes
        // after "screen.show" in the journal.
        journal->push_back("screen.show");
        Orvyn::UI::BaseView::ShowView();
    }
    void UpdateDiceText() override {}
    void UpdateNoteText() override {}
    void UpdateMultiplier() override {}
    void PlayBoardUpgrade() override { journal->push_back("screen.upgrade"); }
    void ShowNotEnoughDiceToast() override { journal->push_back("toast Not enough Dice!"); }
    // Stands for the player closing the screen: it hides through the base view, which sets off
    // what the manager has tied to the hide, such as the end popup after giving up.
    void Close() { Orvyn::UI::BaseView::HideView(); }
};

class FakeAnnouncement : public Orvyn::UI::BaseView, public IDiceRollAnnouncementPopup {
public:
    Journal* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override {
        journal->push_back("popup.show");
        Orvyn::UI::BaseView::ShowView();
    }
    // Shows through the base class directly, not through this class's ShowView, so an end popup
    // leaves "popup.end" without a "popup.show" and tests can tell the two layouts apart.
    void ShowEndLayout() override {
        journal->push_back("popup.end");
        Orvyn::UI::BaseView::ShowView();
    }
    void Close() { Orvyn::UI::BaseView::HideView(); }
};

// Die faces in order, then 1s; the card draw takes the next value as its index.
class ScriptedRandom : public Engine::RandomSource {
public:
    std::vector<int> values;
    // One list serves both die and card draw, in call order: {6, 1} is a roll of 6, then the card
    // at index 1. A value outside the asked range is clamped, so 6 on Range(0, 2) gives 1. An
    // empty list gives the lower bound.
    int Range(int minInclusive, int maxExclusive) override {
        if (values.empty()) return minInclusive;
        const int value = values.front();
        values.erase(values.begin());
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    // The float draws do not use up `values`, so they cannot shift the scripted faces.
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

// The text must be valid JSON, since the parsed value is dereferenced at once and the failure text
// is not reported.
inline DiceRollEditorTileData Tile(std::int32_t id, const std::string& json) {
    std::string failure;
    return DiceRollEditorTileData{id, *Engine::JsonDetail::TryParse(json, false, failure)};
}

// 24 tiles: notes at most tiles; a mystery card at 4, 12 and 20; vaults at 6 and 18; mini-games
// at 9 (vault match) and 15 (cash rain). `factor` multiplies the rewards (the upgraded board).
inline DiceRollStageWiseTileData Ring(std::int32_t stage, std::int32_t factor) {
    // With a factor of 2 an ordinary tile pays 20 notes instead of 10 and a vault 100 instead of
    // 50; cards and mini-games carry no amount and stay the same.
    DiceRollStageWiseTileData ring;
    ring.stage = stage;
    for (std::int32_t id = 1; id <= 24; ++id) {
        std::string json;
        if (id == 4 || id == 12 || id == 20)
            json = R"({"type":2})";
        else if (id == 6 || id == 18)
            json = R"({"type":3,"vaultReward":{"rewardId":"DiceRoll_Note","quantity":)" + std::to_string(50 * factor) + "}}";
        else if (id == 9 || id == 15)
            json = R"({"type":1,"gameType":)" + std::string(id == 9 ? "1" : "2") + "}";
        else
            json = R"({"type":0,"reward":{"rewardId":"DiceRoll_Note","quantity":)" + std::to_string(10 * factor) + "}}";
        ring.tileData.push_back(Tile(id, json));
    }
    return ring;
}

class DiceRollSceneTest : public FeatureSceneTest {
public:
    // The run of the fixture: 12, from 10 March 2027 12:00 to the 12th 12:00, announced 24 hours
    // before its start.
    static Engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, second, Engine::DateTimeKind::Utc);
    }
    // The key casing and the two date formats differ on purpose of coverage: the reader has to
    // take "ISENABLE" as well as "isEnable", and "10/03/2027" as day first, 10 March. With 24
    // announcement hours the run is announced from 9 March 12:00.
    static constexpr const char* kRemote =
        R"([{"abTestType":"CONTROL","ISENABLE":true,"unlockLevel":5,"dateConfigs":[)"
        R"({"eventId":12,"announcementHour":24,"startDate":"10/03/2027 12:00","endDate":"2027-03-12T12:00:00","themeId":"spring"}]}])";

protected:
    // By default a test begins on 10 March at 13:00, one hour into the run.
    explicit DiceRollSceneTest(Engine::DateTime start = At(10, 13)) : FeatureSceneTest(start) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    // The fixture owns the asset and the manager gets a reference to it, so it has to outlive each
    // scene. A change made by a test, such as the dice per roll, also holds after a restart.
    std::shared_ptr<DiceRollEventData> asset = std::make_shared<DiceRollEventData>();
    std::string remote = kRemote;
    ScriptedRandom die;
    // These point at components of the current scene, and Start replaces them. After a restart go
    // through the members again, not through a copied pointer. Without views, `queue`, `screen`
    // and `popup` are not assigned.
    FakeGame* game = nullptr;
    FakeQueue* queue = nullptr;
    FakeLevels* levels = nullptr;
    FakeBoardScreen* screen = nullptr;
    FakeAnnouncement* popup = nullptr;
    Orvyn::Foundation::TimeHandler* calendar = nullptr;
    DiceRollDataManager* store = nullptr;
    DiceRollEventDataManager* data = nullptr;
    DiceRollEventManager* manager = nullptr;
    std::int32_t level = 10;
    std::int32_t sessionsToday = 2;
    bool newDay = false;
    // When false, Start adds no queue, offers, screen or popup, so the manager runs with none of
    // them in the scene.
    bool withViews = true;
    // Further services of a test, placed with the others.
    std::function<void(Engine::GameObject* services)> moreServices;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        // The second list holds the opening balances, matched by position: no coins, no gems, and
        // 100 energy below.
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
        // A roll costs this number times the multiplier. With 1 and 7 dice, x10 is too dear, so
        // the roll falls to x5 and leaves 2.
        asset->diceCountForOneRoll = 1;
        asset->diceRollOrderData.orderTierRewardConfigs = {{1, RewardData("DiceRoll_Dice", 1)},
                                                           {2, RewardData("DiceRoll_Dice", 2)},
                                                           {3, RewardData("DiceRoll_Dice", 4)}};
        asset->diceRollTileDataSO.stageWiseTileData = {Ring(0, 1), Ring(1, 2)};
        // The order matters: the card draw is an index into this list, so a scripted 1 picks the
        // coins.
        asset->diceRollTileDataSO.mysteryTileData = {{"bg", RewardData("DiceRoll_Note", 30), "Card_Notes"},
                                                     {"bg", RewardData("Coin", 40), "Card_Coins"}};
        // Lowest first, ending at 10; lowering the multiplier walks back through these steps and
        // stops at 1.
        for (int value : {1, 2, 5, 10}) asset->diceRollSpriteData.availableMultipliers.push_back({value, "", "", ""});
        asset->diceGemPriceConfigs = {{10, 20}, {10, 30}};
        asset->chestRewards = {RewardData("Gem", 50)};
        asset->eventThemeData = {EventThemeData{}};
        // Has to equal the themeId in kRemote, which is how the run names its theme.
        asset->eventThemeData[0].themeId = "spring";
        // Stage 1 costs 20 + 30 = 50 notes and upgrades the board when its second reward is
        // bought; stage 2 costs 60 and, as the last, leads to the chest. Tests count on these
        // prices.
        DiceRollStageDataSO road;
        road.dataId = "Road";
        road.stages = {DiceRollStageData{1, true, {{1, RewardData("Coin", 50), 20}, {2, RewardData("Energy", 10), 30}}},
                       DiceRollStageData{2, false, {{1, RewardData("Gem", 5), 60}}}};
        asset->defaultDiceRollStageDataSO = road;
    }

    // The scene at the game clock's now, its records read from the data folder, then the
    // remote value and the manager's Init as at the start-up.
    void Start() {
        AnchorGameClock(clock->UtcNow());
        // The session count is written directly, not counted up by starts, so a restart stays in
        // the same session unless the test changes `sessionsToday`. At 1 no run begins; at 2 it
        // does.
        Engine::PlayerPrefs::SetInt("PlayerDaySessionCount", sessionsToday);
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            game->level = level;
            services->AddComponent<FakeTutorials>()->journal = &journal;
            levels = services->AddComponent<FakeLevels>();
            services->AddComponent<FakeSink>()->journal = &journal;
            calendar = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            calendar->IsDayChanged = newDay;
            if (withViews) {
                queue = services->AddComponent<FakeQueue>();
                queue->journal = &journal;
                services->AddComponent<FakeOffers>()->journal = &journal;
                Engine::GameObject* shownScreen = Engine::GameObject::Create("DiceRollBoardScreen");
                // Switched off before the view component is added, so both views begin hidden and
                // a show is a real change.
                shownScreen->SetActive(false);
                screen = shownScreen->AddComponent<FakeBoardScreen>();
                screen->journal = &journal;
                Engine::GameObject* shownPopup = Engine::GameObject::Create("DiceRollAnnouncementPopup");
                shownPopup->SetActive(false);
                popup = shownPopup->AddComponent<FakeAnnouncement>();
                popup->journal = &journal;
            }
            auto* config = services->AddComponent<DiceRollRemoteConfig>();
            // The configuration is read here, ahead of the manager's Init, which needs the run's
            // dates to decide what to do.
            config->Init(remote);
            store = services->AddComponent<DiceRollDataManager>();
            data = services->AddComponent<DiceRollEventDataManager>();
            manager = services->AddComponent<DiceRollEventManager>();
            manager->eventData = Engine::Ref<DiceRollEventData>(asset.get());
            // Replaces the random source before Init, so no draw of the manager escapes the
            // script.
            manager->random = &die;
            if (moreServices) moreServices(services);
        });
        // The saved records must be in memory before Init, which looks for a run already started,
        // ended or completed; the other way round, a saved run would look like none.
        LoadRecords({rewards, store});
        manager->Init();
    }
    // The game is killed where it stands and starts again at the game clock's now.
    void Restart() {
        Engine::PlayerPrefs::Save();
        // The level is carried over from the old scene before it goes, since a test may have
        // changed it there and Start builds a new FakeGame from this member.
        level = game->level;
        NewProcess();
        Start();
    }
    void RestartAt(const Engine::DateTime& utc) {
        // Moves the clock first, because Start takes its now from it. The time between is not
        // ticked through: RestartAt(At(13, 9)) finds the run already past its end on the 12th, as
        // after a closed game.
        clock->SetDeviceUtc(utc);
        Restart();
    }
    // Rolls once with the die showing `face`; the result, or none when the roll did not happen.
    std::optional<DiceRollResult> Roll(int face) {
        // Replaces the whole list, dropping faces left from an earlier roll. Should a roll also
        // draw a card, the list is empty by then and the first card is taken.
        die.values = {face};
        std::optional<DiceRollResult> result;
        // The result is returned right after this call, so the manager has to run the callback
        // inside it; a refused roll does not call it and the optional stays empty.
        manager->CheckForRollTheDice([&](const DiceRollResult& r) { result = r; });
        return result;
    }
    // Reads the file back on each call, so an expectation checks what was written, not what the
    // manager holds in memory.
    static std::optional<DiceRollEventPlayerData> Saved() {
        return SavedAs<DiceRollEventPlayerData>(DiceRollDataManager::kDataId);
    }
    // The raw text, for comparing a record exactly across a restart and for seeing the "null" that
    // a cleared record leaves.
    static std::optional<std::string> SavedText() { return SavedFile(DiceRollDataManager::kDataId); }
};

}  // namespace DiceRollScene
