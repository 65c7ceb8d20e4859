#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/shop/i_shop_variant.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "platform/store/store_catalogue.h"
#include "purchases/purchase_data/currency_purchase_data_so.h"
#include "purchases/purchase_data/free_purchase_data_so.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "purchases/purchase_data/purchase_data_assets.h"
#include "purchases/purchase_data/purchase_data_ref.h"
#include "support/engine_fixture.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Orvyn::CommonPurchaseSystem::CurrencyPurchaseDataSO;
using Orvyn::CommonPurchaseSystem::FreePurchaseDataSO;
using Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO;
using Orvyn::CommonPurchaseSystem::PurchaseDataAssets;
using Orvyn::CommonPurchaseSystem::PurchaseDataRef;
using Orvyn::CommonPurchaseSystem::PurchaseType;

namespace {

class FixedShopVariant : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IShopVariant {
public:
    std::string type = "CONTROL";
    std::string ShopConfigType() const override { return type; }
};

class PurchaseDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::DataAssets::Clear();
    }
    void TearDown() override {
        Engine::DataAssets::Clear();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        EngineTest::TearDown();
    }
    FixedShopVariant* BuildLibrary() {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        auto* variant = Engine::GameObject::Create("ShopConfig")->AddComponent<FixedShopVariant>();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
        return variant;
    }
    static void Fill(IAPPurchaseDataSO& data) {
        data._packIdAndroid = "gems";
        data._packIdAndroidAB1 = "gems.ab1";
        data._packIdAndroidAB3 = "gems.ab3";
        data.iosPackId = "ios.gems";
        data.defaultPriceAndroid = "$0.99";
        data.defaultPriceAndroidAB1 = "$1.09";
        data.defaultPriceAndroidAB3 = "";
    }
};

}  // namespace

