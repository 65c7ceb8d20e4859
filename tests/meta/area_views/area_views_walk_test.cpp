// The area list and the option chooser in the shipped game, by taps on what is drawn: the
// bottom bar's area button opens the list on A1, the current area's card enters edit mode, the
// fountain's placing opens the chooser whose saved option is drawn and read back after a
// restart, the option is changed later through its icon in edit mode, and a completed area is
// visited from its card.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/world/camera.h"
#include "gameflow/home/bottom_bar_view.h"
#include "meta/area_views/areas_view.h"
#include "meta/area_views/option_selection_view.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_manager.h"
#include "meta/areas/decor_look.h"
#include "meta/areas/decore_item_with_option.h"
#include "meta/tasks/task_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::MetaGame::AreaEditMode;
using Orvyn::MetaGame::AreaManager;
using Orvyn::MetaGame::AreasView;
using Orvyn::MetaGame::AreaView;
using Orvyn::MetaGame::DecoreItemWithOption;
using Orvyn::MetaGame::OptionSelectionView;
using Orvyn::Persistence::GameDataStorage;

namespace {

class AreaViewsWalkTest : public BoardWalkTest {
protected:
    AreaManager* Areas() const { return View<AreaManager>(); }
    AreasView* List() const { return View<AreasView>(); }
    OptionSelectionView* Chooser() const { return View<OptionSelectionView>(); }
    static std::string SavedRecord() { return GameDataStorage::LoadData(AreaManager::kDataId).value_or(""); }

    // The player taps the bottom bar's area button, once the areas' pictures have unlocked it.
    void OpenTheList() {
        auto* bar = View<Orvyn::CoreGame::BottomBarView>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !bar->areaLockButton->activeSelf(); }, 10.0)) << "the button stays locked";
        Click(SceneTaps::ButtonUnder(bar, "AreasButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<AreasView>() && List()->CardOf("A1"); }, 10.0)) << "no list";
        Seconds(1.5);
    }
    Engine::Button* CardButton(const std::string& areaId, const std::string& name) const {
        return SceneTaps::ButtonUnder(List()->CardOf(areaId), name);
    }
    DecoreItemWithOption* Fountain() const {
        return dynamic_cast<DecoreItemWithOption*>(Areas()->CurrentArea()->ItemOf("T3"));
    }
    // The fountain's option drawn on the map: the one whose look is shown.
    int DrawnFountainOption() const {
        DecoreItemWithOption* fountain = Fountain();
        int shown = -1;
        for (std::size_t i = 0; i < fountain->_decoreOptionObjects.size(); ++i) {
            auto* look = fountain->_decoreOptionObjects[i]
                             ->animatorPlayBehaviour->gameObject()
                             ->GetComponent<Orvyn::MetaGame::DecorLook>();
            if (look && look->IsShown() && look->gameObject()->activeInHierarchy()) shown = static_cast<int>(i);
        }
        return shown;
    }
    static std::vector<std::string> DrawnTexts() {
        std::vector<std::string> texts;
        for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands)
            if (command.kind == Engine::DrawCommand::Kind::Text) texts.push_back(command.text);
        return texts;
    }
    static bool HasText(const std::string& text) {
        const std::vector<std::string> texts = DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void TapThumbnail(std::size_t option) {
        SceneTaps::TapOn(Chooser()->OptionViews()[option]->transform()->Find("Tile")->gameObject(), kDt);
        Seconds(0.5);
    }
    void Save() {
        Click(SceneTaps::ButtonUnder(Chooser(), "SaveButton"), kDt);
        Seconds(2);
    }
};

}  // namespace

TEST_F(AreaViewsWalkTest, TheBottomBarsAreaButtonOpensTheListOnA1AndItsCardEntersEditMode) {
    BootToTheMap();
    OpenTheList();
    AreasView* list = List();
    ASSERT_EQ(list->_areaViews.size(), 2u) << "the shipped game has A1 and A2";
    // A1's card is in the viewport, with its name, number, progress and edit button readable.
    const auto card = SceneTaps::RectCentreOf(list->CardOf("A1")->gameObject());
    const auto viewport = SceneTaps::RectCentreOf(list->_scrollRectEnsureVisible->gameObject());
    ASSERT_TRUE(card && viewport);
    EXPECT_LT(std::abs(card->y - viewport->y), 700.0f) << "A1 is out of view";
    for (const char* text : {"Rose Garden", "Area 1", "0%", "Edit", "Harbour Walk", "Area 2", "Locked"})
        EXPECT_TRUE(HasText(text)) << "\"" << text << "\" is not drawn";
    EXPECT_TRUE(TestDrawn::LetteredTiles().empty());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "area_list.png"));

    // Edit mode from the current area's card: the list gives way to the map's decoration, and
    // the back button reopens it.
    Click(CardButton("A1", "EditButton"), kDt);
    Seconds(1);
    auto* edit = View<AreaEditMode>();
    EXPECT_FALSE(Shown<AreasView>());
    EXPECT_FALSE(edit->IsAreaColliderEnabled());
    ASSERT_TRUE(edit->_backButton->gameObject()->activeInHierarchy());
    Click(edit->_backButton.get(), kDt);
    Seconds(1);
    EXPECT_TRUE(Shown<AreasView>());
    EXPECT_TRUE(edit->IsAreaColliderEnabled());
    Click(SceneTaps::ButtonUnder(list, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown<AreasView>());
}

