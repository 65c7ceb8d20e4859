#pragma once

// The shipped game started on a saved game and walked to the merge board, as a player walks
// there: the fixture of the board walks.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/camera/core_game_camera_helper.h"
#include "board/grid/board_manager.h"
#include "board/grid/item_handler.h"
#include "board/grid/servable_item_handler.h"
#include "board/guidance/item_info_view.h"
#include "board/input/rule_manager.h"
#include "board/items/capabilities/i_draggable.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/input/input_injector.h"
#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "gameflow/game/core_game_play_manager.h"
#include "gameflow/home/home_view.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/remove_ads/remove_ad_popup.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/offer_popups.h"
#include "support/shipped_game/saved_game.h"
#include "support/shipped_game/scene_taps.h"
#include "ui/reward_fx/i_camera_ref_holder.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace BoardWalk {

using namespace BootScene;
using namespace SceneTaps;
using Orvyn::CoreGame::BoardManager;
using Orvyn::CoreGame::ItemType;

// One saved cell of the starting board: where, which item, which kind.
struct StartingCell {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::string itemId;
    ItemType type = ItemType::None;
};

// The object whose drawing shows an item: the item itself, or for a closed box, whose own
// picture stays hidden, the box drawing over it.
inline Engine::GameObject* ItemDrawing(Orvyn::CoreGame::BaseItem* item) {
    if (item->spriteRenderer && !item->spriteRenderer->enabled())
        if (Engine::Transform* box = item->transform()->Find("Box")) return box->gameObject();
    return item->gameObject();
}

