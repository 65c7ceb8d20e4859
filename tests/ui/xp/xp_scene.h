/*
 * Builds a main scene for tests of the experience bar and the level-up popup, with real reward,
 * level and view components beside scripted neighbours. The scripted classes answer from public
 * fields and store what they are told in vectors, so a test sets an answer, drives the real
 * components and reads the records. SetUp creates and wires the objects, starts the reward store
 * and only then activates the bar, while the popup stays inactive. SetProgress writes level and
 * points straight into the store, which must have been started.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/time_handler.h"
#include "persistence/gameplay/persistence_scene_fixture.h"
#include "persistence/gifts/i_character_gift_view.h"
#include "persistence/levels/xp_data_handler.h"
#include "ui/bars/i_reward_item_view.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/ui_reward_updater.h"
#include "ui/xp/xp_neighbours.h"
#include "ui/xp/xp_view.h"

namespace XpScene {

using Orvyn::KestrunFramework::CustomBehaviour;

class ScriptedGameManager : public CustomBehaviour, public Orvyn::UI::IGameManagerPlayMode {
public:
    // Play mode is on by default; a test clears this to act from outside the core game.
    bool inCoreGame = true;
    bool IsInCoreGame() const override { return inCoreGame; }
};

// Keeps the reward ids it is given, in order and with repeats. The other two calls do nothing and
// leave no trace.
class ScriptedGiftView : public CustomBehaviour, public Orvyn::Persistence::ICharacterGiftView {
public:
    std::vector<std::string> told;
    void DisableGiftBox() override {}
    void SetView() override {}
    void SetLatestGiftReward(const std::string& rewardId) override { told.push_back(rewardId); }
};

class ScriptedTutorial : public CustomBehaviour, public Orvyn::UI::ITutorialManagerProgress {
public:
    // One answer for all tutorials: the type asked about is ignored.
    bool completed = false;
    std::vector<std::string> activated;
    bool IsTutorialCompleted(const std::string&) const override { return completed; }
    void ActiveTutorial(const std::string& type) override { activated.push_back(type); }
};

class ScriptedQueue : public CustomBehaviour, public Orvyn::UI::IAutoPopupImmediateQueue {
public:
    // Holds the views with their actions and does not run them. A test that needs an action's
    // effect must call it from here.
    std::vector<std::pair<Orvyn::UI::BaseView*, std::function<void()>>> queued;
    void AddImmediateNextInAutoPopupList(Orvyn::UI::BaseView* view, std::function<void()> action) override {
        queued.emplace_back(view, std::move(action));
    }
};

// Adds nothing to the interface; it only gives the scene a component of this type, whose object
// SetUp switches off.
class ScriptedRankView : public CustomBehaviour, public Orvyn::UI::ILeaderBoardRankView {};

class ScriptedSdk : public CustomBehaviour, public Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
public:
    // One entry for a popup report, holding its automatic flag, so the size counts the reports and
    // the values tell how the popup was opened.
    std::vector<bool> popupViews;
    void OnPopupOpenInCoreGame(bool isItAutoPopup) override { popupViews.push_back(isItAutoPopup); }
};

class ScriptedLevelSource : public CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    // Lies outside the three levels of the experience table, so a report with the core level and
    // the experience level swapped is easy to spot.
    std::int32_t level = 7;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// Each report as "name core-level experience-level[ day-count]".
class ScriptedExperienceAnalytics : public CustomBehaviour, public Orvyn::UI::IExperienceAnalyticsHandler {
public:
    std::vector<std::string> reports;
    // Carries no day count: core level 7 at experience level 1 is stored as "ChefHat_Popup_Open 7
    // 1".
    void ChefHat_Popup_Open(std::int32_t level, std::int32_t experienceLevel) override {
        reports.push_back("ChefHat_Popup_Open " + std::to_string(level) + " " + std::to_string(experienceLevel));
    }
    // Its name differs from the next method's by one underscore. Both write their own name into
    // the record, so a test can tell which was called: at core level 7, experience level 1 and day
    // 3 this one gives "ChefHat_Reward_Collect 7 1 3".
    void ChefHat_Reward_Collect(std::int32_t level, std::int32_t experienceLevel, std::int32_t dayCount) override {
        reports.push_back("ChefHat_Reward_Collect " + Values(level, experienceLevel, dayCount));
    }
    void ChefHatReward_Collect(std::int32_t level, std::int32_t experienceLevel, std::int32_t dayCount) override {
        reports.push_back("ChefHatReward_Collect " + Values(level, experienceLevel, dayCount));
    }

private:
    static std::string Values(std::int32_t a, std::int32_t b, std::int32_t c) {
        return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
    }
};

class ScriptedRewardItem : public CustomBehaviour, public Orvyn::UI::IRewardItemView {
public:
    // Empty until Init is called, then the reward as id, "x" and quantity: ten coins read
    // "Coinx10". A later Init overwrites it, and a widget left unused stays empty.
    std::string shown;
    void Init(const Orvyn::Foundation::RewardData& reward) override {
        shown = reward.rewardId.stringId + "x" + std::to_string(reward.quantity);
    }
};

// Level 1 needs 40 points and gives 10 coins and 2 gems; level 2 needs 15 and gives 20 coins;
// level 3 needs 100.
constexpr const char* kTable = R"({"xpLevelDataSOs":[
    {"xpPoint":40,"rewardDatas":[{"rewardId":"Coin","quantity":10},{"rewardId":"Gem","quantity":2}]},
    {"xpPoint":15,"rewardDatas":[{"rewardId":"Coin","quantity":20}]},
    {"xpPoint":100,"rewardDatas":[{"rewardId":"Coin","quantity":30}]}]})";

// The main scene with the reward store, the experience handler and its table, the reward
// updater, the experience bar (inactive until the store has started, as at load) and the
// level-up popup with three reward widgets, beside scripted neighbours.
class XpSceneTest : public PersistenceSceneTest::RewardSceneFixture {
protected:
    // This pointer and those below are filled in by SetUp and do not own their objects, which live
    // in the scene.
    Orvyn::Persistence::XpDataHandler* handler = nullptr;
    Orvyn::UI::UIRewardUpdater* updater = nullptr;
    Orvyn::UI::XpView* bar = nullptr;
    Orvyn::UI::ReputationPopup* popup = nullptr;
    std::vector<ScriptedRewardItem*> items;
    ScriptedGameManager* game = nullptr;
    ScriptedGiftView* gift = nullptr;
    ScriptedTutorial* tutorial = nullptr;
    ScriptedQueue* queue = nullptr;
    ScriptedRankView* rankView = nullptr;
    ScriptedSdk* sdk = nullptr;
    ScriptedLevelSource* levels = nullptr;
    ScriptedExperienceAnalytics* analytics = nullptr;

    // The clip names have to match the animation ids given to the bar in SetUp. The default state
    // is the idle one, so the bar rests there until something plays the other.
    static std::shared_ptr<Engine::AnimatorController> BarController() {
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->name = "XpBar";
        controller->clips = {{"XpBarIdle", 1.0f, true, {}}, {"XpBarFull", 1.0f, true, {}}};
        controller->defaultState = "XpBarIdle";
        return controller;
    }

    // Creates a named object under the parent with a RectTransform and returns the component added
    // to it. The parent needs a transform already, so it must be made first.
    template <class T>
    static T* Child(Engine::GameObject* parent, const std::string& name) {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent->transform())->AddComponent<T>();
    }

    void SetUp() override {
        RewardSceneFixture::SetUp();
        BuildScene([&] {
            AddRewardStore();
            handler = Add<Orvyn::Persistence::XpDataHandler>("XpDataHandler");
            // Loads the three-level table defined above, so expected rewards in tests can be read
            // from it: level 1 asks for 40 points and gives 10 coins and 2 gems.
            handler->xpLevelSO = Asset<Orvyn::Persistence::XpLevelSO>("levels/table", kTable);
            updater = Add<Orvyn::UI::UIRewardUpdater>("UIRewardUpdater");
            game = Add<ScriptedGameManager>("GameManager");
            gift = Add<ScriptedGiftView>("CharacterGiftView");
            tutorial = Add<ScriptedTutorial>("TutorialManager");
            queue = Add<ScriptedQueue>("AutoPopupHandler");
            sdk = Add<ScriptedSdk>("TessaraSdkAnalyticsHandler");
            rankView = Add<ScriptedRankView>("LeaderBoardRankView");
            // The component exists but its object is inactive, so a test can see whether something
            // switches it on.
            rankView->gameObject()->SetActive(false);
            levels = Add<ScriptedLevelSource>("GameManagerLevel");
            analytics = Add<ScriptedExperienceAnalytics>("LevelAnalyticsHandler");
            Add<Orvyn::Foundation::TimeHandler>("TimeHandler")->playerDayCount.SetValue(3);

            auto* barObject = Engine::GameObject::CreateWith<Engine::RectTransform>("XpView");
            // Switched off before its components are added, so the bar does not become active
            // until the store has started at the end of SetUp.
            barObject->SetActive(false);
            auto* animator = barObject->AddComponent<Engine::Animator>();
            animator->SetController(BarController());
            bar = barObject->AddComponent<Orvyn::UI::XpView>();
            bar->animator = animator;
            // This and the reset id are the two clip names from BarController; BarState returns
            // one of them once the animator is in that state.
            bar->animationID = "XpBarFull";
            bar->resetAnimationID = "XpBarIdle";
            bar->_xpFillImage = Child<Engine::Image>(barObject, "Fill");
            bar->_xpLevelNumberText = Child<Engine::Text>(barObject, "Level");

            auto* popupObject = Engine::GameObject::CreateWith<Engine::RectTransform>("ReputationPopup");
            // Stays inactive when SetUp ends, unlike the bar; opening the popup is left to the
            // test.
            popupObject->SetActive(false);
            popup = popupObject->AddComponent<Orvyn::UI::ReputationPopup>();
            for (int i = 0; i < 3; ++i) {
                // The same widget goes into items and into the popup's list at the same index, so
                // items[0] shows what the popup put in its first place. Three widgets are more
                // than any level of the table fills: level 1 has two rewards, levels 2 and 3 have
                // one.
                items.push_back(Child<ScriptedRewardItem>(popupObject, "Reward" + std::to_string(i)));
                popup->_rewards.emplace_back(items.back());
            }
            popup->_levelNumber = Child<Engine::Text>(popupObject, "LevelNumber");
            popup->_xpPogressText = Child<Engine::Text>(popupObject, "Progress");
            popup->_collectButton = Child<Engine::Button>(popupObject, "Collect");
            auto* fillRect = Engine::GameObject::CreateWith<Engine::RectTransform>("ProgressFill", popupObject->transform());
            popup->_xpProgressImage = fillRect->AddComponent<Orvyn::UI::UIPerfectFill>();
            // The fill works on its own object's rectangle. The cast holds because the object was
            // created with a RectTransform.
            popup->_xpProgressImage->_rect = static_cast<Engine::RectTransform*>(fillRect->transform());
        });
        // Needs the finished scene, and must come before the bar is activated, so that the bar
        // finds a started store.
        StartRewardStore();
        bar->gameObject()->SetActive(true);
    }

    // Puts the player at the level with the points, without telling the screen.
    void SetProgress(int level, int points) {
        auto& rewards = *store.manager;
        // Taking away the whole current value brings it to zero, so the amount added next is the
        // final one. From level 1 with 40 points, SetProgress(2, 5) goes 1, 0, 2 for the level and
        // 40, 0, 5 for the points.
        rewards.SubtractRewardValue("XP Level", rewards.GetRewardValue("XP Level"), false);
        rewards.AddRewardValue("XP Level", level, false);
        rewards.SubtractRewardValue("XP Point", rewards.GetRewardValue("XP Point"), false);
        rewards.AddRewardValue("XP Point", points, false);
    }
    // Names the animator's current state. A state that was only just requested may need a frame
    // before it shows here.
    std::string BarState() const { return bar->animator->GetCurrentAnimatorStateInfo().name; }
};

}  // namespace XpScene
