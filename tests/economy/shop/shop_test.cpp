// The shop as the game builds it: the A/B variant chosen from the remote rows (and the control
// packs when the rows are missing or unreadable), what a pack grants in each variant, the store
// refusing or confirming a purchase, and the sections opened by the player's level.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../energy/economy_scene.h"
#include "contracts/neighbours/purchase_services.h"
#include "economy/economy_prefabs.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/shop_item_views.h"
#include "economy/shop/shop_view.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/remote_config/ab_test.h"
#include "support/store_answer.h"

namespace {

using Orvyn::CoreGame::Economy::ShopConfig;
using Orvyn::CoreGame::Economy::ShopCurrencyItemView;
using Orvyn::CoreGame::Economy::ShopView;
namespace EconomyPrefabs = Orvyn::CoreGame::Economy::EconomyPrefabs;

// The player's variant as the A/B handler resolves it.
class FixedVariant : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::IABTestHandler {
public:
    std::string variant = "CONTROL";
    void AddABTest(const Orvyn::Foundation::ABTest&) override {}
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return variant; }
};

class FixedLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    std::int32_t level = 1;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// A store that confirms (or refuses) every purchase at once, and keeps the grants the sellers
// register for orders no tap waits for.
class StoreStandIn : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IStorePurchases {
public:
    bool confirms = true;
    std::vector<std::string> asked;
    std::map<std::string, std::function<void()>> grants;
    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        asked.push_back(order.productId);
        TestStore::Answer(then, order, confirms);
    }
    void RegisterGrant(const std::string& productId, const Engine::Object*, std::function<void()> grant) override {
        grants[productId] = std::move(grant);
    }
};

constexpr const char* kRows = R"([{"ABTestType":"CONTROL"},{"ABTestType":"AB1"},{"ABTestType":"AB2"},{"ABTestType":"AB5"}])";

class ShopTest : public EconomyScene::EconomySceneTest {
protected:
    ShopConfig* config = nullptr;
    FixedVariant* variant = nullptr;
    FixedLevel* level = nullptr;
    StoreStandIn* store = nullptr;
    ShopView* shop = nullptr;

    void Build(bool withStore = true) {
        BuildScene([&](Engine::GameObject* services) {
            config = services->AddComponent<ShopConfig>();
            variant = services->AddComponent<FixedVariant>();
            level = services->AddComponent<FixedLevel>();
            if (withStore) store = services->AddComponent<StoreStandIn>();
            shop = EconomyPrefabs::BuildShopView(nullptr);
        });
        StartStore();
    }
    ShopCurrencyItemView* FirstCoinPack() const {
        return shop->_coinSection->gameObject()->GetComponentsInChildren<ShopCurrencyItemView>(true).front();
    }
    void Buy(ShopCurrencyItemView* pack) {
        pack->_iAPBasedPurchaseButton->gameObject()->GetComponent<Engine::Button>()->Press();
        Seconds(1);
    }
};

// The rows name the variants; the player's variant picks its row, else row 0. Rows that are
// missing or unreadable leave the control packs with an error line instead of a failed start.
TEST_F(ShopTest, TheVariantComesFromTheRowsAndBadRowsLeaveTheControlPacks) {
    struct Case {
        const char* value;
        const char* playerVariant;
        const char* type;
        bool errorLine;
    };
    const Case cases[] = {
        {kRows, "AB2", "AB2", false},
        {kRows, "AB9", "CONTROL", false},  // no row of that name: row 0
        {"[]", "AB2", "CONTROL", true},
        {"{not json", "AB2", "CONTROL", true},
    };
    Build();
    for (const Case& c : cases) {
        variant->variant = c.playerVariant;
        config->_shopConfigData.reset();
        Engine::LogCapture log;
        config->Init(c.value);
        EXPECT_EQ(config->ShopConfigType(), c.type) << c.value << " for " << c.playerVariant;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error) > 0, c.errorLine) << c.value;
    }
}

