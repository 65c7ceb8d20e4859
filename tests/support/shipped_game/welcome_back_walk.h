#pragma once

// Starts of the shipped game at chosen moments of the game clock, on a saved board, for the
// walks of the orders the game makes by itself (welcome-back and long orders).

#include <string>
#include <vector>

#include "content/orders/views/base_order_view.h"
#include "content/orders/views/game_order_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace BoardWalk {

class TimedBoardWalkTest : public BoardWalkTest {
protected:
    // The server's answer carries the moment; the device clock shows the same, so the game
    // clock stands there at the next start.
    void StartAt(const Engine::DateTime& utc, const std::string& httpDate) {
        clock->SetDeviceUtc(utc);
        http->SetResponder([httpDate](const Platform::HttpRequest&) {
            return Platform::HttpResponse::Ok({}, Platform::HttpHeaders{{"Date", httpDate}});
        });
    }

    // The saved board: the level and items by cell id (row * 10 + column), each a simple item.
    static void SaveBoard(int level, const std::vector<std::pair<int, std::string>>& items,
                          const std::string& sessionBatch = "null", const std::string& dayBatch = "null",
                          const std::string& storage = "null") {
        std::string cells;
        for (const auto& [cell, id] : items)
            cells += (cells.empty() ? "\"" : ",\"") + std::to_string(cell) + R"(":{"itemType":1,"data":"{\"itemId\":\")" +
                     id + R"(\"}"})";
        WriteGameData("CoreGamePlayDataManager", R"({"levelData":{"levelNo":)" + std::to_string(level) +
                                                     R"(,"servedOrderIdList":[]},"boardData":{)" + cells +
                                                     R"(},"storageData":)" + storage + R"(,"welcomeBackDayOrderData":)" + dayBatch +
                                                     R"(,"welcomeBackSessionOrderData":)" +
                                                     sessionBatch + "}");
    }

    void BootOnTheBoard() {
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
        OpenTheBoard();
    }
    void RestartOnTheBoard() {
        Restart();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
        ClaimTheWelcomeBackGift();
        OpenTheBoard();
    }
    // A player back after days away is greeted on the map by a gift to claim first.
    void ClaimTheWelcomeBackGift() {
        auto* popup = game->FindOne<Orvyn::UI::RewardCollectionPopup>();
        if (!popup || !popup->gameObject()->activeInHierarchy()) return;
        TapOn(ButtonUnder(popup, "TapToClaim"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->activeInHierarchy(); }, 5.0));
        Seconds(2);
    }

    Orvyn::CoreGame::GameOrderView* Strip() const { return game->FindOne<Orvyn::CoreGame::GameOrderView>(); }
    // The ids of the strip's cards that start with the prefix.
    std::vector<std::string> Cards(const std::string& prefix) const {
        std::vector<std::string> ids;
        if (!Strip()) return ids;
        for (const auto& view : Strip()->GetOrderViews())
            if (view && view->order && view->order->OrderId().rfind(prefix, 0) == 0) ids.push_back(view->order->OrderId());
        return ids;
    }
    Orvyn::CoreGame::BaseOrderView* ReadyCard(const std::string& prefix) const {
        if (!Strip()) return nullptr;
        for (const auto& view : Strip()->GetOrderViews())
            if (view && view->order && view->order->OrderId().rfind(prefix, 0) == 0 && view->completeButton &&
                view->completeButton->gameObject()->activeInHierarchy())
                return view.get();
        return nullptr;
    }
    long Reward(const std::string& id) const {
        auto* store = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        return store ? store->GetRewardValue(id) : -1;
    }
    static nlohmann::json SavedBatch(const char* key) {
        const auto record = ReadGameData("CoreGamePlayDataManager");
        return record && record->contains(key) ? (*record)[key] : nlohmann::json();
    }
};

}  // namespace BoardWalk
