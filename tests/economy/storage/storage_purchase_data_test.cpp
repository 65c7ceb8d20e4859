/*
 * Loads the storage purchase asset by its address and checks that its slot packs and pack offer
 * lead to products with the expected ids, price and slot count. It then parses one slot pack
 * straight from JSON text, without the asset store, to cover the older in-place form and a
 * malformed one.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/storage/storage_purchase_data_so.h"
#include "engine/assets/data_assets.h"
#include "engine/json/json_full_profile.h"
#include "support/engine_fixture.h"

using Orvyn::CoreGame::StorageSystem::StorageIAPSlotPurchaseDataSO;
using Orvyn::CoreGame::StorageSystem::StoragePurchaseDataSO;

// Each test starts from cleared data assets with the storage type registered again, so nothing
// loaded by an earlier test carries over.
class StoragePurchaseDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::DataAssets::Clear();
        StoragePurchaseDataSO::Register();
    }
    void TearDown() override {
        // Runs before the base teardown, mirroring SetUp, so the assets are cleared while the base
        // fixture is still up.
        Engine::DataAssets::Clear();
        EngineTest::TearDown();
    }
};

// The storage's asset names the assets of its store products; the older form, which wrote each
// product in place with its "PackId", still reads, into the product's control id.
TEST_F(StoragePurchaseDataTest, ThePacksNameTheirProductsAndTheOlderFormStillReads) {
    auto storage = Engine::DataAssets::Load<StoragePurchaseDataSO>(StoragePurchaseDataSO::kAddress);
    ASSERT_TRUE(storage);
    // A fatal check, because the lines below index entries 0 and 1.
    ASSERT_EQ(storage->storageIAPSlotPurchaseDataSOs.size(), 2u);
    EXPECT_EQ(storage->storageIAPSlotPurchaseDataSOs[0].iAPPurchaseDataSO.get()->PackIdAndroid(), "mz_storage_slots_5");
    EXPECT_EQ(storage->storageIAPSlotPurchaseDataSOs[1].iAPPurchaseDataSO.get()->PackIdAndroid(),
              "mz_storage_slots_10");
    EXPECT_EQ(storage->storagePackIAPOfferSO.iAPPurchaseDataSO.get()->PackIdAndroid(), "mz_storage_pack");
    EXPECT_EQ(storage->storagePackIAPOfferSO.iAPPurchaseDataSO.get()->defaultPriceAndroid, "$3.99");
    EXPECT_EQ(storage->storageIAPSlotPurchaseDataSOs[1].noOfSlot, 10);

    const auto older = Engine::FullJson::FromJson<StorageIAPSlotPurchaseDataSO>(
        R"({"iAPPurchaseDataSO": {"PackId": "mz_storage_slots_5"}, "noOfSlot": 5})");
    ASSERT_TRUE(older);
    ASSERT_NE(older->iAPPurchaseDataSO.get(), nullptr);
    EXPECT_EQ(older->iAPPurchaseDataSO.get()->PackIdAndroid(), "mz_storage_slots_5");
    EXPECT_EQ(older->noOfSlot, 5);
    // A bare number in the product's place fails the whole read, giving no result instead of a
    // pack without a product.
    EXPECT_FALSE(Engine::FullJson::FromJson<StorageIAPSlotPurchaseDataSO>(R"({"iAPPurchaseDataSO": 5})"));
}
