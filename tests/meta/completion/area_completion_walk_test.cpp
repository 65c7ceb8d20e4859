// The completion of A1 in the shipped game. The task manager is not in the scene yet, so the
// walk does what it will do after the last chest's claim: the area manager records the area
// as completed and the completion popup shows. The player taps to continue where the button
// is drawn, the reveal plays with the back key held, and the map comes back with the rate-us
// popup, whose close opens the to-do popup (a stand-in of the task system hears it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "gameflow/shell/rate_us_popup.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_manager.h"
#include "meta/completion/area_completion_popup.h"
#include "meta/completion/completion_prefabs.h"
#include "meta/sprites/area_sprite_handler.h"
#include "meta/tasks/task_system_interfaces.h"
#include "persistence/storage/game_data_storage.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "ui/guards/back_handler.h"

using namespace BoardWalk;
using Orvyn::MetaGame::AreaCompletionPopup;
using Orvyn::MetaGame::AreaManager;

namespace {

// The task system as the completion popup reaches it: the area and the to-do popup's opening.
class TaskFlowStandIn : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::MetaGame::TaskSystem::ITaskFlow {
public:
    Orvyn::TaskSystem::TaskAreaData area;
    int todoOpened = 0;
    const Orvyn::TaskSystem::TaskAreaData* CurrentTaskAreaData() const override { return &area; }
    void StartTask(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void SetNextTask(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void DeleteTaskPlayerData(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void ChangeTaskState(const std::string&, Orvyn::MetaGame::TaskSystem::TaskState) override {}
    bool SaveData() override { return true; }
    bool IsEnoughLeafForTask() const override { return false; }
    std::int32_t GetCompletedTaskPercentage() const override { return 100; }
    std::int32_t LastRewardClaimedPercentage() const override { return 100; }
    void OnOpenTodoTaskViewOpen() override { ++todoOpened; }
};

class AreaCompletionWalkTest : public BoardWalkTest {
protected:
    TaskFlowStandIn* tasks = nullptr;

    void BootWithTheTaskStandIn() {
        Orvyn::CoreGame::GameScenes::Options options = Options();
        auto capture = options.extraMainSceneContent;
        options.extraMainSceneContent = [this, capture](Orvyn::CoreGame::MainSceneParts& parts) {
            capture(parts);
            tasks = Engine::GameObject::Create("TaskFlowStandIn", parts.services->transform())
                        ->AddComponent<TaskFlowStandIn>();
            tasks->area.areaId = Orvyn::KestrunFramework::ComponentId("A1");
        };
        Boot(std::move(options));
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        ASSERT_TRUE(game->IsInMeta());
        Seconds(2);
        ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    }
};

TEST_F(AreaCompletionWalkTest, TheCompletedAreaIsCelebratedRevealedAndTheMapLeadsOn) {
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
        AreaManager::kDataId,
        R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1","T2","T3"]}})"));
    ASSERT_NO_FATAL_FAILURE(BootWithTheTaskStandIn());
    auto* areas = View<AreaManager>();
    auto* popup = View<AreaCompletionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(areas->CurrentArea(), nullptr);

    areas->CompleteCurrentArea();
    popup->ShowView();
    Seconds(1.5);
    EXPECT_EQ(popup->AreaId(), "A1");
    ASSERT_TRUE(Drawn("CompleteText")) << "the celebration text is not drawn";
    ASSERT_TRUE(Drawn("AreaCompleteImage"));
    EXPECT_TRUE(Drawn("Character")) << "the character has not come in";
    EXPECT_EQ(popup->_areaCompleteImage->sprite(),
              View<Orvyn::MetaGame::AreaSpriteHandler>()->GetAreaCompleteSprite("A1").get());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta_completion") / "completion_popup.png"));

    // The back key leaves it up.
    auto* back = View<Orvyn::UI::BackHandler>();
    back->OnBackButtonClick();
    Seconds(0.5);
    ASSERT_TRUE(Shown<AreaCompletionPopup>());

    Click(ButtonUnder(popup, "TapToContinueButton"), kDt);
    Seconds(0.5);
    EXPECT_FALSE(Shown<AreaCompletionPopup>());
    EXPECT_FALSE(back->CanBack()) << "the back key is free during the reveal";
    auto* edit = View<Orvyn::MetaGame::AreaEditMode>();
    ASSERT_TRUE(StepUntil([&] { return back->CanBack(); }, 15.0)) << "the reveal did not end";
    EXPECT_TRUE(edit->IsAreaColliderEnabled());
    for (const char* taskId : {"T1", "T2", "T3"}) EXPECT_TRUE(areas->CurrentArea()->ItemOf(taskId)->IsItemDecore());

    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::CoreGame::RateUsPopup>(); }, 3.0)) << "no rate-us popup";
    EXPECT_EQ(tasks->todoOpened, 0);
    Click(ButtonUnder(View<Orvyn::CoreGame::RateUsPopup>(), "Close"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::CoreGame::RateUsPopup>(); }, 3.0));
    EXPECT_EQ(tasks->todoOpened, 1) << "the rate-us popup's close did not lead on to the to-do popup";
    EXPECT_TRUE(Drawn("PlayButton")) << "the home view did not come back";
}

}  // namespace
