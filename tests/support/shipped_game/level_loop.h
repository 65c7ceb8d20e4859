#pragma once

// The level loop's fixture: a saved board at a level, the strip's cards served by taps on their
// drawn buttons, and the level complete popup claimed the same way.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "content/levels/level_complete_view.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "contracts/neighbours/board_services.h"
#include "engine/io/data_path.h"
#include "gameflow/shell/rate_us_popup.h"
#include "gameflow/shell/rate_us_popup_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"

namespace LevelLoop {

using namespace BoardWalk;
using Orvyn::CoreGame::CoreLevelManager;
using Orvyn::CoreGame::GameOrderView;
using Orvyn::CoreGame::LevelCompleteView;

// A gift stack that records what it was told, for boards without one of their own.
class RecordingGiftView : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ICharacterGiftView {
public:
    int refreshedFromData = 0;
    void Init() override {}
    void EnableGift() override {}
    void SetInteractable(bool) override {}
    void SetLatestGiftAccordingToData() override { ++refreshedFromData; }
};

class LevelLoopTest : public BoardWalkTest {
protected:
    // Four pizzas and two honeys: enough for the first three levels of the sample content;
    // extraCells are more saved cells ("id":{...}) for the board.
    static void SaveBoardAtLevel(int level, const std::string& extraCells = {}) {
        std::string cells;
        const char* items[] = {"1_Pizza", "1_Pizza", "1_Pizza", "1_Pizza", "1_Honey", "1_Honey"};
        for (int i = 0; i < 6; ++i)
            cells += (i ? "," : "") + std::string("\"") + std::to_string(30 + i) +
                     R"(":{"itemType":1,"data":"{\"itemId\":\")" + items[i] + R"(\"}"})";
        if (!extraCells.empty()) cells += "," + extraCells;
        WriteGameData("CoreGamePlayDataManager", R"({"levelData":{"levelNo":)" + std::to_string(level) +
                                                     R"(,"servedOrderIdList":[]},"boardData":{)" + cells +
                                                     R"(},"storageData":null,"welcomeBackDayOrderData":null,)"
                                                     R"("welcomeBackSessionOrderData":null})");
    }

    CoreLevelManager* Levels() const { return game->FindOne<CoreLevelManager>(); }
    GameOrderView* Strip() const { return game->FindOne<GameOrderView>(); }
    LevelCompleteView* Popup() const { return game->FindOne<LevelCompleteView>(); }
    bool PopupShown() const { return Popup() && Popup()->gameObject()->activeInHierarchy(); }
    long Reward(const std::string& id) const {
        auto* store = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        return store ? store->GetRewardValue(id) : -1;
    }
    std::vector<std::string> CardIds() const {
        std::vector<std::string> ids;
        if (!Strip()) return ids;
        for (const auto& view : Strip()->GetOrderViews())
            if (view && view->order) ids.push_back(view->order->OrderId());
        return ids;
    }
    std::vector<std::string> LevelOrderIds() const {
        std::vector<std::string> ids;
        if (!Levels() || !Levels()->GetCurrentLevelDataSO()) return ids;
        for (const auto& order : Levels()->GetCurrentLevelDataSO()->orderDatas) ids.push_back(order.orderId);
        return ids;
    }
    static std::optional<long> SavedLevel() {
        const auto record = ReadGameData("CoreGamePlayDataManager");
        if (!record || !record->contains("levelData") || (*record)["levelData"].is_null()) return std::nullopt;
        return (*record)["levelData"]["levelNo"].get<long>();
    }

