#pragma once

// The board's reward surfaces played with a finger on the shipped game: the gift stack beside
// the board, and the items that pay out when tapped (collectables, packages, mystery boxes).

#include <string>
#include <vector>

#include "board/grid/board_prefabs.h"
#include "board/guidance/character_gift_view.h"
#include "engine/input/input_injector.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"
#include "ui/reward_fx/fx_item_factory.h"

namespace RewardItemsWalk {

using namespace BoardWalk;
using Orvyn::CoreGame::Cell;

// One saved cell: its id (row × 10 + column), the item, its kind and any fields beyond the id.
struct SavedCell {
    SavedCell(int cellId, std::string item, ItemType kind = ItemType::Simple, std::string fields = {})
        : id(cellId), itemId(std::move(item)), type(kind), extra(std::move(fields)) {}
    int id;
    std::string itemId;
    ItemType type;
    std::string extra;
};

class RewardItemsWalkTest : public BoardWalkTest {
protected:
    // A returning player's board and gift queue (the newest gift last).
    static void SaveGame(const std::vector<SavedCell>& cells, const std::vector<std::string>& gifts) {
        nlohmann::json board = nlohmann::json::object();
        for (const SavedCell& cell : cells) {
            std::string data = R"({"itemId":")" + cell.itemId + "\"" + cell.extra + "}";
            board[std::to_string(cell.id)] = {{"itemType", static_cast<int>(cell.type)}, {"data", data}};
        }
        SaveLevelAndBoard(2, board);
        nlohmann::json store = nlohmann::json::parse(
            R"({"sync":{"Currency":{"Coin":250,"Gem":15,"Leaf":0},"EnergySystemEnergy":{"Energy":100},)"
            R"("Experience":{"XP Level":1,"XP Point":0}}})");
        store["sync"]["CharacterGift"] = {{"giftRewardList", gifts}};
        WriteGameData("RewardDataManager", store.dump());
    }
    // The gift queue as the saved reward record holds it.
    static std::vector<std::string> SavedGifts() {
        const auto store = ReadGameData("RewardDataManager");
        std::vector<std::string> gifts;
        if (!store || !store->contains("sync") || !(*store)["sync"].contains("CharacterGift")) return gifts;
        nlohmann::json entry = (*store)["sync"]["CharacterGift"];
        if (entry.is_string()) entry = nlohmann::json::parse(entry.get<std::string>(), nullptr, false);
        if (entry.is_object() && entry.contains("giftRewardList"))
            for (const auto& id : entry["giftRewardList"]) gifts.push_back(id.get<std::string>());
        return gifts;
    }
    static int SavedType(int cellId) {
        const auto record = ReadGameData("CoreGamePlayDataManager");
        const std::string key = std::to_string(cellId);
        if (!record || !(*record)["boardData"].contains(key) || !(*record)["boardData"][key].is_object()) return -1;
        return (*record)["boardData"][key].value("itemType", -1);
    }

    Orvyn::CoreGame::CharacterGiftView* GiftView() const { return game->FindOne<Orvyn::CoreGame::CharacterGiftView>(); }
    Cell* CellAt(int cellId) const { return Board()->GetSellByRowAndColumn(cellId / 10, cellId % 10); }
    // The player taps the cell where the camera draws it.
    void TapCell(int cellId) {
        const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(CellAt(cellId)->WorldPosition());
        Engine::InputInjector::Tap({at.x, at.y});
        Engine::Step(kDt);
        Engine::Step(kDt);
    }
    // The cells holding the item id, by cell id.
    std::vector<int> CellsOf(const std::string& itemId) const {
        std::vector<int> found;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->BaseItem() && cell->BaseItem()->ItemId() == itemId) found.push_back(cell->CellId());
        return found;
    }
    long Purse(const std::string& currency) const {
        auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        return rewards ? rewards->GetRewardValue(currency) : -1;
    }
    // The most currency icons seen in flight at once over the time given.
    int MostIconsInFlight(double seconds) {
        int most = 0;
        for (double t = 0; t < seconds; t += kDt) {
            auto* fx = game->FindOne<Orvyn::UI::FxItemFactory>();
            int flying = 0;
            if (fx)
                for (Engine::Image* image : fx->GetComponentsInChildren<Engine::Image>(false))
                    if (image->IsActive() && image->gameObject()->name() != "TapBlocker") ++flying;
            most = std::max(most, flying);
            Engine::Step(kDt);
        }
        return most;
    }
};

}  // namespace RewardItemsWalk
