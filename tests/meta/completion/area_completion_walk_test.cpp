// The completion of A1 in the shipped game, from a save in which every task is done and the
// last chest claimed: the walk does what the task manager does at the last chest's claim (the
// area manager records the area as completed and the completion popup shows). The player taps
// to continue where the button is drawn, the reveal plays with the back key held, and the map
// comes back with the rate-us popup, whose close leads on to the next area's unlock view.

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "gameflow/shell/rate_us_popup.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_manager.h"
#include "meta/completion/area_completion_popup.h"
#include "meta/completion/completion_prefabs.h"
#include "meta/sprites/area_sprite_handler.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/views/area_unlock_view.h"
#include "meta/tasks/views/todo_task_popup.h"
#include "persistence/storage/game_data_storage.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "ui/guards/back_handler.h"

using namespace BoardWalk;
using Orvyn::MetaGame::AreaCompletionPopup;
using Orvyn::MetaGame::AreaManager;

namespace {

class AreaCompletionWalkTest : public BoardWalkTest {
protected:
    void BootOnTheSave() {
        Boot();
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
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
        Orvyn::MetaGame::TaskSystem::TaskManager::kId,
        R"({"areaid":"A1","runningTasks":[],"completedTaskCount":3,"lastRewardClaimedPercentage":100})"));
    ASSERT_NO_FATAL_FAILURE(BootOnTheSave());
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
    EXPECT_FALSE(Shown<Orvyn::MetaGame::TaskSystem::AreaUnlockView>());
    Click(ButtonUnder(View<Orvyn::CoreGame::RateUsPopup>(), "Close"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::CoreGame::RateUsPopup>(); }, 3.0));
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::MetaGame::TaskSystem::AreaUnlockView>(); }, 3.0))
        << "the rate-us popup's close did not lead on to the next area's unlock view";
    EXPECT_FALSE(Shown<Orvyn::MetaGame::TaskSystem::TodoTaskPopup>());
}

}  // namespace
