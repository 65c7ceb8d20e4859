// The completion popup over stand-ins of the task system, the analytics, the level source,
// rate-us, edit mode and the bars: what it shows, sounds and sends, and the continue road
// (without an area manager the reveal is skipped, so the road's end runs at once).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/neighbours/meta_services.h"
#include "contracts/neighbours/shell_services.h"
#include "contracts/seams/home_seams.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "meta/completion/completion_prefabs.h"
#include "meta/tasks/task_system_interfaces.h"
#include "support/engine_fixture.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/back_handler.h"
#include "ui/sound/sound_handler.h"
#include "ui/sound/sound_list_so.h"

namespace {

using namespace Orvyn::MetaGame;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::UI::SoundType;
using Journal = std::vector<std::string>;

// Simulated seconds per engine step, used by Seconds to turn a time into a number of steps.
constexpr double kDt = 0.05;

// Supplies the area whose id the popup must show and send, and notes the opening of the to-do
// popup. The other members give fixed answers or do nothing. As in the classes below, `journal` is
// borrowed from the fixture and written to without a null check, so SetUp has to set it before the
// popup is shown.
class TaskFlowStandIn : public CustomBehaviour, public TaskSystem::ITaskFlow {
public:
    Journal* journal = nullptr;
    Orvyn::TaskSystem::TaskAreaData area;
    const Orvyn::TaskSystem::TaskAreaData* CurrentTaskAreaData() const override { return &area; }
    TaskSystem::TaskPayment CompleteTask(const Orvyn::TaskSystem::BaseTaskData&) override {
        return TaskSystem::TaskPayment::Refused;
    }
    void StartTask(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void SetNextTask(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void DeleteTaskPlayerData(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void ChangeTaskState(const std::string&, TaskSystem::TaskState) override {}
    bool SaveData() override { return true; }
    bool IsEnoughLeafForTask() const override { return false; }
    std::int32_t GetCompletedTaskPercentage() const override { return 100; }
    std::int32_t LastRewardClaimedPercentage() const override { return 100; }
    void OnOpenTodoTaskViewOpen() override { journal->push_back("todo.open"); }
};

class AnalyticsStandIn : public CustomBehaviour, public TaskSystem::IMetaTaskAnalytics {
public:
    Journal* journal = nullptr;
    void Area_Complete(std::int32_t level, const std::string& areaId) override {
        // The arguments go into the entry, so the comparison covers them too: level 7 in area "A1"
        // gives "analytics.Area_Complete 7 A1".
        journal->push_back("analytics.Area_Complete " + std::to_string(level) + " " + areaId);
    }
    void TaskMileStone_Complete(const std::string&, const std::string&, std::int32_t) override {}
    void AreaTask_Attempt(const std::string&, const std::string&) override {}
    void AreaTask_Complete(const std::string&, const std::string&) override {}
    void NotEnoughStarPopup_Open(const std::string&) override {}
};

class LevelStandIn : public CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    // A fixed level that must turn up again in the analytics entry, which shows that the popup
    // sends the level it got from this source.
    std::int32_t CurrentCoreGameLevel() const override { return 7; }
};

// Shows nothing: a player who has rated closes at once, another one later, when the test says.
class RateUsStandIn : public CustomBehaviour, public Orvyn::CoreGame::IRateUsPopupManager {
public:
    Journal* journal = nullptr;
    bool rated = false;
    // Filled only when the player has not rated and ShowRateUsPopUp has been called; until then it
    // is empty and must not be called.
    std::function<void()> onClose;
    void UpdateCompleteLevel() override {}
    void ShowRateUsPopUp(std::function<void()> popupCloseAction) override {
        journal->push_back("rateUs.show");
        if (rated)
            popupCloseAction();
        else
            onClose = std::move(popupCloseAction);
    }
};

// One component answers for the map's colliders, the home view and the top bar, all writing to one
// journal, so the order of calls across the three can be checked. ShowTopBar and HideTopBar drop
// their callbacks, so a road that waited for the top bar to finish would stop there and fail the
// journal check.
class MapStandIn : public CustomBehaviour,
                   public Orvyn::CoreGame::IAreaEditMode,
                   public Orvyn::CoreGame::IHomeView,
                   public Orvyn::UI::ITopView {
public:
    Journal* journal = nullptr;
    void EnableAreaCollider() override { journal->push_back("collider.on"); }
    void DisableAreaCollider() override { journal->push_back("collider.off"); }
    void Init() override {}
    void ShowView() override { journal->push_back("home.show"); }
    void HideView() override { journal->push_back("home.hide"); }
    void ShowTopBar(std::function<void()>) override { journal->push_back("top.show"); }
    void HideTopBar(std::function<void()>) override { journal->push_back("top.hide"); }
    void SetTopBarButtons(bool, bool, bool, bool, bool) override {}
    void SetTopBarPlusButtons(bool, bool, bool, bool) override {}
    void SetCanvasLayer(int, bool) override {}
    void ResetCanvasLayer() override {}
};

class AreaCompletionPopupTest : public EngineTest {
protected:
    // Shared by all the service doubles through pointers. As a fixture member it is still there
    // while TearDown takes the scene apart.
    Journal journal;
    AreaCompletionPopup* popup = nullptr;
    RateUsStandIn* rateUs = nullptr;
    Orvyn::UI::BackHandler* back = nullptr;
    Orvyn::UI::SoundHandler* sound = nullptr;

    // The services come first, then the popup, and the library's scan last, when all of them stand
    // in the scene.
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* services = Engine::GameObject::Create("Services");
        back = services->AddComponent<Orvyn::UI::BackHandler>();
        sound = services->AddComponent<Orvyn::UI::SoundHandler>();
        EXPECT_TRUE(sound->UseSoundList(Orvyn::UI::SoundListSO::kDefaultAddress));
        sound->Init();
        auto* tasks = services->AddComponent<TaskFlowStandIn>();
        tasks->journal = &journal;
        // The one place the area id comes from: the popup's AreaId and the analytics entry are
        // both expected to repeat it.
        tasks->area.areaId = Orvyn::KestrunFramework::ComponentId("A1");
        services->AddComponent<AnalyticsStandIn>()->journal = &journal;
        services->AddComponent<LevelStandIn>();
        rateUs = services->AddComponent<RateUsStandIn>();
        rateUs->journal = &journal;
        services->AddComponent<MapStandIn>()->journal = &journal;
        popup = CompletionPrefabs::BuildAreaCompletionPopup(canvas->transform());
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    // Starting counts as sounding, because the checks come one frame after the popup is shown and
    // the audio may not have reached Playing yet. A type without an entry in the sound list counts
    // as stopped.
    bool Sounding(SoundType type) const {
        const auto* played = sound->FindSound(type);
        const auto state = played ? played->eventInstance().getPlaybackState() : Engine::AudioPlaybackState::Stopped;
        return state == Engine::AudioPlaybackState::Starting || state == Engine::AudioPlaybackState::Playing;
    }
    // The popup as an editor could leave it: no character, effect or text animator.
    void Strip() {
        // To be called after SetUp has built the popup and before ShowView, so that both showing
        // and continuing run without these parts.
        popup->characterPopupAnimation = nullptr;
        popup->characterTranslateObject = nullptr;
        popup->_effect = nullptr;
        popup->completeFontAnimator = nullptr;
    }
    static void Seconds(double seconds) {
        // Rounds up to whole steps: 0.12 seconds takes 3. The small margin absorbs the rounding
        // error of adding 0.05 again and again, so that 0.5 seconds takes 10 steps and not an
        // eleventh.
        for (double t = 0; t < seconds - 1e-9; t += kDt) Engine::Step(kDt);
    }
    void ShowAndCheck() {
        popup->ShowView();
        Engine::Step(kDt);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->AreaId(), "A1");
        EXPECT_EQ(popup->_areaCompleteImage->sprite(), Engine::Sprites::Get("meta/areas/default").get())
            << "without area pictures loaded the picture is the handler's default";
        EXPECT_TRUE(Sounding(SoundType::AreaCompleteBackground));
        EXPECT_TRUE(Sounding(SoundType::AreaCompleteText));
        // The whole journal is compared, so showing the popup may cause no other noted call, such
        // as "top.hide". It is then cleared, and ContinueAndCheck sees only the calls of its own
        // road.
        EXPECT_EQ(journal, (Journal{"analytics.Area_Complete 7 A1"}));
        journal.clear();
    }
    // Expects ShowAndCheck to have run and `rated` to be false: a rated player's callback is
    // called at once, and onClose would then be empty when it is called below.
    void ContinueAndCheck() {
        popup->OnTapToContinueClicked();
        Seconds(0.5);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_FALSE(Sounding(SoundType::AreaCompleteBackground));
        EXPECT_TRUE(back->CanBack()) << "the back key stays off after the sequence";
        // The to-do popup is missing from this list on purpose: it must wait until the rate-us
        // popup closes, which happens only with the onClose call that follows.
        EXPECT_EQ(journal, (Journal{"collider.on", "top.show", "home.show", "rateUs.show"}));
        journal.clear();
        rateUs->onClose();
        EXPECT_EQ(journal, (Journal{"todo.open"}));
    }
};

TEST_F(AreaCompletionPopupTest, ShowsSoundsSendsAndBringsTheCharacterIn) {
    ShowAndCheck();
    EXPECT_TRUE(popup->_effect->isPlaying());
    EXPECT_TRUE(
        popup->completeFontAnimator->GetCurrentAnimatorStateInfo().IsName(AreaCompletionPopup::kTextInAnimation));
    SkeletalCharacterPopupAnimation* character = popup->characterPopupAnimation.get();
    ASSERT_TRUE(character->charactorToAnimate->gameObject()->activeInHierarchy());
    // The extra 0.1 seconds is two more frames, so that the slide is over before the character is
    // required to stand exactly at endPos.
    Seconds(CompletionPrefabs::kCharacterSlideSeconds + 0.1);
    EXPECT_EQ(character->charactorToAnimate->transform()->position(),
              popup->characterTranslateObject->endPos->position());
    EXPECT_EQ(character->charactorToAnimate->AnimationState().GetCurrent(0)->animationName(),
              character->actionToPerformAnimId);
    ContinueAndCheck();
    // The effect was playing after the popup was shown, so continuing must have stopped it.
    EXPECT_FALSE(popup->_effect->isPlaying());
}

TEST_F(AreaCompletionPopupTest, APopupWithoutCharacterEffectOrTextAnimatorStillShowsAndContinues) {
    // The same two helpers run as for the full popup, so sounds, analytics and the continue road
    // must be unchanged without these parts.
    Strip();
    ShowAndCheck();
    ContinueAndCheck();
}

// The back key reaches the popup, which stays; a player who has rated goes on to the to-do
// popup at once.
TEST_F(AreaCompletionPopupTest, TheBackKeyDoesNothingAndARatedPlayerGoesStraightOn) {
    ShowAndCheck();
    back->OnBackButtonClick();
    // The same half second in which the continue road closes the popup elsewhere, so a close
    // started by the back key would be seen here.
    Seconds(0.5);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    rateUs->rated = true;
    popup->OnTapToContinueClicked();
    Seconds(0.5);
    EXPECT_EQ(journal, (Journal{"collider.on", "top.show", "home.show", "rateUs.show", "todo.open"}));
}

}  // namespace
