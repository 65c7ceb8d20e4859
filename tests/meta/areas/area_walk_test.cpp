// The map's areas in the shipped game: a fresh player's start downloads A1 through the download
// popup (its bar moving, a failed try, its own retry) and places it behind the home screen's
// buttons; a saved record restores the decor, and a long press on the map enters decoration; the unlock of A2 replaces
// the area and saves, a visit to the completed A1 shows it in A2's place, and after A2 there is no next area.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/input/input_injector.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/world/camera.h"
#include "foundation/assets/asset_interfaces.h"
#include "gameflow/home/bottom_bar_view.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_manager.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/asset_update_available_popup.h"
#include "persistence/storage/game_data_storage.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::AssetManagement::AssetUpdateAvailablePopup;
using Orvyn::MetaGame::Area;
using Orvyn::MetaGame::AreaAssetStateHandler;
using Orvyn::MetaGame::AreaManager;
using Orvyn::MetaGame::AreaTemplateSO;
using Orvyn::Persistence::GameDataStorage;

namespace {

class AreaWalkTest : public BoardWalkTest {
protected:
    AreaManager* Areas() const { return View<AreaManager>(); }
    static std::string SavedRecord() { return GameDataStorage::LoadData(AreaManager::kDataId).value_or(""); }
    AreaManager::TemplateHandle LoadTemplate(const std::string& areaId) {
        auto* loader = game->FindOne<Orvyn::Foundation::ILoader>();
        auto handle = loader->LoadAsset<AreaTemplateSO>(Orvyn::Foundation::AssetAddress(areaId));
        EXPECT_TRUE(StepUntil([&] { return handle->IsDone; }, 5.0));
        return handle;
    }
    // The decor pictures the frame about to be shown draws (their sprite ids), in draw order.
    static std::vector<std::string> DrawnDecor() {
        std::vector<std::string> ids;
        for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands)
            if (command.texture.name.rfind("meta/decor/", 0) == 0) ids.push_back(command.texture.name);
        return ids;
    }
    static bool Decorated(const Area& area, const std::string& taskId) {
        Orvyn::MetaGame::BaseDecoreItem* item = area.ItemOf(taskId);
        return item && item->IsItemDecore();
    }
};

}  // namespace

// The popup's own tries fail (the bundle layer's download switch), the player's press on its
// button downloads A1 with the bar moving, and the start ends on the map with A1 placed and the
// camera fitted to it.
TEST_F(AreaWalkTest, AFreshPlayersMapShowsA1DownloadedThroughThePopup) {
    Engine::Addressables::SetFailure("A1", Engine::FailureMode::Fail, Engine::AssetOperationKind::Download);
    Engine::Addressables::SetDownloadBytesPerFrame("A1", 40);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Shown<AssetUpdateAvailablePopup>(); }, 10.0)) << "no download popup";
    auto* popup = View<AssetUpdateAvailablePopup>();
    EXPECT_EQ(popup->AreaId(), "A1");
    // The tries the popup makes by itself fail; then it offers its button, and the player's
    // press, the switch cleared, downloads the area.
    auto offered = [popup] {
        Engine::Button* button = popup->_downloadButton.get();
        return button->gameObject()->activeInHierarchy() && button->IsInteractable();
    };
    ASSERT_TRUE(StepUntil(offered, 20.0)) << "the failed tries did not offer the download button";
    EXPECT_EQ(popup->RetryCount(), AssetUpdateAvailablePopup::MAX_RETRY_COUNT);
    Engine::Addressables::ClearFailures();
    Click(popup->_downloadButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return popup->IsDownloading(); }, 10.0)) << "the press did not download";
    float seen = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (popup->IsDownloading()) seen = std::max(seen, popup->_downloadFillBar->fill);
            return Arrived();
        },
        20.0));
    EXPECT_GT(seen, 0.0f) << "the bar did not move";
    EXPECT_LT(seen, 1.0f);
    EXPECT_FALSE(Shown<AssetUpdateAvailablePopup>());
    ASSERT_TRUE(game->IsInMeta());
    Seconds(2);

    ASSERT_NE(Areas()->CurrentArea(), nullptr);
    EXPECT_EQ(Areas()->CurrentAreaId(), "A1");
    // The areas' pictures are in, so the lock over the areas button has gone.
    auto* bar = View<Orvyn::CoreGame::BottomBarView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(StepUntil([&] { return !bar->areaLockButton->activeSelf(); }, 5.0)) << "the areas button stays locked";
    EXPECT_TRUE(Areas()->CurrentArea()->gameObject()->activeInHierarchy());
    EXPECT_EQ(game->FindOne<AreaAssetStateHandler>()->GetAssetState("A1"), Orvyn::MetaGame::AssetState::DOWNLOADED);
    // The home camera fits the area's bounds, wider than the board's fixed view.
    const Engine::Rect bounds = Areas()->CurrentAreaBounds();
    EXPECT_GT(bounds.width, 0.0f);
    Engine::Camera* camera = Engine::Camera::main();
    EXPECT_GE(camera->orthographicSize() * 2.0f * camera->aspect() + 1e-3f, bounds.width);
}