    // beforeTheBoard runs on the map screen, before the board opens (stand-ins replacing the
    // scene's own components, say).
    // Merge mania (and the food truck race) switched off by the remote configuration, for a
    // walk that plays levels from the first: at its unlock level each event takes the player
    // from the board to the map to enter it (its own walks show that), where a level walk stays
    // on the board.
    void PlayWithoutMergeMania() {
        std::ofstream(Engine::DataPath::Persistent() / "remote_config.json")
            << nlohmann::json{{"MergeManiaConfig", {{"isEnable", false}}},
                              {"FoodTruckEventConfig",
                               {{{"ABTestType", "CONTROL"}, {"isEnable", false}, {"startDay", 0}, {"duration", 144}}}}}
                   .dump();
        InstallServices();
    }
    void BootOnTheBoard(Orvyn::CoreGame::GameSceneOptions options, const std::function<void()>& beforeTheBoard = {}) {
        Boot(std::move(options));
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
        if (beforeTheBoard) beforeTheBoard();
        ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        ASSERT_NE(Levels(), nullptr);
        ASSERT_NE(Strip(), nullptr);
    }
    // Taps the drawn serve button of each ready card in turn, waiting for each customer to
    // leave, until the strip is empty.
    void ServeEveryOrder() {
        ASSERT_NE(Strip(), nullptr) << "the board has no order strip";
        for (int guard = 0; guard < 8 && !Strip()->GetOrderViews().empty(); ++guard) {
            Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
            for (const auto& view : Strip()->GetOrderViews())
                if (view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy()) card = view;
            ASSERT_TRUE(card) << "no card is ready to serve";
            ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
            Click(card->completeButton.get(), kDt);
            ASSERT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card stayed";
        }
        EXPECT_TRUE(Strip()->GetOrderViews().empty());
    }
    // Taps the drawn serve button of each of the level's ready cards in turn, waiting for each
    // customer to leave; a welcome-back customer's card is left standing.
    void ServeTheLevelsOrders() {
        const std::vector<std::string> level = LevelOrderIds();
        const auto ofTheLevel = [&](const Engine::Ref<Orvyn::CoreGame::BaseOrderView>& view) {
            return view && view->order && std::find(level.begin(), level.end(), view->order->OrderId()) != level.end();
        };
        for (std::size_t served = 0; served < level.size(); ++served) {
            Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
            for (const auto& view : Strip()->GetOrderViews())
                if (ofTheLevel(view) && view->completeButton && view->completeButton->gameObject()->activeInHierarchy())
                    card = view;
            ASSERT_TRUE(card) << "no card of the level is ready to serve";
            // The player drags the strip until the card is in sight.
            auto* target = dynamic_cast<Engine::RectTransform*>(card->transform());
            ASSERT_NE(target, nullptr);
            Strip()->_scrollRect->SetHorizontalNormalizedPosition(
                Orvyn::CoreGame::GameOrderView::GetScrollValue(*Strip()->_scrollRect, *target));
            Seconds(0.2);
            ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
            Click(card->completeButton.get(), kDt);
            ASSERT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card stayed";
        }
        EXPECT_TRUE(std::none_of(Strip()->GetOrderViews().begin(), Strip()->GetOrderViews().end(), ofTheLevel));
    }
    Orvyn::CoreGame::Cell* AnEmptyCell() const {
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->IsEmpty()) return cell.get();
        return nullptr;
    }
    // What the player would merge for the level's orders, dropped on the board's free cells.
    void PutTheOrderedItemsOnTheBoard() {
        for (const auto& order : Levels()->GetCurrentLevelDataSO()->orderDatas)
            for (const auto& item : order.itemIds) {
                Orvyn::CoreGame::Cell* cell = AnEmptyCell();
                ASSERT_NE(cell, nullptr) << "the board is full";
                Board()->GenerateItemAtCellWithoutAnimation(item.stringId, cell);
            }
        Seconds(1);
    }
    // The player taps the popup's drawn claim button and waits until it has closed.
    void ClaimTheLevel() {
        // The offer to remove adverts follows an interstitial, whose end the advert stand-in
        // reports on its own thread: under load it can land after the last order, in front of
        // the popup, and the player closes it there too.
        for (int offers = 0; offers < 3; ++offers) {
            StepUntil([&] { return PopupShown() || Shown<Orvyn::CoreGame::IAP::RemoveAdPopup>(); }, 5.0);
            if (!Shown<Orvyn::CoreGame::IAP::RemoveAdPopup>()) break;
            ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        }
        ASSERT_TRUE(PopupShown()) << "the level complete popup did not open";
        Seconds(1);
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        Click(Popup()->_claimButton.get(), kDt);
        ASSERT_TRUE(StepUntil([&] { return !PopupShown(); }, 8.0)) << "the popup did not close";
        Seconds(1);
    }
    Orvyn::CoreGame::GameSceneOptions WithRateUsEvery(int levels) {
        auto options = Options();
        auto own = options.extraMainSceneContent;
        options.extraMainSceneContent = [own, levels](Orvyn::CoreGame::MainSceneParts& parts) {
            own(parts);
            auto* rateUs = parts.services->GetComponentInChildren<Orvyn::CoreGame::RateUsPopupManager>(true);
            ASSERT_NE(rateUs, nullptr);
            rateUs->_everyLevel = levels;
        };
        return options;
    }
};

}  // namespace LevelLoop