// The fountain's placing, its task started, opens the chooser, which cannot be closed; the
// tapped thumbnail is drawn on the map at once, and the saved one (the task's confirmation) is
// in the record and on the map after a restart. Later the fountain's icon in edit mode opens
// the chooser again, which then changes it once more.
TEST_F(AreaViewsWalkTest, TheFountainsOptionIsChosenInTheChooserAndChangedLaterThroughItsIcon) {
    ASSERT_TRUE(GameDataStorage::SaveData(
        Orvyn::MetaGame::TaskSystem::TaskManager::kId,
        R"({"areaid":"A1","runningTasks":[{"taskId":"T3","taskState":0}],"completedTaskCount":0,)"
        R"("lastRewardClaimedPercentage":0})"));
    BootToTheMap();
    View<Orvyn::Persistence::RewardDataManager>()->AddRewardValue("Leaf", 3, false);
    auto* tasks = View<Orvyn::MetaGame::TaskSystem::TaskManager>();
    ASSERT_NE(tasks->CurrentTaskAreaData(), nullptr);
    tasks->StartTask(*tasks->CurrentTaskAreaData()->GetBaseTaskData("T3"));
    ASSERT_TRUE(StepUntil([&] { return Shown<OptionSelectionView>(); }, 5.0)) << "the placing opens no chooser";
    Seconds(1);
    OptionSelectionView* chooser = Chooser();
    ASSERT_EQ(chooser->OptionViews().size(), 3u);
    EXPECT_FALSE(chooser->_closeButtonGO->activeSelf());
    for (const char* text : {"Choose a look", "Pool", "Stone", "Garden", "Save"})
        EXPECT_TRUE(HasText(text)) << "\"" << text << "\" is not drawn";
    EXPECT_TRUE(TestDrawn::LetteredTiles().empty());
    // The chooser over the map, kept for a look by eye.
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "option_chooser.png"));
    EXPECT_EQ(DrawnFountainOption(), 0);
    TapThumbnail(1);
    EXPECT_EQ(DrawnFountainOption(), 1) << "the tapped option is not drawn";
    Save();
    EXPECT_FALSE(Shown<OptionSelectionView>());
    EXPECT_NE(SavedRecord().find(R"("selectedOptionIndexesByTaskId":{"T3":1})"), std::string::npos) << SavedRecord();

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NE(Areas()->CurrentArea(), nullptr);
    EXPECT_EQ(Fountain()->SelectedOptionIndex(), 1);
    EXPECT_EQ(DrawnFountainOption(), 1) << "the saved option is not drawn after a restart";

    // Edit mode from the list; the fountain's icon opens the chooser, which may be closed.
    OpenTheList();
    Click(CardButton("A1", "EditButton"), kDt);
    Seconds(1);
    Engine::GameObject* icon = Fountain()->_decoreIcon->gameObject();
    ASSERT_TRUE(icon->activeInHierarchy()) << "edit mode shows no icon over the fountain";
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(icon->transform()->position());
    Engine::InputInjector::Tap({at.x, at.y});
    Engine::Step(kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<OptionSelectionView>(); }, 2.0)) << "the icon opens no chooser";
    chooser = Chooser();
    EXPECT_TRUE(chooser->_closeButtonGO->activeSelf());
    EXPECT_EQ(chooser->SelectedOptionView()->Index, 1);
    TapThumbnail(2);
    Save();
    EXPECT_EQ(DrawnFountainOption(), 2);
    EXPECT_NE(SavedRecord().find(R"("selectedOptionIndexesByTaskId":{"T3":2})"), std::string::npos) << SavedRecord();
    EXPECT_TRUE(View<AreaEditMode>()->_backButton->gameObject()->activeInHierarchy()) << "edit mode ended";
}

// With A1 complete and A2 current, A1's card views it: the map shows A1 in A2's place, and
// leaving the visit brings the list back.
TEST_F(AreaViewsWalkTest, ACompletedAreaIsVisitedFromItsCard) {
    ASSERT_TRUE(GameDataStorage::SaveData(
        AreaManager::kDataId,
        R"({"currentAreaId":"A2","currentAreaPlayerData":{},"completedAreaDataDict":{"A1":{}}})"));
    BootToTheMap();
    ASSERT_EQ(Areas()->CurrentAreaId(), "A2");
    OpenTheList();
    AreaView* a1 = List()->CardOf("A1");
    ASSERT_TRUE(StepUntil([&] { return a1->_viewButtonGO->activeInHierarchy(); }, 10.0))
        << "A1's content is not made ready for a visit";
    EXPECT_TRUE(HasText("View"));
    Click(CardButton("A1", "ViewButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Areas()->VisitedArea() != nullptr; }, 10.0)) << "no visit";
    EXPECT_EQ(Areas()->VisitedArea()->AreaId(), "A1");
    EXPECT_FALSE(Shown<AreasView>());
    auto* edit = View<AreaEditMode>();
    ASSERT_TRUE(StepUntil([&] { return edit->_backButton->gameObject()->activeInHierarchy(); }, 15.0))
        << "the reveal offers no way back";
    Click(edit->_backButton.get(), kDt);
    Seconds(1);
    EXPECT_EQ(Areas()->VisitedArea(), nullptr);
    EXPECT_TRUE(Shown<AreasView>()) << "leaving the visit does not reopen the list";
}