// A saved record's decor is placed again at start, with its option.
TEST_F(AreaWalkTest, DecorRestoresFromTheSavedRecord) {
    ASSERT_TRUE(GameDataStorage::SaveData(
        AreaManager::kDataId, R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1","T3"],)"
                              R"("selectedOptionIndexesByTaskId":{"T3":2}}})"));
    BootToTheMap();
    Area* area = Areas()->CurrentArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(Decorated(*area, "T1"));
    EXPECT_FALSE(Decorated(*area, "T2"));
    EXPECT_TRUE(Decorated(*area, "T3"));
    EXPECT_EQ(area->AreaPlayerDataOf()->GetSelectedOptionIndex("T3"), 2);
    EXPECT_EQ(Areas()->GetCurrentAreaCompleteTask(), (std::vector<std::string>{"T1", "T3"}));
    // The map with A1's bench and fountain placed behind the buttons, kept for a look by eye.
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "map_with_a1.png"));

    // A long press on the map, between the decor, enters decoration: the icons show, and the
    // back button leaves it again.
    auto* edit = View<Orvyn::MetaGame::AreaEditMode>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->IsAreaColliderEnabled());
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(area->transform()->position());
    Engine::InputInjector::PointerDown({at.x, at.y});
    Seconds(1.5);
    Engine::InputInjector::PointerUp({at.x, at.y});
    Seconds(0.5);
    EXPECT_FALSE(edit->IsAreaColliderEnabled()) << "the long press did not reach the map";
    ASSERT_TRUE(edit->_backButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Drawn("DecoreIconToggle")) << "decoration's toggle is not drawn";
    EXPECT_TRUE(Drawn("BackButton")) << "decoration's back button is not drawn";
    Click(edit->_backButton.get(), kDt);
    Seconds(0.5);
    EXPECT_TRUE(edit->IsAreaColliderEnabled());
    EXPECT_FALSE(edit->_backButton->gameObject()->activeInHierarchy());
}

