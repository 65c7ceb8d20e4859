#pragma once

// Dog rescue's handler in a small scene of its own, on a scripted game clock: the reward store
// (coins, gems, energy) saving to a data folder of the test, the record, and stand-ins
// journaling what the handler asks of the scene around it: the game (level, screen, the way to
// the map), the tutorials, the popup queue, the story pictures and conversations, the analytics
// and the views. There is no reward popup: a claim pays at once and its follow-up runs. A restart
// is a new process on the same data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/generators/i_tutorial_stop.h"
#include "content/orders/long_order/story_services.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/seams/popup_seams.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/dog_rescue/dog_rescue_data_manager.h"
#include "features/dog_rescue/dog_rescue_event_data_so.h"
#include "features/dog_rescue/dog_rescue_event_handler.h"
#include "features/dog_rescue/i_dog_rescue_analytics_handler.h"
#include "features/dog_rescue/i_dog_rescue_event_views.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace DogRescueScene {

using namespace Orvyn::MetaGame::DogRescue;
using Orvyn::CoreGame::Tutorials::TutorialType;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

using Journal = std::vector<std::string>;

// One object answers for the level, the play mode and the flow, so these can't disagree:
// IsInCoreGame and IsInMeta both come from onTheBoard and are opposites.
class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode,
                 public Orvyn::UI::IPlayModeSource,
                 public Orvyn::CoreGame::IGameManagerFlow {
public:
    // Start copies the fixture's level here and Restart copies it back, so a level changed on the
    // running game survives a restart.
    std::int32_t level = 10;
    bool onTheBoard = false;
    Journal* journal = nullptr;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
    bool IsInMeta() const override { return !onTheBoard; }
    bool IsInMineBoardGameplay() const override { return false; }
    // Neither enters the board nor calls back; a test sets onTheBoard itself.
    void StartMergeGamePlay(std::function<void()>) override {}
    // The screen changes before done runs, so the follow-up already finds itself on the map.
    void GotoMetaGameplay(std::function<void()> done) override {
        onTheBoard = false;
        journal->push_back("game.map");
        if (done) done();
    }
};

// The single flag answers for each tutorial type alike, whichever one the handler asks about.
class FakeTutorials : public CustomBehaviour,
                      public Orvyn::CoreGame::ITutorialManager,
                      public Orvyn::UI::ITutorialManager,
                      public Orvyn::CoreGame::ITutorialStop {
public:
    bool completed = false;
    Journal* journal = nullptr;

    void Init() override {}
    bool IsTutorialCompleted(TutorialType) const override { return completed; }
    // Writes the type's number, as in "tutorial.21", and leaves completed as it was: starting a
    // tutorial here does not finish it.
    void ActiveTutorial(TutorialType type) override {
        journal->push_back("tutorial." + std::to_string(static_cast<int>(type)));
    }
    bool IsAnyTutorialActive() const override { return false; }
    void StopTutorialForcefully(TutorialType type) override {
        journal->push_back("tutorial.stop." + std::to_string(static_cast<int>(type)));
    }
};