class BoardWalkTest : public SavedGameBootTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        Engine::Screen::Reset();
        SavedGameBootTest::TearDown();
    }

    BoardManager* Board() const { return game ? game->FindOne<BoardManager>() : nullptr; }
    // The library's component of that kind, and a reward's value in the working store (-1 without one).
    template <class T>
    T* View() const {
        return game ? game->FindOne<T>() : nullptr;
    }
    // The library's view of that kind is switched on.
    template <class T>
    bool Shown() const {
        T* view = View<T>();
        return view && view->gameObject()->activeInHierarchy();
    }
    long Purse(const std::string& currency) const {
        auto* rewards = View<Orvyn::Persistence::RewardDataManager>();
        return rewards ? rewards->GetRewardValue(currency) : -1;
    }
    Orvyn::CoreGame::ItemHandler* Items() const {
        return game ? game->FindOne<Orvyn::CoreGame::ItemHandler>() : nullptr;
    }
    Orvyn::CoreGame::Cell* CellAt(std::int32_t row, std::int32_t column) const {
        return Board()->GetSellByRowAndColumn(row, column);
    }
    // Where the camera draws a cell's centre on the screen.
    Engine::Vector2 ScreenOf(std::int32_t row, std::int32_t column) const {
        const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(CellAt(row, column)->WorldPosition());
        return {at.x, at.y};
    }
    // A finger's tap on a cell, and its drag from one cell to another in kDragSteps moves.
    static constexpr int kDragSteps = 8;
    void TapCell(std::int32_t row, std::int32_t column) {
        Engine::InputInjector::Tap(ScreenOf(row, column));
        Engine::Step(kDt);
        Engine::Step(kDt);
    }
    void DragCell(std::int32_t fromRow, std::int32_t fromColumn, std::int32_t toRow, std::int32_t toColumn) {
        Drag(ScreenOf(fromRow, fromColumn), ScreenOf(toRow, toColumn));
    }
    // A finger's drag between two points of the screen, in `steps` moves.
    static void Drag(const Engine::Vector2& from, const Engine::Vector2& to, int steps = kDragSteps) {
        Engine::InputInjector::PointerDown(from);
        Engine::Step(kDt);
        for (int step = 1; step <= steps; ++step) {
            Engine::InputInjector::PointerMove(from + (to - from) * (static_cast<float>(step) / steps));
            Engine::Step(kDt);
        }
        Engine::InputInjector::PointerUp(to);
        Engine::Step(kDt);
    }
    std::string IdAt(std::int32_t row, std::int32_t column) const {
        Orvyn::CoreGame::Cell* cell = Board()->GetSellByRowAndColumn(row, column);
        auto* item = cell ? cell->BaseItem() : nullptr;
        return item ? item->ItemId() : std::string();
    }

    void BootToTheMap() {
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        ASSERT_TRUE(game->IsInMeta());
        Seconds(2);
    }
    // A returning player whose levels passed the update bonus's finds its popup over the map
    // at the start, and taps to claim it before anything else.
    void ClaimTheStartsUpdateBonus() {
        auto* bonus = game->FindOne<Orvyn::UI::RewardCollectionPopup>();
        if (!bonus || !bonus->gameObject()->activeInHierarchy()) return;
        TapOn(ButtonUnder(bonus, "TapToClaim"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !bonus->gameObject()->activeInHierarchy(); }, 5.0))
            << "the update bonus popup did not close";
        Seconds(1);
    }
    // On the map, with the start's update bonus claimed where the player's levels earn one.
    void ToTheMap() {
        BootToTheMap();
        auto* bonus = View<Orvyn::UI::RewardCollectionPopup>();
        if (!bonus || !bonus->gameObject()->activeInHierarchy()) return;
        ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
        Seconds(1);
    }
    // The player taps the play button where it is drawn and waits for the curtain to lift.
    void OpenTheBoard() {
        auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
        ASSERT_NE(home, nullptr);
        // An offer that opened by itself over the map is closed first, as a player bound for the
        // board would.
        OfferPopups::CloseTheOffers(*game, kDt);
        // The offer to remove adverts follows an interstitial, whose end the advert stand-in
        // reports on its own thread: it may come up over the map between a look and the tap,
        // and the player closes it and taps again.
        Engine::Button* play = ButtonUnder(home, "PlayButton");
        ASSERT_NE(play, nullptr);
        for (int offers = 0; offers < 3; ++offers) {
            ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
            const std::optional<Engine::Vector2> point = TapPointOf(play->gameObject());
            ASSERT_TRUE(point.has_value()) << "the play button has no place on the screen";
            const Hit hit = HitAt(*point);
            if (hit.clickHandler != play->gameObject() && Shown<Orvyn::CoreGame::IAP::RemoveAdPopup>()) continue;
            Click(play, kDt);
            const auto opened = [&] { return Board() && Drawn("MapButton"); };
            StepUntil([&] { return opened() || Shown<Orvyn::CoreGame::IAP::RemoveAdPopup>(); }, 5.0);
            if (opened() || !Shown<Orvyn::CoreGame::IAP::RemoveAdPopup>()) break;
        }
        ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton"); }, 5.0)) << "the board did not open";
        Seconds(1);
    }
    // The day's first interstitial brings the offer to remove adverts; whether one shows during
    // a long walk hangs on when the SDK stand-in's advert has loaded, so a walk that taps on
    // closes it, as a player who does not want it would.
    void CloseTheDaysRemoveAdsOffer() {
        if (!Shown<Orvyn::CoreGame::IAP::RemoveAdPopup>()) return;
        Click(ButtonUnder(View<Orvyn::CoreGame::IAP::RemoveAdPopup>(), "CloseButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::CoreGame::IAP::RemoveAdPopup>(); }, 2.0))
            << "the offer to remove adverts did not close";
    }
    // The player taps the board bar's map button and waits for the map screen.
    void LeaveTheBoard() {
        Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "MapButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return game->IsInMeta() && !Board(); }, 5.0)) << "the board did not close";
        Seconds(1);
    }

    // Back on the map after merges in a window of merge mania's shipped schedule (the walks'
    // clock lies in one), the event's bar takes the points the merges earned: they fly in and
    // the bar counts up with all input held, and a goal reached brings its reward popup, which
    // the player claims. Waits until the input has been free, with no reward popup, for a while.
    void LetMergeManiaTakeThePoints() {
        auto* popup = View<Orvyn::UI::RewardCollectionPopup>();
        int freeFor = 0;
        for (int guard = 0; guard < 60 && freeFor < 3; ++guard) {
            Seconds(0.5);
            const bool input = Engine::EventSystem::current() != nullptr;
            const bool shown = popup && popup->gameObject()->activeInHierarchy();
            if (input && shown) TapOn(ButtonUnder(popup, "TapToClaim"), kDt);
            freeFor = input && !shown ? freeFor + 1 : 0;
        }
    }

    // Pool party switched off by the remote configuration (kept beside what the file already
    // switches), for a walk that spends energy on the board: the spending opens the event's
    // waiting popups over the board (its own walks show that).
    void PlayWithoutPoolParty() {
        const std::filesystem::path path = Engine::DataPath::Persistent() / "remote_config.json";
        nlohmann::json config = nlohmann::json::object();
        if (std::ifstream in(path); in) config = nlohmann::json::parse(in, nullptr, false);
        if (!config.is_object()) config = nlohmann::json::object();
        config["PoolPartyConfig"] = nlohmann::json::array({{{"isEnabled", false}}});
        std::ofstream(path) << config.dump();
        InstallServices();
    }

    // A returning player of level 2 whose saved board holds the cells (cell key to record),
    // with a purse to play with.
    static void SaveReturningPlayersBoard(const nlohmann::json& cells) {
        const nlohmann::json record{{"levelData", {{"levelNo", 2}, {"servedOrderIdList", nlohmann::json::array()}}},
                                    {"boardData", cells},
                                    {"storageData", nullptr},
                                    {"welcomeBackDayOrderData", nullptr},
                                    {"welcomeBackSessionOrderData", nullptr}};
        WriteGameData("CoreGamePlayDataManager", record.dump());
        WriteGameData("RewardDataManager",
                      R"({"sync":{"Currency":{"Coin":250,"Gem":15,"Leaf":0},"EnergySystemEnergy":{"Energy":100},)"
                      R"("Experience":{"XP Level":1,"XP Point":0}}})");
    }

    // The starting board as the content ships it.
    static std::vector<StartingCell> StartingCells() {
        Engine::DataAssets::Register<Orvyn::Persistence::StartingBoardDataSO>();
        auto asset = Engine::DataAssets::Load<Orvyn::Persistence::StartingBoardDataSO>("gameplay/starting_board");
        std::vector<StartingCell> cells;
        if (!asset) return cells;
        for (const auto& [id, cell] : asset->liveBuildData) {
            if (!cell) continue;
            const nlohmann::json data = nlohmann::json::parse(cell->data);
            cells.push_back({id / 10, id % 10, data["itemId"], static_cast<ItemType>(cell->itemType)});
        }
        return cells;
    }
    // The board's cells as the saved record holds them, as text.
    static std::string SavedCells() {
        const auto record = ReadGameData("CoreGamePlayDataManager");
        return record && record->contains("boardData") ? (*record)["boardData"].dump() : std::string();
    }
    // The screen between the order strip's lower edge (the top bar's without a strip) and the
    // storage bar's upper edge (the board bar's without one), as drawn.
    static std::optional<Engine::Rect> BetweenTheBars(const Engine::DrawList& frame) {
        const Engine::DrawCommand* top = frame.Find("GameOrderView");
        if (!top) top = frame.Find("TopBar");
        const Engine::DrawCommand* bar = frame.Find("StorageBar");
        if (!bar) bar = frame.Find("GameplayBar");
        if (!top || !bar) return std::nullopt;
        return Engine::Rect(0, top->rect.yMax(), static_cast<float>(frame.width), bar->rect.yMin() - top->rect.yMax());
    }
    std::string WorkingCells() const {
        auto* cells = game->FindOne<Orvyn::Persistence::BoardDataHandler>();
        return cells ? Orvyn::Foundation::JsonSerializationService::Service().Serialize(cells->boardData) : std::string();
    }
};

}  // namespace BoardWalk
