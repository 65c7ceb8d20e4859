/*
 * Builds the info bar, its recharge panel and a live reward store beside a board scene, so that
 * tests can press the bar's buttons and read balances, texts and recorded calls. SetUp writes the
 * item files first, the derived fixture then builds its scene, and AddBar comes last because it
 * works on that scene's board. A selection passes from the frame through the item's SetInfoView
 * into the bar. The bar, the panel and the service pointers stay null until AddBar has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/guidance/i_info_popup_handler.h"
#include "board/guidance/info_bar_prefabs.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/input/drop_rules_fixture.h"
#include "contracts/shop/i_shop_view.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/scene/construction_scope.h"
#include "persistence/rewards/reward_test_support.h"

namespace info_bar_test {

using Orvyn::KestrunFramework::CustomBehaviour;

// The selection frame as the item movers make it: selecting fills the info bar from the item,
// clearing it shows the bar's default view.
struct SelectingFrame : CustomBehaviour, Orvyn::CoreGame::IItemFrameHandler {
    Engine::Ref<Orvyn::CoreGame::BaseItem> selected;
    Orvyn::CoreGame::BaseItem* CurrentFramedItem() const override { return selected.get(); }
    void SetSelectedFrame(Orvyn::CoreGame::BaseItem* item) override {
        // The item is stored before it fills the bar, so a query for the framed item made during
        // SetInfoView already gets the new one. A null item empties the selection but leaves the
        // bar's content as it was.
        selected = item;
        if (item) item->SetInfoView();
    }
    void ResetSelectedFrame() override {
        selected = {};
        if (auto* bar = FindOne<Orvyn::CoreGame::ItemInfoView>()) bar->SetDefaultView();
    }
    // Unlike ResetSelectedFrame, this drops the selection without touching the bar.
    void HideFrame() override { selected = {}; }
};
// Records only the locations of shop open events, in call order; the other calls do nothing.
struct ShopSpy : CustomBehaviour, Orvyn::CoreGame::IShopView {
    std::vector<std::string> locations;
    void ShowView() override {}
    void OpenPopupOnContent(const std::string&) override {}
    void TriggerShopOpenEvent(const std::string& location) override { locations.push_back(location); }
    void SetScrollToDailyDealForTutorial() override {}
};

// Keeps each popup request as an item id and location pair, so a test can check both what was
// asked for and from where.
struct InfoPopupSpy : CustomBehaviour, Orvyn::CoreGame::IInfoPopupHandler {
    std::vector<std::pair<std::string, std::string>> shown;
    void ShowPopup(const std::string& itemId, const std::string& location) override {
        shown.emplace_back(itemId, location);
    }
};

// A board fixture (the drop rules' or the movers') with the info bar built by its builder on a
// canvas of its own, and the reward store keeping coins and gems. The pizzas sell for 5 coins,
// unwrap for 3 gems and are named "Pizza <level>"; "1_Pizza" is deletable.
template <class TBoard>
class InfoBarFixtureOf : public TBoard {
protected:
    using TBoard::board;
    using TBoard::content;

    // Both prices go into the item files through WritePizzas. Some tests compare the bar's cost
    // texts with the literals "5" and "3", so a change here has to be made there too.
    static constexpr std::int32_t kSellPrice = 5;
    static constexpr std::int32_t kUnwrapPrice = 3;

    Orvyn::CoreGame::ItemInfoView* bar = nullptr;
    Orvyn::CoreGame::RechargePanelView* panel = nullptr;
    SelectingFrame* selection = nullptr;
    ShopSpy* shop = nullptr;
    InfoPopupSpy* popups = nullptr;
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    RewardTestSupport::ScriptedShortagePopups* shortage = nullptr;
    // Owned by the fixture; the currency handler made in AddBar refers to this same object.
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds = RewardTestSupport::Ids({"Coin", "Gem"}, {0, 0});

    void SetUp() override {
        TBoard::SetUp();
        WritePizzas();
    }

    // The bar and its neighbours beside a scene already built; with the selecting frame, which
    // takes the place of the fixture's recording one, or with the scene's own.
    void AddBar(std::int32_t coins, std::int32_t gems, bool selectingFrame) {
        Engine::ConstructionScope scope;
        Engine::GameObject* services = Engine::GameObject::Create("Bar services");
        if (selectingFrame) {
            // The board lets go of the fixture's own frame before the selecting one is added. When
            // selectingFrame is false this whole block is skipped: selection stays null and no
            // event system is created here.
            board->DeCacheReference(this->frame, false);
            selection = this->template Add<SelectingFrame>(services);
            Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        }
        shop = this->template Add<ShopSpy>(services);
        popups = this->template Add<InfoPopupSpy>(services);
        shortage = this->template Add<RewardTestSupport::ScriptedShortagePopups>(services);
        Engine::GameObject* store = Engine::GameObject::Create("RewardDataManager");
        rewards = this->template Add<Orvyn::Persistence::RewardDataManager>(store);
        rewards->id = Orvyn::KestrunFramework::ComponentId("RewardDataManager");
        auto* currency = Engine::GameObject::Create("Currency", store->transform())
                             ->AddComponent<Orvyn::Persistence::CurrencyDataHandler>();
        currency->_prefsKeyString = Orvyn::KestrunFramework::ComponentId("Currency");
        currency->isSyncWithCloud = true;
        currency->rewardIdHelperSO = Engine::Ref<Orvyn::Persistence::RewardIdsSO>(currencyIds.get());
        // The handler has its key and id list set and is in the store's list before Init runs; the
        // starting balances are added only after that.
        rewards->_dataHandlers.emplace_back(currency);
        rewards->Init();
        rewards->SetSaveData("");
        rewards->AddRewardValue("Coin", coins, false);
        rewards->AddRewardValue("Gem", gems, false);
        const Orvyn::CoreGame::InfoBarPrefabs::Built built = Orvyn::CoreGame::InfoBarPrefabs::Build(nullptr);
        bar = built.bar;
        panel = built.rechargePanel;
        board->CacheReference(bar, false);
        board->CacheReference(panel, false);
    }

    std::int32_t Coins() { return rewards->GetRewardValue("Coin"); }
    std::int32_t Gems() { return rewards->GetRewardValue("Gem"); }
    // Needs AddBar to have run with selectingFrame true, since selection is null otherwise.
    void Select(Orvyn::CoreGame::BaseItem* item) { selection->SetSelectedFrame(item); }
    // Checks the whole parent chain, so a button that is active itself but sits under a hidden
    // parent counts as not shown, as does an empty reference.
    static bool Shown(const Engine::Ref<Engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // The marker keeps a missing text component distinct from one whose text is empty.
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "<none>"; }
    // The error lines of a capture, for a message that names them.
    static std::string Errors(const Engine::LogCapture& log) {
        std::string lines;
        for (const auto& entry : log.Entries())
            if (entry.level == Engine::LogLevel::Error) lines += "\n  " + entry.message;
        return lines;
    }
    void Seconds(double seconds) {
        // Time moves in whole steps of 0.05, so a span is rounded up: Seconds(1.02) runs 21 steps,
        // about 1.05 seconds. Rounding in the running sum can also add a step to an exact
        // multiple.
        for (double t = 0; t < seconds; t += 0.05) Engine::Step(0.05);
    }

private:
    void WritePizzas() {
        for (int level = 1; level <= 7; ++level) {
            const std::string id = std::to_string(level) + "_Pizza";
            // Level 2 gives "2_Pizza" with "3_Pizza" as its next item; level 7 ends the chain with
            // "None".
            const std::string next = level < 7 ? std::to_string(level + 1) + "_Pizza" : "None";
            // A failed write ends this function at once, leaving the remaining levels unwritten.
            ASSERT_TRUE(content->WriteFile(
                "data/board/pizza/" + id + ".json",
                R"({"$type":"SimpleItemDataSO","categoryId":"Pizza","itemId":")" + id +
                    R"(","itemType":1,"nextItemId":")" + next + R"(","level":)" + std::to_string(level) +
                    R"(,"itemName":"Pizza )" + std::to_string(level) + R"(","isDeletable":)" +
                    (level == 1 ? "true" : "false") + R"(,"sellingCost":{"rewardId":"Coin","quantity":)" +
                    std::to_string(kSellPrice) + R"(},"wrappedUnlockCost":{"rewardId":"Gem","quantity":)" +
                    std::to_string(kUnwrapPrice) + "}}"));
        }
    }
};

// The drop rules' board with the bar and the selecting frame.
class InfoBarFixture : public InfoBarFixtureOf<drop_rules_test::DropRulesFixture> {
protected:
    void BarScene(std::int32_t coins, std::int32_t gems) {
        // The scene must come first: AddBar uses its board and takes its frame out of it.
        Scene();
        AddBar(coins, gems, true);
    }
};

}  // namespace info_bar_test
