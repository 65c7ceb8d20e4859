// Which deals a flash-sale draw gives: the control draw from weighted sets, the order-driven
// variant with its tier search and fallbacks, the top-up from default deals, and the remote
// configuration that picks the variant.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "economy/flash_sale/flash_sale_data_selector.h"
#include "economy/flash_sale/flash_sale_remote_config.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::CoreGame::DailyDeals;
using Orvyn::CoreGame::OrderData;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::ComponentId;

// Item chains named "<Chain>_<level>", levels 1 to 6; orders as lists of item ids.
class Orders final : public IFlashSaleOrderSource {
public:
    // Each inner list holds the item ids of one order.
    std::vector<std::vector<std::string>> pending;
    // Keyed by level offset. An offset without an entry answers with no orders.
    std::map<int, std::vector<std::vector<std::string>>> upcoming;

    static std::vector<OrderData> Make(const std::vector<std::vector<std::string>>& lists) {
        std::vector<OrderData> orders;
        for (const auto& ids : lists) {
            OrderData order;
            for (const auto& id : ids) order.itemIds.emplace_back(id);
            orders.push_back(std::move(order));
        }
        return orders;
    }
    std::vector<OrderData> GetPendingOrders() const override { return Make(pending); }
    std::vector<OrderData> GetUpcomingLevelOrders(std::int32_t offset) const override {
        const auto found = upcoming.find(offset);
        return found == upcoming.end() ? std::vector<OrderData>{} : Make(found->second);
    }
    // The level is the number after the last underscore, so "SeaFood_3" gives 3. An id without an
    // underscore has no level, and one whose suffix is not a number would make std::stoi throw, so
    // the ids used here must keep the pattern.
    std::optional<std::int32_t> ItemLevel(const std::string& id) const override {
        const auto cut = id.rfind('_');
        if (cut == std::string::npos) return std::nullopt;
        return std::stoi(id.substr(cut + 1));
    }
    // The chain is everything before the last underscore, "SeaFood" for "SeaFood_3". Together with
    // ItemLevel it takes apart what ItemAt puts together.
    std::optional<std::string> ItemCategory(const std::string& id) const override {
        const auto cut = id.rfind('_');
        if (cut == std::string::npos) return std::nullopt;
        return id.substr(0, cut);
    }
    // Levels outside 1 to 6 give no item, so a chain has a bottom and a top. ItemAt("Pie", 3) is
    // "Pie_3" whether or not an order names that item.
    std::optional<std::string> ItemAt(const std::string& chain, std::int32_t level) const override {
        if (level < 1 || level > 6) return std::nullopt;
        return chain + "_" + std::to_string(level);
    }
};

// Stock 1 and a price of 10 coins are the same for each deal made here, so only the id and the
// item tell two deals apart.
FlashSaleDealInfo Deal(std::string id, std::string item) {
    return FlashSaleDealInfo{std::move(id), 1, RewardData(std::move(item), 1), RewardData("Coin", 10)};
}

// Each set gets probability 1, so the sets weigh the same and a random value splits evenly between
// them.
std::shared_ptr<FlashSaleDealsDataSO> Set(std::int32_t id, std::int32_t maxItems, std::vector<FlashSaleDealInfo> deals) {
    auto set = std::make_shared<FlashSaleDealsDataSO>();
    set->setId = id;
    set->maxItems = maxItems;
    set->probability = 1;
    set->flashSaleDealInfos = std::move(deals);
    return set;
}

// A random source that always gives the same answers: float draws v, integer draws the minimum.
class Constant final : public Engine::RandomSource {
public:
    explicit Constant(float v) : v_(v) {}
    int Range(int min, int) override { return min; }
    float Range(float, float) override { return v_; }
    // Counts its calls, which lets a test see how many attempts a draw made before it gave up. The
    // Range draws are not counted.
    float Value() override { ++values; return v_; }
    int values = 0;

private:
    float v_;
};

class SelectorTest : public EngineTest {
protected:
    Engine::GameObject* object = nullptr;
    FlashSaleDataSelector* selector = nullptr;
    Orders orders;