// The product id in effect follows the shop variant (an empty variant id is the empty text);
// without a shop configuration the control id, with the error line.
TEST_F(PurchaseDataTest, ThePackIdFollowsTheShopVariant) {
    IAPPurchaseDataSO data;
    Fill(data);
    {
        LogCapture log;
        EXPECT_EQ(data.PackId(), "gems");
        EXPECT_TRUE(log.Contains(" <color=red>Error in GetPackId: ", LogLevel::Error));
    }
    FixedShopVariant* variant = BuildLibrary();
    const std::pair<const char*, const char*> cases[] = {
        {"CONTROL", "gems"}, {"AB1", "gems.ab1"}, {"AB2", ""}, {"AB3", "gems.ab3"}, {"AB7", "gems"}};
    for (const auto& [type, id] : cases) {
        variant->type = type;
        LogCapture log;
        EXPECT_EQ(data.PackId(), id) << type;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    EXPECT_EQ(data.PurchaseType(), PurchaseType::IAP);
    EXPECT_TRUE(data.OwnsProductId("gems.ab3"));
    EXPECT_FALSE(data.OwnsProductId("ios.gems")) << "not on this player";
    EXPECT_FALSE(data.OwnsProductId(""));
}

// A default price belongs to one of the four variant ids (an empty one counts as found); the
// iPhone id and others have none.
TEST_F(PurchaseDataTest, ADefaultPriceIsFoundOnlyForTheVariantIds) {
    IAPPurchaseDataSO data;
    Fill(data);
    struct Case {
        const char* id;
        bool found;
        const char* price;
    };
    const Case cases[] = {{"gems", true, "$0.99"},
                          {"gems.ab1", true, "$1.09"},
                          {"gems.ab3", true, ""},
                          {"ios.gems", false, ""},
                          {"other", false, ""}};
    for (const Case& c : cases) {
        std::string price = "left over";
        EXPECT_EQ(data.TryToGetDefaultPrice(c.id, price), c.found) << c.id;
        EXPECT_EQ(price, c.price) << c.id;
    }
}

// CopyFrom takes the ids and the type of an asset of its own class (the prices and the view name
// stay) and ignores any other class; the currency asset copies its price as a new reward value.
TEST_F(PurchaseDataTest, CopyFromTakesOnlyItsOwnClassesValues) {
    IAPPurchaseDataSO source;
    Fill(source);
    source.productType = Platform::ProductType::NonConsumable;
    source.nsecEventLocationName = "Shop";
    IAPPurchaseDataSO target;
    target.defaultPriceAndroid = "$5";
    target.nsecEventLocationName = "Offer";
    target.CopyFrom(source);
    EXPECT_EQ(target._packIdAndroid, "gems");
    EXPECT_EQ(target._packIdAndroidAB1, "gems.ab1");
    EXPECT_EQ(target.iosPackId, "ios.gems");
    EXPECT_EQ(target.productType, Platform::ProductType::NonConsumable);
    EXPECT_EQ(target.defaultPriceAndroid, "$5");
    EXPECT_EQ(target.nsecEventLocationName, "Offer");
    target.CopyFrom(FreePurchaseDataSO());
    EXPECT_EQ(target._packIdAndroid, "gems");

    CurrencyPurchaseDataSO price;
    price.currencyData = Orvyn::Foundation::RewardData("Gem", 30, 60);
    CurrencyPurchaseDataSO copy;
    copy.CopyFrom(price);
    EXPECT_EQ(copy.currencyData.rewardId.stringId, "Gem");
    EXPECT_EQ(copy.currencyData.quantity, 30);
    copy.CopyFrom(source);
    EXPECT_EQ(copy.currencyData.quantity, 30);
}

// Every store product the store sells has its asset with the store's price as the default, and
// an older asset file that named the product "PackId" reads it into the control id.
TEST_F(PurchaseDataTest, TheShippedAssetsLoadWithTheCataloguesPricesAndOlderFilesStillRead) {
    PurchaseDataAssets::Register();
    const Platform::StoreCatalogue catalogue =
        Platform::StoreCatalogue::Load(Engine::Assets::Root() / Platform::StoreCatalogue::kDefaultFile);
    const auto shipped = Engine::DataAssets::LoadAll<IAPPurchaseDataSO>(PurchaseDataAssets::kStoreProductsFolder);
    ASSERT_EQ(shipped.size(), catalogue.Products().size());
    for (const auto& asset : shipped) {
        const Platform::Product* product = catalogue.Find(asset->PackIdAndroid());
        ASSERT_NE(product, nullptr) << asset->address();
        EXPECT_EQ(asset->defaultPriceAndroid, product->metadata.localizedPriceString) << asset->address();
        EXPECT_EQ(asset->productType, product->definition.type) << asset->address();
        EXPECT_FALSE(asset->nsecEventLocationName.empty()) << asset->address();
        // A player of any shop variant the shipped configuration draws buys a product the store
        // sells, shown at its price until the store's own arrives.
        const std::pair<const std::string*, const std::string*> variants[] = {
            {&asset->_packIdAndroidAB1, &asset->defaultPriceAndroidAB1},
            {&asset->_packIdAndroidAB2, &asset->defaultPriceAndroidAB2},
            {&asset->_packIdAndroidAB3, &asset->defaultPriceAndroidAB3}};
        for (const auto& [id, price] : variants) {
            const Platform::Product* sold = catalogue.Find(*id);
            ASSERT_NE(sold, nullptr) << asset->address() << " variant id \"" << *id << "\"";
            EXPECT_EQ(*price, sold->metadata.localizedPriceString) << asset->address();
        }
    }

    const std::string older =
        R"({"$type": "IAPPurchaseDataSO", "PackId": "mz_old_pack", "defaultPriceAndroid": "$0.49"})";
    std::unique_ptr<Engine::DataAsset> built =
        Engine::detail::BuildDataAsset(older, "purchases/older", "older.json", nullptr);
    auto* read = dynamic_cast<IAPPurchaseDataSO*>(built.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PackIdAndroid(), "mz_old_pack");
    std::string price;
    EXPECT_TRUE(read->TryToGetDefaultPrice("mz_old_pack", price));
    EXPECT_EQ(price, "$0.49");
}

// A record names its purchase data by address or in place: tagged, or in the older deal records'
// form whose kind is what it names. Each form reads to the asset it means, an in-place asset writes
// back to the same, and a value that reads to nothing leaves an empty reference with a line.
TEST_F(PurchaseDataTest, APurchaseDataReferenceReadsEveryFormToTheAssetItMeans) {
    PurchaseDataAssets::Register();
    struct Case {
        const char* json;
        PurchaseType type;
        const char* what;  // the currency and price, or the product id
        bool logged;
    };
    const Case cases[] = {
        {R"("purchases/currency/coin_300")", PurchaseType::Currency, "Coin 300", false},
        {R"({"PackId": "", "currencyData": {"rewardId": "Coin", "quantity": 300, "duration": 0}})",
         PurchaseType::Currency, "Coin 300", false},
        {R"("purchases/iap/mz.offer.energy")", PurchaseType::IAP, "mz.offer.energy", false},
        {R"({"PackId": "mz.offer.energy", "currencyData": {"rewardId": "", "quantity": 0}})", PurchaseType::IAP,
         "mz.offer.energy", false},
        {R"({"$type": "ADPurchaseDataSO"})", PurchaseType::Ad, "", false},
        {R"({"$type": "CurrencyPurchaseDataSO", "currencyData": {"rewardId": "Gem", "quantity": 20}})",
         PurchaseType::Currency, "Gem 20", false},
        // What older free and advert deals held: neither a product nor a price.
        {R"({"PackId": "", "currencyData": {"rewardId": "", "quantity": 0}})", PurchaseType::None, "", false},
        {R"({"$type": "NoSuchPurchase"})", PurchaseType::None, "", true},
        {R"({"PackId": 7, "currencyData": {"rewardId": "Coin", "quantity": "many"}})", PurchaseType::None, "", true},
        {R"("purchases/currency/no_such_price")", PurchaseType::None, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        const auto read = Engine::FullJson::FromJson<PurchaseDataRef>(c.json);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Type(), c.type);
        std::string what;
        if (const auto* price = read->As<CurrencyPurchaseDataSO>())
            what = price->currencyData.rewardId.stringId + " " + std::to_string(price->currencyData.quantity);
        if (const auto* product = read->As<IAPPurchaseDataSO>()) what = product->PackIdAndroid();
        EXPECT_EQ(what, c.what);
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error) > 0, c.logged);

        const auto again = Engine::FullJson::FromValue<PurchaseDataRef>(Engine::FullJson::ToValue(*read));
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Type(), c.type) << "written back as " << Engine::FullJson::ToJson(*read);
        EXPECT_EQ(again->Address(), read->Address());
    }
    LogCapture log;
    EXPECT_FALSE(Engine::FullJson::FromJson<PurchaseDataRef>("[1]").has_value()) << "a list is no purchase data";
}
