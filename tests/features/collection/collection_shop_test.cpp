// The pack shop: a pack bought with enough gems opens at once without touching the counted
// packs; a short purse takes nothing and opens the reward store's shortage offer; the
// information popup shows the pack's fixed cards and closes on a refused payment.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collection_views_scene.h"
#include "engine/assets/data_assets.h"
#include "engine/render/render_system.h"
#include "engine/scene/destroy.h"
#include "features/collection/views/collection_pack_purchase_item.h"
#include "support/screenshot_folder.h"

using namespace CollectionViewsScene;

namespace {

// Entry, Buy and Counted reach into the built scene, so they work only after Start: before it the
// shop pointer is null.
class CollectionShopTest : public CollectionViewsSceneTest {
protected:
    CollectionPackPurchaseItem* Entry(std::size_t index) { return shop->_collectionPackPurchaseItems[index].get(); }
    // Presses the entry's real button instead of calling the purchase code, so the wiring from
    // button to seller is tested as well.
    void Buy(std::size_t index) { Entry(index)->_purchaseButton->_button->Press(); }
    std::int32_t Counted(const std::string& packId) { return rewards->GetRewardValue(packId); }
};

// Each entry joins two data objects by pack id: the price comes from the purchase data, the name
// from the pack data. The order follows the seller's _purchaseItems.
TEST_F(CollectionShopTest, TheShopOffersItsPacksInOrderWithTheirPrices) {
    Start();
    ASSERT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(Entry(0)->Data().packId, "CollectionPack1");
    EXPECT_EQ(Entry(1)->Data().packId, "CollectionPack2");
    EXPECT_EQ(Entry(0)->_purchaseButton->_costText->text(), "20");
    EXPECT_EQ(Entry(1)->_purchaseButton->_costText->text(), "50");
    EXPECT_EQ(Entry(1)->_packName->term(), "Golden Card Pack");
    // The third entry is past the offer and keeps its editor state.
    EXPECT_FALSE(Entry(2)->gameObject()->activeSelf());
}

// One purse against the golden pack, which costs 50 gems.
struct PurchaseCase {
    const char* name;
    std::int32_t gems;
    // Pack ids expected to reach the opening view, in order; empty when the purchase is refused.
    std::vector<std::string> opened;
    std::int32_t gemsAfter;
    // Currencies expected to be passed to the shortage offer; empty when the purse is large
    // enough.
    std::vector<std::string> shortages;
};

class CollectionShopPurchaseTest : public CollectionShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The balance, the opened packs, the shortage offers and the analytics are checked together, so a
// purchase that does only part of its work fails.
TEST_P(CollectionShopPurchaseTest, ABoughtPackOpensAtOnceAndAShortPurseOpensTheShortageOffer) {
    const PurchaseCase& c = GetParam();
    Start();
    rewards->AddRewardValue("Gem", c.gems, false);
    // The journal is compared whole below, so anything recorded before the press has to go.
    around->events.clear();
    Buy(1);
    EXPECT_EQ(around->opened, c.opened);
    EXPECT_EQ(Gems(), c.gemsAfter);
    EXPECT_EQ(around->shortages, c.shortages);
    // A bought pack is never counted.
    EXPECT_EQ(Counted("CollectionPack2"), 0);
    // Journal form is event name, first value, second value: here the source "Shop" and then the
    // pack id.
    const std::vector<std::string> shopEvent{"Collection_Pack_Collect Shop CollectionPack2"};
    EXPECT_EQ(around->events, c.opened.empty() ? std::vector<std::string>{} : shopEvent);
}

// The purses lie around the price of 50: 60 leaves 10, 50 is just enough and leaves 0, and 49 is
// one gem short and stays 49. The names become part of the test names, so they must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Purses, CollectionShopPurchaseTest,
                         ::testing::Values(PurchaseCase{"Enough", 60, {"CollectionPack2"}, 10, {}},
                                           PurchaseCase{"Exact", 50, {"CollectionPack2"}, 0, {}},
                                           PurchaseCase{"Short", 49, {}, 49, {"Gem"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene where no manager could open the pack sells nothing: the price stays in the purse.
TEST_F(CollectionShopTest, WithoutTheManagerNoPriceIsTaken) {
    Start();
    rewards->AddRewardValue("Gem", 60, false);
    Engine::Destroy(manager);
    Engine::Step(0.0);
    Buy(1);
    // 60 gems would cover the price of 50, so the refusal here comes from the absent manager and
    // not from a short purse.
    EXPECT_EQ(Gems(), 60);
    EXPECT_TRUE(around->opened.empty());
}

// The first half runs with no gems, since the currency's default is 0; the second half pays from
// the same popup for the other pack.
TEST_F(CollectionShopTest, TheInformationPopupShowsTheFixedCardsAndClosesOnARefusedPayment) {
    Start();
    Entry(1)->OnInfoClick();
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->_packetCardCount->text(), "x4");
    EXPECT_EQ(info->_packetName->term(), "Golden Card Pack");
    EXPECT_TRUE(info->_fixCardImages[0]->gameObject()->activeSelf());
    EXPECT_TRUE(info->_fixCardImages[1]->gameObject()->activeSelf());
    // The golden pack has two fixed cards, so the third image stays off.
    EXPECT_FALSE(info->_fixCardImages[2]->gameObject()->activeSelf());

    std::filesystem::create_directories(TestScreenshots::Folder("collection"));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("collection") / "pack_info.png"));

    // No gems against a price of 50: the press is refused, the popup closes and the shortage offer
    // is asked for Gem.
    info->_currencyBasedPurchaseButton->_button->Press();
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_TRUE(around->opened.empty());
    EXPECT_EQ(around->shortages, std::vector<std::string>{"Gem"});
    // The images are cleared on closing, so that the next pack shown does not inherit this one's
    // fixed cards.
    for (const auto& image : info->_fixCardImages) EXPECT_FALSE(image->gameObject()->activeSelf());

    // Paid from the popup: the pack opens and the popup closes.
    rewards->AddRewardValue("Gem", 50, false);
    Entry(0)->OnInfoClick();
    // The small pack has no fixed cards, so even the first image stays off.
    EXPECT_FALSE(info->_fixCardImages[0]->gameObject()->activeSelf());
    info->_currencyBasedPurchaseButton->_button->Press();
    EXPECT_EQ(around->opened, std::vector<std::string>{"CollectionPack1"});
    // 50 gems less the small pack's price of 20.
    EXPECT_EQ(Gems(), 30);
    EXPECT_FALSE(info->gameObject()->activeSelf());
    Engine::RenderSystem::Shutdown();
}

// The shipped prices name shipped packs, each priced in a currency the reward store counts.
TEST(CollectionShopShippedDataTest, TheShippedPricesNameShippedPacksInGems) {
    AllPackDataSO::RegisterType();
    CollectionPackPurchaseDataSO::RegisterType();
    const auto packs = Engine::DataAssets::Load<AllPackDataSO>(AllPackDataSO::kAddress);
    const auto prices = Engine::DataAssets::Load<CollectionPackPurchaseDataSO>(CollectionPackPurchaseDataSO::kAddress);
    ASSERT_TRUE(packs);
    ASSERT_TRUE(prices);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(prices->_collectionPackPurchaseDatas.empty());
    for (const CollectionPackPurchaseData& price : prices->_collectionPackPurchaseDatas) {
        EXPECT_NE(packs->GetPackDataSO(price.packId), nullptr) << price.packId;
        EXPECT_EQ(price.purchaseCost.rewardId.stringId, "Gem") << price.packId;
        EXPECT_GT(price.purchaseCost.quantity, 0) << price.packId;
    }
}

TEST_F(CollectionShopTest, ScreenshotOfTheShop) {
    Start();
    // 40 points against the wild card cost of 100 set by FillAlbums, so the picture shows a partly
    // filled bar.
    manager->PlayerData().wildCardPoints = 40;
    // The points were written straight into the player data, so the bar is refreshed by hand.
    bar->SetView();
    Engine::Step(0.1);
    const auto folder = TestScreenshots::Folder("collection");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "pack_shop.png"));
    Engine::RenderSystem::Shutdown();
}

}  // namespace