    void SetUp() override {
        EngineTest::SetUp();
        object = Engine::GameObject::Create("Selector");
        selector = object->AddComponent<FlashSaleDataSelector>();
        // The selector gets the address of the fixture's member, so a test can change the orders
        // later and the selector reads the new ones.
        selector->orderSource = &orders;
        selector->flashSaleDataSO->totalDeals = 3;
        auto& ab1 = selector->flashSaleDataSO->flashSaleAB1Data;
        // The tier, currency and quantity lists are read by deal position. Position 0 is tier 3
        // for coins with stock 4, position 1 is tier 3 for gems with stock 2.
        ab1.ItemTierList = {3, 3};
        ab1.currencyIdList = {ComponentId("Coin"), ComponentId("Gem")};
        // The price lists are read by tier, counted from 1, so tier 3 costs the third entry: 30
        // coins or 3 gems.
        ab1.coinPriceList = {10, 20, 30};
        ab1.gemPriceList = {1, 2, 3};
        ab1.itemQuantityList = {4, 2};
        ab1.maxSameChainItem = 1;
        // The control deals share no chain with the orders used below. When draws are all zero the
        // control draw begins with Cake_1, which the fallback tests take as the sign that control
        // was used.
        selector->flashSaleDataSO->flashSaleDealsDatas = {Set(1, 3, {Deal("c0", "Cake_1"), Deal("c1", "Tea_1"), Deal("c2", "Jam_1")})};
    }
    // Ten orders of the given items, the first nine on the current level.
    void TenOrders(const std::vector<std::string>& items) {
        // With two items they alternate: the first takes the even places, the second the odd ones,
        // including the tenth order, which sits on the next level. Ten are needed, since nine end
        // in the warning about orders, and so the variant must count both levels to have enough.
        for (std::size_t i = 0; i < 9; ++i) orders.pending.push_back({items[i % items.size()]});
        orders.upcoming[1] = {{items[9 % items.size()]}};
    }
    static std::vector<std::string> Items(const std::vector<FlashSaleDealInfo>& deals) {
        std::vector<std::string> ids;
        for (const auto& deal : deals) ids.push_back(deal.rewardData.rewardId.stringId);
        return ids;
    }
};

}  // namespace

TEST_F(SelectorTest, TheControlDrawTakesAtMostMaxItemsPerSetAndStopsAfterItsAttempts) {
    selector->flashSaleDataSO->totalDeals = 4;
    selector->flashSaleDataSO->flashSaleDealsDatas = {Set(1, 2, {Deal("a0", "A_1"), Deal("a1", "A_2"), Deal("a2", "A_3")}),
                                                       Set(2, 2, {Deal("b0", "B_1"), Deal("b1", "B_2")})};
    // Always the first set and its first deal: one deal, then duplicates until the attempts run out.
    Constant always(0.0f);
    selector->random = &always;
    EXPECT_EQ(Items(selector->GetControlData()), (std::vector<std::string>{"A_1"}));
    // The loop must end although three of the four wanted deals can never be found with these
    // answers. The counter stands at 80 Value() draws.
    EXPECT_EQ(always.values, 4 * 2 * 10);

    // Each pick reads a float for the set and then an integer for the deal. The first two pairs
    // take A_1 and A_2, which fills set 1. The fifth answer lands on set 1 again and is spent
    // without an integer, because a full set offers no deal. The two 0.9 pairs then land on set 2
    // and give B_1 and B_2.
    Engine::ScriptedRandom script{0.0f, 0, 0.0f, 1, 0.0f, 0.9f, 0, 0.9f, 1};
    selector->random = &script;
    EXPECT_EQ(Items(selector->GetControlData()), (std::vector<std::string>{"A_1", "A_2", "B_1", "B_2"}))
        << "the third deal of set 1 is past its maxItems";
}

TEST_F(SelectorTest, EmptySetsTakeNoPartInTheControlDraw) {
    // An empty set stands first on purpose: a draw of 0.0 would land on it if it counted, so
    // getting B_1 shows that it was left out.
    selector->flashSaleDataSO->flashSaleDealsDatas = {Set(1, 3, {}), Set(2, 3, {Deal("b0", "B_1")}), Set(3, 3, {})};
    Constant always(0.0f);
    selector->random = &always;
    EXPECT_EQ(Items(selector->GetControlData()), (std::vector<std::string>{"B_1"}));
    // With nothing but empty sets the draw ends with an empty list.
    selector->flashSaleDataSO->flashSaleDealsDatas = {Set(1, 3, {})};
    EXPECT_TRUE(selector->GetControlData().empty());
}

