#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contracts/popups/i_ab_test_handler.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/popups/i_popup_game_manager.h"
#include "gameflow/popups/i_popup_tutorial_manager.h"
#include "gameflow/popups/i_rotated_offer_features.h"
#include "gameflow/popups/popup_last_open_tracker.h"
#include "gameflow/popups/popup_last_open_tracker_config.h"
#include "gameflow/popups/startup_iap_tracker.h"
#include "ui/sound/library_scene.h"
#include "ui/views/base_view.h"

namespace PopupScene {

using Orvyn::CoreGame::AutoPopupHandler;
using Orvyn::CoreGame::PopupLastOpenTracker;
using Orvyn::CoreGame::PopupLastOpenTrackerConfig;
using Orvyn::CoreGame::StartupIAPTracker;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::UI::BaseView;
using Strings = std::vector<std::string>;

// The answer is read from the field at each call, so a test can start or end the tutorial in the
// middle of a scene without rebuilding it.
struct ScriptedTutorialManager : CustomBehaviour, Orvyn::CoreGame::IPopupTutorialManager {
    bool running = false;
    bool IsTutorialRunningForAutoPopup() const override { return running; }
};

// The game manager as the queue and the rotation see it.
struct ScriptedGameManager : CustomBehaviour, Orvyn::CoreGame::IPopupGameManager, Orvyn::Foundation::ICoreGameLevelSource {
    // Both state questions compare this text exactly, so they can never be true together, and a
    // third value such as "LOADING" answers false to both.
    std::string mode = "META";
    std::int32_t level = 10;
    bool IsInCoreGame() const override { return mode == "CORE_GAMEPLAY"; }
    bool IsInMeta() const override { return mode == "META"; }
    std::string CurrentGamePlay() const override { return mode; }
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// Test name and id type are ignored when a variant is asked for: at a given moment all tests are
// on the same variant.
struct ScriptedABTestHandler : CustomBehaviour, Orvyn::CoreGame::IABTestHandler {
    std::string variant = "CONTROL";
    // Registrations are copied here in call order, duplicates included, and have no effect on the
    // variant that is answered.
    std::vector<Orvyn::CoreGame::ABTest> added;
    void AddABTest(const Orvyn::CoreGame::ABTest& abTest) override { added.push_back(abTest); }
    std::string GetABTestType(const std::string&, Orvyn::CoreGame::ABTestConfigIDType) override { return variant; }
};

struct ScriptedBonusBank : CustomBehaviour, Orvyn::CoreGame::IBonusBankStatus {
    // The flags are independent of each other, so a test can also set up a mix such as full but
    // locked.
    bool unlocked = true, full = true, rewardFree = false;
    bool IsFeatureUnlocked() const override { return unlocked; }
    bool IsBankFull() const override { return full; }
    bool IsRewardFree() const override { return rewardFree; }
};

// One component answers two interfaces with separate purchase flags: setting one pass as bought
// leaves the other unbought.
struct ScriptedStarPass : CustomBehaviour, Orvyn::CoreGame::IStarPassStatus, Orvyn::CoreGame::IDailyTaskPremiumStatus {
    bool enabled = true, active = true, starPassBought = false, chefPassBought = false;
    bool IsEnable() const override { return enabled; }
    bool IsAnyPassActive() const override { return active; }
    bool IsPassPurchased() const override { return starPassBought; }
    bool IsPremiumTaskPurchased() const override { return chefPassBought; }
};

// A view that writes "open <name>" to the journal when its show runs.
class JournalView : public BaseView {
public:
    // Not owned. MakeView points it at the fixture's list; while it is null the view still shows
    // but writes nothing.
    std::vector<std::string>* journal = nullptr;
    using BaseView::ShowView;
    // The using-declaration keeps any other ShowView overloads of the base callable, which this
    // override would otherwise hide.
    void ShowView() override {
        // Written before the base show runs, so the entry stands ahead of anything that the show
        // itself sets off.
        if (journal) journal->push_back("open " + name());
        BaseView::ShowView();
    }
};

// A rotated offer popup: it stamps its own opening on the rotation, as the real ones do.
template <class Seam>
class RotatedPopup : public JournalView, public Seam {
public:
    // The key given to the rotation, separate from the object's name that goes into the journal:
    // the view named "StarPassPurchaseOfferPopUp" reports "StarPassOfferPopup".
    std::string popupId;
    using BaseView::ShowView;
    void ShowView() override {
        // The tracker is looked up at each show, and without one the stamp is skipped. Stamping
        // comes first, so the rotation already knows of the opening when the journal entry is
        // written.
        if (auto* rotation = FindOne<PopupLastOpenTracker>()) rotation->OnPopupOpened(popupId);
        JournalView::ShowView();
    }
};

// A main scene with the queue, the start-up tracker, the rotation and its configuration,
// scripted stand-ins for the tutorial, the game manager, the A/B handler and the features
// behind the rotated offers, fresh preferences and a game clock anchored at a known time.
class PopupSceneTest : public UiSceneTest {
protected:
    // As a member it exists before SetUp and outlives TearDown, so both run with this clock in
    // place.
    Engine::ScopedClock clock{Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc)};
    // Plain pointers to components that belong to the scene's objects. Without the rotation only
    // the queue, the tutorial and the game manager are filled, so a test built that way must not
    // touch the others.
    AutoPopupHandler* queue = nullptr;
    StartupIAPTracker* iapTracker = nullptr;
    PopupLastOpenTracker* rotation = nullptr;
    PopupLastOpenTrackerConfig* config = nullptr;
    ScriptedTutorialManager* tutorial = nullptr;
    ScriptedGameManager* gameManager = nullptr;
    ScriptedABTestHandler* abTests = nullptr;
    ScriptedBonusBank* bonusBank = nullptr;
    ScriptedStarPass* starPass = nullptr;
    Orvyn::Foundation::TimeHandler* timeHandler = nullptr;
    RotatedPopup<Orvyn::CoreGame::IBonusBankPopup>* bonusBankPopup = nullptr;
    RotatedPopup<Orvyn::CoreGame::IStarPassPurchaseOfferPopUp>* starPassOffer = nullptr;
    RotatedPopup<Orvyn::CoreGame::IDailyTaskChefPassOffer>* chefPassOffer = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        // The timer keeps its state in statics, which would otherwise carry over from one test to
        // the next in the same process.
        Orvyn::Foundation::CustomeTimer::Reset();
        // One hour in milliseconds. This and the start time, which equals the fixture clock's
        // 09:00 UTC, are set before SetTickTime so that the tick is taken with both known.
        clock->SetMonotonicMs(3'600'000);
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }
    void TearDown() override {
        // The base goes first, so the timer's values are still there while the scene is taken
        // down.
        UiSceneTest::TearDown();
        Orvyn::Foundation::CustomeTimer::Reset();
    }