// Keeps what is queued; Open runs the front entry (immediate ones first) as the queue would.
class FakeQueue : public CustomBehaviour,
                  public Orvyn::Persistence::IAutoPopupHandler,
                  public Orvyn::UI::IAutoPopupImmediateQueue,
                  public Orvyn::UI::IAutoPopupHandler {
public:
    // Actions in the order they will open, with the front one next.
    std::vector<std::function<void()>> queued;
    Journal* journal = nullptr;

    // Only stores the action; nothing runs until Open. The journal names the view's game object,
    // or "-" when there is no view.
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        queued.push_back(std::move(action));
        journal->push_back("queue.add " + (view ? view->gameObject()->name() : std::string("-")));
    }
    // Goes to the very front, so of two immediate entries the later opens first: A queued, then B
    // and C added as immediate, open as C, B, A.
    void AddImmediateNextInAutoPopupList(Orvyn::UI::BaseView* view, std::function<void()> action) override {
        queued.insert(queued.begin(), std::move(action));
        journal->push_back("queue.next " + (view ? view->gameObject()->name() : std::string("-")));
    }
    void AddInCurrentOpenPopupList(Orvyn::UI::BaseView*) override {}
    void OnPopupClose(Orvyn::UI::BaseView*) override {}
    void OnPopupDestroy(Orvyn::UI::BaseView* view) override {
        journal->push_back("queue.destroyed " + (view ? view->gameObject()->name() : std::string("-")));
    }
    // The action is moved out and its entry erased before it runs, because it may queue more
    // entries, which changes the vector and would invalidate a reference to its front.
    void Open() {
        ASSERT_FALSE(queued.empty());
        std::function<void()> action = std::move(queued.front());
        queued.erase(queued.begin());
        action();
    }
    // Checks the queue again after each action, so entries added by a running action are opened in
    // the same call.
    void OpenAll() {
        while (!queued.empty()) Open();
    }
};

class FakeStory : public CustomBehaviour, public Orvyn::CoreGame::IPictureViews, public Orvyn::CoreGame::IDialogsView {
public:
    Journal* journal = nullptr;
    // Journals first and then calls back, so whatever the follow-up journals stands after the
    // picture. With the conversation doing the same, a whole story plays within one call.
    void ShowPictureView(const std::string& pictureId, Engine::Transform*,
                         Orvyn::CoreGame::NeighbourAction afterHide) override {
        journal->push_back("picture " + pictureId);
        if (afterHide) afterHide();
    }
    void StartConversation(const std::string& conversationId, Orvyn::CoreGame::NeighbourAction onEnd) override {
        journal->push_back("conversation " + conversationId);
        if (onEnd) onEnd();
    }
};

class FakeAnalytics : public CustomBehaviour, public IDogRescueAnalyticsHandler {
public:
    Journal* journal = nullptr;
    void DogRescue_Eligible() override { journal->push_back("analytics.eligible"); }
    void DogRescue_Started(std::int32_t level) override {
        journal->push_back("analytics.started " + std::to_string(level));
    }
    // The goal arrives counted from 0 and is journaled from 1: goal 0 gives "analytics.reached 1".
    void DogRescue_Reward_Claimed(std::int32_t, std::int32_t goal) override {
        journal->push_back("analytics.reached " + std::to_string(goal + 1));
    }
    // Kept out of the journal, so tests that compare the whole journal don't depend on when it is
    // called.
    void DogRescue_RemainingTime(std::int32_t, std::int32_t) override {}
    // One line for the whole list in the order given, such as "analytics.earned Coin=80 Gem=5";
    // rewards merged by the claim show as one sum per id.
    void OnDogRescueRewardsEarnedNsec(const std::vector<RewardData>& rewards) override {
        std::string line = "analytics.earned";
        for (const RewardData& reward : rewards) line += " " + reward.rewardId.stringId + "=" + std::to_string(reward.quantity);
        journal->push_back(line);
    }
    void CaptureFinalUnclaimedRewardsNsecData() override { journal->push_back("analytics.final"); }
};

// The bar as the handler drives it: what it was last told.
class FakeBar : public CustomBehaviour, public IDogRescueEventProgressView {
public:
    Journal* journal = nullptr;
    bool shown = false;
    bool go = false;
    void SetView() override {}
    // Showing only sets the flag, while hiding is journaled as well.
    void ShowView() override { shown = true; }
    void HideView() override {
        shown = false;
        journal->push_back("bar.hide");
    }
    bool IsActive() const override { return shown; }
    // Progress 5 of a goal of 30 is written as "bar.fill 5/30".
    void UpdateView(std::int32_t progress, std::int32_t goalCount) override {
        journal->push_back("bar.fill " + std::to_string(progress) + "/" + std::to_string(goalCount));
    }
    void ActiveGoButton(bool on) override {
        go = on;
        journal->push_back(std::string("bar.go ") + (on ? "on" : "off"));
    }
};