TEST_F(SelectorTest, AB1FallsBackToControlWithItsWarningWhenOrdersOrItemsAreTooFew) {
    selector->ABTestId = ComponentId("AB1");
    Constant always(0.0f);
    selector->random = &always;
    struct Case {
        std::vector<std::string> items;
        int orderCount;
        std::string_view warning;
    };
    // The first case has one order too few. The second has the full ten, but neither of its items
    // yields a candidate for sale.
    for (const Case& c : {Case{{"Pie_5"}, 9, FlashSaleDataSelector::NoOrdersWarning},
                          Case{{"SeaFood_3", "Beverages_2"}, 10, FlashSaleDataSelector::NoCandidatesWarning}}) {
        // Pending orders would otherwise pile up over the cases and lift the count. Assigning in
        // place keeps the address that the selector holds.
        orders = {};
        for (int i = 0; i < c.orderCount; ++i) orders.pending.push_back({c.items[static_cast<std::size_t>(i) % c.items.size()]});
        Engine::LogCapture log;
        const auto deals = selector->GetSelectedDeals();
        EXPECT_TRUE(log.Contains(c.warning, Engine::LogLevel::Warning)) << c.warning;
        EXPECT_EQ(Items(deals).front(), "Cake_1") << "the control deals";
        // The fallback covers this draw only and leaves the player's variant as it was.
        EXPECT_EQ(selector->ABTestId.stringId, "AB1");
    }
}

TEST_F(SelectorTest, AB1SellsTheOrderedChainAtTheDesiredTierOrTheHighestLowerOne) {
    selector->ABTestId = ComponentId("AB1");
    Constant always(0.0f);
    selector->random = &always;
    TenOrders({"Pie_5", "Soup_2"});
    const auto deals = selector->GetAB1Data();
    // Stops the test here if the list is shorter, since the checks below index both deals.
    ASSERT_EQ(deals.size(), 2u);
    // The id joins the deal's position and the item sold. The order asks for Pie_5, but the
    // desired tier is 3, so the deal offers Pie_3 from the same chain.
    EXPECT_EQ(deals[0].dealId, "AB1_Deal_0_Pie_3");
    EXPECT_EQ(deals[0].purchaseData.rewardId.stringId, "Coin");
    EXPECT_EQ(deals[0].purchaseData.quantity, 30);
    EXPECT_EQ(deals[0].stock, 4);
    // Pie's chain is full (limit 1), so tier 3 falls to Soup's level 2, priced at tier 3.
    EXPECT_EQ(deals[1].dealId, "AB1_Deal_1_Soup_2");
    EXPECT_EQ(deals[1].purchaseData.rewardId.stringId, "Gem");
    EXPECT_EQ(deals[1].purchaseData.quantity, 3);
}

TEST_F(SelectorTest, AB1WithoutAChainLimitMaySellOneChainTwice) {
    selector->ABTestId = ComponentId("AB1");
    Constant always(0.0f);
    selector->random = &always;
    TenOrders({"Pie_5", "Pie_4"});
    // A limit of 0 means no limit, so both positions may use the Pie chain: tier 3 gives Pie_3 and
    // tier 2 gives Pie_2.
    selector->flashSaleDataSO->flashSaleAB1Data.maxSameChainItem = 0;
    selector->flashSaleDataSO->flashSaleAB1Data.ItemTierList = {3, 2};
    EXPECT_EQ(Items(selector->GetAB1Data()), (std::vector<std::string>{"Pie_3", "Pie_2"}));
    // One Pie deal now uses up the only ordered chain. GetAB1Data returns the shorter list and
    // does not fill the gap itself.
    selector->flashSaleDataSO->flashSaleAB1Data.maxSameChainItem = 1;
    EXPECT_EQ(Items(selector->GetAB1Data()), (std::vector<std::string>{"Pie_3"}));
}

