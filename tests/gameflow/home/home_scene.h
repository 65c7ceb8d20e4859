/*
 * Builds the scene the home screen tests run in: a started reward store, the real home screen
 * views, and scripted neighbours whose calls and answers a test controls. SetUp fills the
 * fixture's pointers; a test then calls a view, steps time with Frames, and reads the outcome from
 * the view's fields or from what a scripted neighbour recorded. The scripted classes hold their
 * answers in public fields, so a test can change a condition before the view asks for it.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/io/files.h"
#include "engine/localisation/localisation.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/home_screen_prefab.h"
#include "gameflow/home/home_view.h"
#include "gameflow/home/not_enough_leaf_popup.h"
#include "gameflow/home/top_view.h"
#include "persistence/gameplay/persistence_scene_fixture.h"
#include "persistence/levels/xp_data_handler.h"
#include "support/source_folders.h"
#include "ui/counters/counter_animation.h"
#include "ui/views/base_view.h"
#include "ui/xp/ui_reward_updater.h"
#include "ui/xp/xp_neighbours.h"

namespace HomeScene {

using Orvyn::KestrunFramework::CustomBehaviour;

// Logs calls as text in the order they arrive, arguments included, so a test can compare the whole
// sequence at once.
class ScriptedShop : public Orvyn::UI::BaseView, public Orvyn::CoreGame::IShopView {
public:
    using BaseView::ShowView;
    std::vector<std::string> calls;
    void ShowView() override {
        calls.push_back("ShowView");
        BaseView::ShowView();
    }
    // Records only and leaves the shop's active state alone, so a test that needs the shop open
    // activates its object itself.
    void OpenPopupOnContent(const std::string& itemId) override { calls.push_back("OpenPopupOnContent " + itemId); }
    void TriggerShopOpenEvent(const std::string& location) override { calls.push_back("Trigger " + location); }
    void SetScrollToDailyDealForTutorial() override {}
};

// The popup queue's open list: a view counts as open while it is active.
class ScriptedOpenCheck : public CustomBehaviour, public Orvyn::CoreGame::IAutoPopupOpenCheck {
public:
    // A null view counts as not open; the check on the pointer must come first.
    bool IsThisPopupAlreadyOpen(const Orvyn::UI::BaseView* view) const override { return view && view->IsActive(); }
};

class ScriptedClicks : public CustomBehaviour, public Orvyn::UI::IButtonClickAnalytics {
public:
    std::vector<Orvyn::UI::ButtonName> clicks;
    void OnButtonClick(Orvyn::UI::ButtonName name) override { clicks.push_back(name); }
};

// Holds the area pictures as not downloaded until a test calls Finish, which makes the moment of
// completion the test's choice.
class ScriptedAreaSprites : public CustomBehaviour, public Orvyn::CoreGame::IAreaSpriteHandler {
public:
    bool downloaded = false;
    std::vector<std::function<void()>> waiting;
    // Completes inside the call, so the caller's continuation runs before Init returns; onDone
    // must hold a callable.
    void Init(std::function<void()> onDone) override { onDone(); }
    void EnsureAllAreaSpritesLoaded(std::function<void()> onDone) override {
        if (onDone) onDone();
    }
    bool IsSpritesDownloaded() const override { return downloaded; }
    // Runs the action at once when the download is done, otherwise keeps it for Finish, so each
    // action runs once either way.
    void RegisterDownloadDoneAction(std::function<void()> action) override {
        if (downloaded)
            action();
        else
            waiting.push_back(std::move(action));
    }
    // The flag is set first, so an action that asks again or registers another sees the finished
    // state. The list is emptied before the loop, so nothing can grow it during iteration and a
    // second Finish repeats no action.
    void Finish() {
        downloaded = true;
        for (auto& action : std::exchange(waiting, {})) action();
    }
};

class ScriptedLevel : public CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    std::int32_t level = 7;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

class ScriptedTaskManager : public CustomBehaviour, public Orvyn::CoreGame::ITaskManager {
public:
    // Read at call time; set it before showing the home view to change the to-do dot.
    bool enough = true;
    bool IsEnoughLeafForTask() const override { return enough; }
};

// The main scene with the reward store (coins 250, gems 15, leaf 40), the services the home
// screen asks for, scripted neighbours and the home screen template placed in it, inactive
// until the store has started.
class HomeSceneTest : public PersistenceSceneTest::RewardSceneFixture {
protected:
    // Seconds per frame: 15 frames make half a second, 30 a full one.
    static constexpr double kDt = 1.0 / 30;

    // Plain pointers into the scene, filled by SetUp; one is no longer usable once a test destroys
    // its object.
    Engine::GameObject* screen = nullptr;
    Orvyn::CoreGame::TopView* top = nullptr;
    Orvyn::CoreGame::HomeView* home = nullptr;
    Orvyn::CoreGame::BottomBarView* bottom = nullptr;
    Orvyn::CoreGame::NotEnoughLeafPopup* leafPopup = nullptr;
    Orvyn::UI::UIRewardUpdater* updater = nullptr;
    ScriptedShop* shop = nullptr;
    ScriptedClicks* clicks = nullptr;
    ScriptedAreaSprites* areaSprites = nullptr;
    ScriptedTaskManager* tasks = nullptr;

    // The home screen's content (animator states, icon sets and their glyphs) from the repository.
    void CopyContent(const std::string& relative) {
        const auto source = TestSourceFolders::Assets() / relative;
        ASSERT_TRUE(content->WriteFile(relative, Engine::Files::ReadAllText(source).value_or(""))) << relative;
    }

    // Releases the localisation last, so it is still there while the base fixture tears down.
    void TearDown() override {
        RewardSceneFixture::TearDown();
        Engine::Localisation::ReleaseMain();
    }

    void SetUp() override {
        RewardSceneFixture::SetUp();
        Engine::Localisation& terms = Engine::Localisation::ResetMain();
        terms.LoadLanguageText(
            Engine::Files::ReadAllText(TestSourceFolders::Assets() / "localisation/home/English.json").value_or(""),
            "home/English.json");
        terms.SetCurrentLanguage("English");
        for (const char* file : {"data/anim/home/HomeView.json", "data/anim/home/TopBar.json",
                                 "data/anim/home/Vignette.json", "data/anim/home/XpBar.json",
                                 "data/anim/home/Counter.json", "data/home/HomeIconSets.json", "sprites/home.json"})
            CopyContent(file);
        BuildScene([&] {
            AddRewardStore();
            // The two arrays pair by position: Leaf starts at 40 and Energy at 100.
            AddHandler<Orvyn::Persistence::CurrencyDataHandler>(
                "Leaf", R"({"rewardIds":["Leaf","Energy"],"defaultValue":[40,100]})");
            // The single row asks 40 points, so a test that adds 30 sees the bar three quarters
            // full.
            Add<Orvyn::Persistence::XpDataHandler>("XpDataHandler")->xpLevelSO = Asset<Orvyn::Persistence::XpLevelSO>(
                "levels/table", R"({"xpLevelDataSOs":[{"xpPoint":40,"rewardDatas":[]}]})");
            updater = Add<Orvyn::UI::UIRewardUpdater>("UIRewardUpdater");
            Add<Orvyn::UI::CounterAnimation>("CounterAnimation");
            Add<Orvyn::Foundation::AnimationHandler>("AnimationHandler");
            clicks = Add<ScriptedClicks>("AnalyticsDataHandler");
            Add<ScriptedOpenCheck>("AutoPopupHandler");
            areaSprites = Add<ScriptedAreaSprites>("AreaSpriteHandler");
            tasks = Add<ScriptedTaskManager>("TaskManager");
            Add<ScriptedLevel>("GameManager");
            shop = Add<ScriptedShop>("ShopView");
            // Starts closed, so a plus button first meets a shop that is not open.
            shop->gameObject()->SetActive(false);
            screen = Orvyn::CoreGame::HomeScreenPrefab::Build();
            screen->SetActive(false);
        });
        StartRewardStore();
        // The screen is still inactive here, so the lookups pass true to include inactive objects.
        top = screen->GetComponentInChildren<Orvyn::CoreGame::TopView>(true);
        home = screen->GetComponentInChildren<Orvyn::CoreGame::HomeView>(true);
        bottom = screen->GetComponentInChildren<Orvyn::CoreGame::BottomBarView>(true);
        leafPopup = screen->GetComponentInChildren<Orvyn::CoreGame::NotEnoughLeafPopup>(true);
        // Activation follows the store's start, so the counters find stored amounts to read, and
        // comes before both Init calls.
        screen->SetActive(true);
        top->Init();
        home->Init();
        // Half a second lets the opening animation end; tests rely on starting with the home
        // view's touch blocker off.
        Frames(15);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kDt);
    }
    // Reads the text on show, not the stored value, so a count in progress is visible to the test.
    std::string Amount(Orvyn::CoreGame::TopViewCounterElement* element) const { return element->_amountText->text(); }
};

}  // namespace HomeScene