// Completing A1 and unlocking A2 replace the area on the map and save; a visit to A1 shows it
// in A2's place until it ends; after A2 the catalogue has no next area ("coming soon").
TEST_F(AreaWalkTest, TheUnlockOfA2AndAVisitToA1ReplaceTheInstancesAndSave) {
    BootToTheMap();
    AreaManager* areas = Areas();
    ASSERT_NE(areas->CurrentArea(), nullptr);
    auto* states = game->FindOne<AreaAssetStateHandler>();
    ASSERT_TRUE(StepUntil([&] { return states->IsNextAreaStatusReady; }, 5.0));
    EXPECT_TRUE(states->HasNextArea);
    EXPECT_EQ(states->NextAreaId, "A2");

    areas->CompleteCurrentArea();
    EXPECT_NE(SavedRecord().find(R"("completedAreaDataDict":{"A1":{}})"), std::string::npos) << SavedRecord();
    Engine::Ref<Area> a1(areas->CurrentArea());
    areas->UnlockNewArea(LoadTemplate("A2"));
    Seconds(1);
    EXPECT_FALSE(a1) << "A1's instance stays";
    ASSERT_NE(areas->CurrentArea(), nullptr);
    EXPECT_EQ(areas->CurrentAreaId(), "A2");
    EXPECT_EQ(SavedRecord(), R"({"currentAreaId":"A2","currentAreaPlayerData":{},"completedAreaDataDict":{"A1":{}}})");
    ASSERT_TRUE(StepUntil([&] { return states->IsNextAreaStatusReady; }, 5.0));
    EXPECT_FALSE(states->HasNextArea) << "an area after A2";

    Area* a2 = areas->CurrentArea();
    bool left = false;
    areas->VisitArea("A1", [&] { left = true; });
    ASSERT_TRUE(StepUntil([&] { return areas->VisitedArea() != nullptr; }, 5.0));
    EXPECT_EQ(areas->VisitedArea()->AreaId(), "A1");
    EXPECT_FALSE(a2->gameObject()->activeSelf());
    EXPECT_TRUE(Decorated(*areas->VisitedArea(), "T1")) << "a completed area shows its decor";
    areas->UnloadVisitedArea();
    Seconds(1);
    EXPECT_EQ(areas->VisitedArea(), nullptr);
    EXPECT_TRUE(a2->gameObject()->activeSelf());
    EXPECT_EQ(areas->CurrentAreaId(), "A2");
}

// Back from the board, the map's area takes a long press again.
TEST_F(AreaWalkTest, BackFromTheBoardALongPressStillEntersDecoration) {
    BootToTheMap();
    OpenTheBoard();
    LeaveTheBoard();
    CloseTheDaysRemoveAdsOffer();
    Seconds(2);
    auto* edit = View<Orvyn::MetaGame::AreaEditMode>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->gameObject()->activeInHierarchy());
    EXPECT_TRUE(edit->IsAreaColliderEnabled());
    const Engine::Vector3 at =
        Engine::Camera::main()->WorldToScreenPoint(Areas()->CurrentArea()->transform()->position());
    const SceneTaps::Hit hit = SceneTaps::HitAt({at.x, at.y});
    EXPECT_EQ(hit.top, edit->gameObject()) << "the press lands on " << SceneTaps::PathOf(hit.top);
    Engine::InputInjector::PointerDown({at.x, at.y});
    Seconds(1.5);
    Engine::InputInjector::PointerUp({at.x, at.y});
    Seconds(0.5);
    EXPECT_FALSE(edit->IsAreaColliderEnabled()) << "the long press did not reach the map";
}

// A1's bench and tree placed: the board, opened over the same world, draws none of the map's
// decor (neither over its cells nor over its generators); back on the map they are drawn again.
TEST_F(AreaWalkTest, TheBoardDrawsNoneOfTheMapsDecor) {
    ASSERT_TRUE(GameDataStorage::SaveData(
        AreaManager::kDataId, R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1","T2"]}})"));
    BootToTheMap();
    ASSERT_NE(Areas()->CurrentArea(), nullptr);
    const std::vector<std::string> onTheMap = DrawnDecor();
    ASSERT_NE(std::find(onTheMap.begin(), onTheMap.end(), "meta/decor/bench"), onTheMap.end()) << "no bench on the map";
    ASSERT_NE(std::find(onTheMap.begin(), onTheMap.end(), "meta/decor/tree"), onTheMap.end()) << "no tree on the map";

    OpenTheBoard();
    CloseTheDaysRemoveAdsOffer();
    EXPECT_TRUE(DrawnDecor().empty()) << "the board draws the map's " << DrawnDecor().front();
    EXPECT_FALSE(Areas()->CurrentArea()->gameObject()->activeInHierarchy()) << "the area is live under the board";
    // The board with the map's decor put away, for a look by eye.
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "board_after_decor.png"));

    LeaveTheBoard();
    CloseTheDaysRemoveAdsOffer();
    Seconds(1);
    EXPECT_EQ(DrawnDecor(), onTheMap) << "the map's decor is not drawn as before the board";
    EXPECT_TRUE(Decorated(*Areas()->CurrentArea(), "T1"));
    EXPECT_TRUE(Decorated(*Areas()->CurrentArea(), "T2"));
}