// Showing it only journals. It does not enter itself in the back handler, so a test that needs the
// screen covered adds it there by hand.
class FakePlayPopup : public Orvyn::UI::BaseView, public IDogRescueEventPlayPopup {
public:
    Journal* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override { journal->push_back("play.show"); }
    void HideView() override { journal->push_back("play.hide"); }
};

class FakeEndPopup : public Orvyn::UI::BaseView, public IDogRescueEventEndPopup {
public:
    Journal* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    // Reads the record at the moment of showing, so the ended record must still be in place;
    // replacing it before this would lose whether the goals were completed.
    void ShowView() override {
        const auto* record = FindOne<DogRescueEventHandler>()->EventProgressData();
        journal->push_back(std::string("end.show ") + (record->isEventComplete ? "complete" : "missed"));
    }
};

// Not journaled: tests read the flag, and their exact journals stay free of icon calls.
class FakeIcon : public CustomBehaviour, public IDogRescueEventIcon {
public:
    bool shown = false;
    void ShowIcon() override { shown = true; }
    void HideIcon() override { shown = false; }
    bool IsActive() const override { return shown; }
};

inline DogRescueEventGoalData Goal(std::int32_t count, std::vector<RewardData> rewards) {
    return DogRescueEventGoalData{count, std::move(rewards)};
}

// A derived test sets its starting values and goals after SetUp and before Start. The assets
// belong to the fixture and serve each scene built during the test, while the components belong to
// the scene and are created anew by each Start.
class DogRescueSceneTest : public FeatureSceneTest {
public:
    // March 2027: the 1st is a Monday.
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        // UTC, with days counted in March 2027: At(3, 10) is Wednesday 10:00, the end of the
        // window that opens at At(1, 10).
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }

protected:
    // Tuesday noon is 26 hours into the 48-hour window, which leaves 22 hours; passing 23 hours
    // therefore crosses its end.
    DogRescueSceneTest() : FeatureSceneTest(At(2, 12)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    // Goals of 10, 20 and 30 tokens ("Set1"); the story and its conversations; the token item.
    std::shared_ptr<DogRescueEventGoalDataSO> goals = std::make_shared<DogRescueEventGoalDataSO>();
    // Shared ownership stays here; the handler and the goal lists get a Ref made from the raw
    // pointer.
    std::shared_ptr<DogRescueEventDataSO> asset = std::make_shared<DogRescueEventDataSO>();
    // These pointers are null until Start and belong to the scene it builds. Restart replaces
    // them, so a copy taken before it must not be used afterwards.
    FakeGame* game = nullptr;
    FakeTutorials* tutorials = nullptr;
    FakeQueue* queue = nullptr;
    FakeBar* bar = nullptr;
    FakeIcon* icon = nullptr;
    Orvyn::UI::BackHandler* back = nullptr;
    DogRescueDataManager* store = nullptr;
    DogRescueEventHandler* handler = nullptr;
    // Start reads these three. Once the scene runs, change the values on game and tutorials
    // instead, as Restart overwrites these from there.
    std::int32_t level = 10;
    bool onTheBoard = false;
    bool tutorialCompleted = false;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        // Coins and gems start at 0 and energy at 100, so completing the three goals leaves 80
        // coins (50 + 30), 5 gems and 140 energy.
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
        goals->baseDataConditions = std::make_shared<Orvyn::Foundation::TrueDataConditions>();
        goals->dataId = "Set1";
        // The goals take 60 tokens together. 35 tokens fill the first two (10 + 20) and leave 5 in
        // the third.
        goals->eventGoalDatas = {Goal(10, {RewardData("Coin", 50)}),
                                 Goal(20, {RewardData("Coin", 30), RewardData("Gem", 5)}),
                                 Goal(30, {RewardData("Energy", 40)})};
        // Monday 10:00 for 48 hours, from level 5.
        asset->eventActivateData = {true, 5, 1, 10.0f, 48.0f};
        asset->orderServeReward = RewardData("1_DogToken", 1);
        asset->storyPictureId = "dog_story";
        asset->eventStartDialogs2 = "dog_start";
        asset->eventCompleteEndDialogs = "dog_end_complete";
        asset->eventEndUncompleteDialogs = "dog_end_missed";
        // The same set is both listed and the default.
        asset->goalSets = {Engine::Ref<DogRescueEventGoalDataSO>(goals.get())};
        asset->defaultGoalSet = Engine::Ref<DogRescueEventGoalDataSO>(goals.get());
    }

    // The scene at the game clock's now, its records read from the data folder, then the
    // handler's Init as at load complete.
    void Start() {
        // The game clock is anchored to the test clock before any component exists, so the scene
        // is built and initialised at the intended time.
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            game->level = level;
            game->onTheBoard = onTheBoard;
            game->journal = &journal;
            tutorials = services->AddComponent<FakeTutorials>();
            tutorials->completed = tutorialCompleted;
            tutorials->journal = &journal;
            queue = services->AddComponent<FakeQueue>();
            queue->journal = &journal;
            services->AddComponent<FakeStory>()->journal = &journal;
            services->AddComponent<FakeAnalytics>()->journal = &journal;
            bar = services->AddComponent<FakeBar>();
            bar->journal = &journal;
            icon = services->AddComponent<FakeIcon>();
            back = services->AddComponent<Orvyn::UI::BackHandler>();
            // Each popup has a game object of its own because the queue journals that object's
            // name, as in "queue.add PlayPopup".
            Engine::GameObject* play = Engine::GameObject::Create("PlayPopup");
            play->AddComponent<FakePlayPopup>()->journal = &journal;
            Engine::GameObject* end = Engine::GameObject::Create("EndPopup");
            end->AddComponent<FakeEndPopup>()->journal = &journal;
            store = services->AddComponent<DogRescueDataManager>();
            handler = services->AddComponent<DogRescueEventHandler>();
            handler->dogRescueEventDataSO = Engine::Ref<DogRescueEventDataSO>(asset.get());
        });
        // The saved records must be loaded before Init, which carries on from the record it finds;
        // this is what lets a restart resume the same window.
        LoadRecords({rewards, store});
        handler->Init(level);
    }
    // The game is killed where it stands and starts again at the game clock's now.
    void Restart() {
        Engine::PlayerPrefs::Save();
        // The running game's state is copied back before NewProcess takes the scene down, since
        // game and tutorials can't be read after that.
        level = game->level;
        onTheBoard = game->onTheBoard;
        tutorialCompleted = tutorials->completed;
        NewProcess();
        Start();
    }
    // The clock moves while no frame runs, so the handler meets the new time in Init and not
    // through its timer. Use Pass where the running game should see the window end.
    void RestartAt(const Engine::DateTime& utc) {
        clock->SetDeviceUtc(utc);
        Restart();
    }
    // A token item of that quantity collected on the board, as the item tells the event.
    void Collect(std::int32_t tokens) {
        // Two steps: the tokens are first added to the remainder, then moved into the goals. While
        // the event does not run, the second step leaves the goals untouched.
        handler->IncreaseRemainingProgress(tokens);
        handler->AddProgressToEventIfNeeded();
    }

    // Needs a started scene with a record. It refers to the handler's live record, so copy it to
    // compare the state before and after a restart.
    const DogRescueEventProgressData& Record() const { return *handler->EventProgressData(); }
    // Reads what was stored, not the handler's record in memory, so it shows whether a change was
    // really saved.
    static std::optional<DogRescueEventProgressData> Saved() {
        return SavedAs<DogRescueEventProgressData>(DogRescueDataManager::kDataId);
    }
};

}  // namespace DogRescueScene