    // withRotation false leaves the start-up tracker and the rotation out of the scene.
    void BuildScene(const std::function<void()>& views = {}, bool withRotation = true) {
        // The lambda captures by reference and so depends on the base running it before this call
        // returns.
        UiSceneTest::BuildScene([&] { BuildServices(views, withRotation); });
    }
    void BuildServices(const std::function<void()>& views, bool withRotation) {
        auto* services = Engine::GameObject::Create("Services");
        queue = services->AddComponent<AutoPopupHandler>();
        tutorial = services->AddComponent<ScriptedTutorialManager>();
        gameManager = services->AddComponent<ScriptedGameManager>();
        if (withRotation) {
            iapTracker = services->AddComponent<StartupIAPTracker>();
            rotation = services->AddComponent<PopupLastOpenTracker>();
            config = services->AddComponent<PopupLastOpenTrackerConfig>();
            abTests = services->AddComponent<ScriptedABTestHandler>();
            bonusBank = services->AddComponent<ScriptedBonusBank>();
            starPass = services->AddComponent<ScriptedStarPass>();
            timeHandler = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            timeHandler->CalendarDayCount = 5;
            bonusBankPopup = MakeView<RotatedPopup<Orvyn::CoreGame::IBonusBankPopup>>("BonusBankPopup");
            bonusBankPopup->popupId = "BonusBankPopup";
            starPassOffer = MakeView<RotatedPopup<Orvyn::CoreGame::IStarPassPurchaseOfferPopUp>>("StarPassPurchaseOfferPopUp");
            starPassOffer->popupId = "StarPassOfferPopup";
            chefPassOffer = MakeView<RotatedPopup<Orvyn::CoreGame::IDailyTaskChefPassOffer>>("DailyTaskChefPassOffer");
            // The same id as the star pass offer, so showing either view reports the same popup to
            // the rotation.
            chefPassOffer->popupId = "StarPassOfferPopup";
        }
        // Runs last, so the callback can already use the queue and the other pointers. The test
        // for an empty function matters because calling one throws.
        if (views) views();
    }

    // TView needs the journal and priorityToShow fields, as JournalView and the classes derived
    // from it have.
    template <class TView = JournalView>
    TView* MakeView(const std::string& name, std::int32_t priority = 0) {
        auto* object = Engine::GameObject::Create(name);
        auto* view = object->AddComponent<TView>();
        view->journal = &journal;
        view->priorityToShow = priority;
        // Switched off only after the component is added and set up; the caller gets a view that
        // stays hidden until something shows it.
        object->SetActive(false);
        return view;
    }

    // Queues the view with the usual opening action: show it.
    void Queue(BaseView* view) {
        // The queued action may run much later, so it holds a handle and not the raw pointer. If
        // the view is gone by then, get() gives null and the action does nothing.
        Engine::Ref<BaseView> handle(view);
        queue->AddInAutoPopupList(view, [handle] {
            if (auto* shown = handle.get()) shown->ShowView();
        });
    }

    static std::string Names(const std::vector<Orvyn::CoreGame::PopupData>& list) {
        std::string names;
        // The comma goes before each name but the first: a live popup A followed by a destroyed
        // one gives "A,dead", and an empty list gives an empty string.
        for (const auto& entry : list) names += (names.empty() ? "" : ",") + (entry.popup ? entry.popup->name() : "dead");
        return names;
    }
};

}  // namespace PopupScene