// A coin pack bought in each variant grants that variant's amount (the card shows it too); a
// variant name the packs do not know reads the control amount.
TEST_F(ShopTest, APackGrantsTheRewardsOfThePlayersVariant) {
    struct Case {
        const char* playerVariant;
        std::int32_t coins;
    };
    const Case cases[] = {{"CONTROL", 500}, {"AB1", 600}, {"AB2", 750}, {"AB5", 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerVariant);
        Build();
        variant->variant = c.playerVariant;
        config->Init(kRows);
        shop->ShowView();
        Seconds(0.5);
        ShopCurrencyItemView* pack = FirstCoinPack();
        EXPECT_EQ(pack->_currencyValueText->text(), std::to_string(c.coins));
        const std::int32_t before = rewards->GetRewardValue("Coin");
        Buy(pack);
        EXPECT_EQ(rewards->GetRewardValue("Coin"), before + c.coins);
        EXPECT_EQ(store->asked, std::vector<std::string>{"mz.coins.small"});
        NewProcess();
    }
}

// Without a store in the scene the purchase is refused with a log line and grants nothing.
TEST_F(ShopTest, WithoutAStoreAPurchaseIsRefusedAndSaysSo) {
    Build(false);
    shop->ShowView();
    Seconds(0.5);
    const std::int32_t before = rewards->GetRewardValue("Coin");
    Engine::LogCapture log;
    Buy(FirstCoinPack());
    EXPECT_EQ(rewards->GetRewardValue("Coin"), before);
    EXPECT_TRUE(log.Contains("not available", Engine::LogLevel::Warning));
}

// Shown, every pack registers its grant for its product, so an order the store hands over with
// no tap waiting (one redelivered at a start) grants the pack all the same.
TEST_F(ShopTest, EveryShownPackRegistersItsGrantForAnOrderNoTapWaitsFor) {
    Build();
    shop->ShowView();
    Seconds(0.5);
    std::vector<std::string> registered;
    for (const auto& [productId, grant] : store->grants) registered.push_back(productId);
    EXPECT_EQ(registered, (std::vector<std::string>{"mz.coins.large", "mz.coins.medium", "mz.coins.small",
                                                    "mz.gems.large", "mz.gems.medium", "mz.gems.small"}));
    const std::int32_t gems = rewards->GetRewardValue("Gem");
    store->grants.at("mz.gems.medium")();
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gems + 120);
    EXPECT_TRUE(store->asked.empty());
}

// The package and daily-deal sections show from their unlock levels, judged again at every
// opening; the coin and gem sections always show. The shop opens at its top and scrolls to the
// section of a missing currency.
TEST_F(ShopTest, SectionsOpenWithTheLevelAtEveryOpeningAndAShortageScrollsToItsSection) {
    Build();
    struct Case {
        std::int32_t level;
        bool packages, deals;
    };
    const Case cases[] = {{1, false, false},
                          {EconomyPrefabs::kPackageSectionLevel, true, false},
                          {EconomyPrefabs::kDailyDealSectionLevel, true, true},
                          {2, false, false}};
    for (const Case& c : cases) {
        level->level = c.level;
        shop->ShowView();
        Seconds(0.2);
        EXPECT_TRUE(shop->_coinSection->gameObject()->activeInHierarchy());
        EXPECT_EQ(shop->_packageFeature->gameObject()->activeInHierarchy(), c.packages) << "level " << c.level;
        EXPECT_EQ(shop->_dailyDealSection->gameObject()->activeInHierarchy(), c.deals) << "level " << c.level;
        EXPECT_FLOAT_EQ(shop->_scrollRect->verticalNormalizedPosition(), 1.0f);
        shop->HideView();
        Seconds(0.5);
        EXPECT_FALSE(shop->gameObject()->activeSelf());
    }

    shop->OpenPopupOnContent("Gem");
    Seconds(1.5);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_LT(shop->_scrollRect->verticalNormalizedPosition(), 0.9f) << "the gem section is not scrolled to";
    EXPECT_TRUE(shop->_closeButton->activeSelf()) << "scrolled down, the floating close button does not show";
}

}  // namespace