TEST_F(SelectorTest, AB1SettingsThatDoNotFitGiveTheControlDrawWithoutTouchingTheVariant) {
    selector->ABTestId = ComponentId("AB1");
    Constant always(0.0f);
    selector->random = &always;
    TenOrders({"Pie_5", "Soup_4"});
    auto& ab1 = selector->flashSaleDataSO->flashSaleAB1Data;
    // A copy of the settings that fit. It is put back before each case, so that exactly one fault
    // is present at a time.
    const FlashSaleAB1Data good = ab1;
    struct Case {
        std::function<void(FlashSaleAB1Data&)> spoil;
        const char* what;
    };
    // There are two tiers, so each list read by position needs two entries. The coin prices have
    // three entries, so tier 4 has no price, and tiers count from 1, so tier 0 has none either.
    for (const Case& c : {Case{[](FlashSaleAB1Data& d) { d.itemQuantityList = {4}; }, "short quantities"},
                          Case{[](FlashSaleAB1Data& d) { d.currencyIdList = {ComponentId("Coin")}; }, "short currencies"},
                          Case{[](FlashSaleAB1Data& d) { d.ItemTierList = {4, 3}; }, "coin prices shorter than tier 4"},
                          Case{[](FlashSaleAB1Data& d) { d.ItemTierList = {0, 3}; }, "tier 0"}}) {
        ab1 = good;
        c.spoil(ab1);
        Engine::LogCapture log;
        EXPECT_EQ(Items(selector->GetSelectedDeals()).front(), "Cake_1") << c.what;
        EXPECT_TRUE(log.Contains("Falling back to control", Engine::LogLevel::Warning)) << c.what;
        EXPECT_EQ(selector->ABTestId.stringId, "AB1");
    }
}

TEST_F(SelectorTest, TheTopUpAddsDefaultDealsWhoseRewardsAreNotOfferedYet) {
    selector->flashSaleDataSO->totalDeals = 5;
    // Two deals are given and five wanted, so three places are open. Deal x repeats Cake_1, which
    // is already offered, and w repeats the Pie_1 that z has just added, so an added deal counts
    // as offered too. Deals z, v and u fill the places in list order.
    selector->flashSaleDataSO->defaultFlashSaleDeals = {Deal("x", "Cake_1"), Deal("y", ""), Deal("z", "Pie_1"),
                                                        Deal("w", "Pie_1"), Deal("v", "Jam_2"), Deal("u", "Tea_9")};
    const auto topped = selector->FillMissingDealsFromDefault({Deal("a", "Cake_1"), Deal("b", "Soup_1")});
    EXPECT_EQ(Items(topped), (std::vector<std::string>{"Cake_1", "Soup_1", "Pie_1", "Jam_2", "Tea_9"}));
}

TEST_F(SelectorTest, RemoteConfigInitGivesTheSelectorTheSettingsAndTheVariantAndWarnsOfSettingsThatDoNotFit) {
    auto* config = object->AddComponent<FlashSaleRemoteConfig>();
    config->selector = selector;
    config->Init(config->defaultConfigString);
    // The built-in default text describes six deal positions, and its lists agree in length with
    // them.
    EXPECT_EQ(selector->flashSaleDataSO->flashSaleAB1Data.ItemTierList.size(), 6u);
    EXPECT_FALSE(selector->flashSaleDataSO->flashSaleAB1Data.Problem());

    Engine::LogCapture log;
    // Two tiers come with one currency, no coin price and a single gem price. The warning does not
    // stop the settings from being stored, as the tier list {1, 2} checked below shows.
    config->Init(R"({"ItemTierList":[1,2],"currencyIdList":[{"stringId":"Gem"}],"coinPriceList":[],"gemPriceList":[1],"itemQuantityList":[1,1],"maxSameChainItem":0})");
    EXPECT_TRUE(log.Contains("AB1 settings do not fit", Engine::LogLevel::Warning));
    // Text that cannot be read is an error and leaves the settings of the previous call in force.
    config->Init("not json");
    EXPECT_TRUE(log.Contains("not a flash sale settings object", Engine::LogLevel::Error));
    EXPECT_EQ(selector->flashSaleDataSO->flashSaleAB1Data.ItemTierList, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(FlashSaleRemoteConfig::GetABTestType(), (std::vector<std::string>{"None", "Control", "AB1"}));
}
