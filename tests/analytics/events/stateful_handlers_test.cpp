// The handlers that keep a little state (hot plate revives and days, once-per-install
// markers), the business event of a purchase and the analytics' remote switches.

#include <gtest/gtest.h>

#include <set>

#include "analytics_scene.h"
#include "analytics/events/analytics_service_configs.h"
#include "analytics/events/hot_plate_analytics_handler.h"
#include "analytics/events/iap_analytics_handler.h"
#include "analytics/events/weekly_event_analytics_handlers.h"
#include "devtools/development/i_remote_config_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/time/clock.h"
#include "platform/store/store_catalogue.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "purchases/purchase_data/purchase_data_assets.h"

using namespace Orvyn::Analytics;
using AnalyticsScene::AnalyticsSceneTest;
using AnalyticsScene::Json;
using Lines = std::vector<std::string>;

namespace {

// The daily tests count calendar days from this moment, and 10:00 UTC leaves room on both sides of
// midnight.
const Engine::DateTime kMonday = Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc);

// This component implements the remote config interface and only notes what it is told. Keeping
// every value instead of the last one lets a test see how many calls arrived.
struct SwitchHolder : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::DevTools::IRemoteConfigManager {
    std::vector<bool> set;
    void SetAnalyticsRemoteConfigEnabled(bool enable) override { set.push_back(enable); }
};

// The handlers under test share one scene. Tests call their event methods directly and then check
// the sent events, the business lines of the design stream or the record in the preferences. The
// clock moves only when a test moves it, so once-a-day rules can be checked exactly.
class StatefulHandlersTest : public AnalyticsSceneTest {
protected:
    HotPlateAnalyticsHandler* hotPlate = nullptr;
    TreasureHuntAnalyticsHandler* treasure = nullptr;
    DogRescueAnalyticsHandler* dog = nullptr;
    IAPAnalyticsHandler* iap = nullptr;
    SwitchHolder* switches = nullptr;

    void SetUp() override {
        AnalyticsSceneTest::SetUp();
        SetClock(kMonday);
        Build([this](Engine::GameObject*) {
            hotPlate = Add<HotPlateAnalyticsHandler>();
            treasure = Add<TreasureHuntAnalyticsHandler>();
            dog = Add<DogRescueAnalyticsHandler>();
            iap = Add<IAPAnalyticsHandler>();
            switches = Add<SwitchHolder>();
            // No pointer is kept for the two remote config components; the last test fetches them
            // from the handlers object.
            Add<AttributionRemoteConfig>();
            Add<AnalyticsServiceRemoteConfig>();
        });
    }
    // The days count from kMonday and not from the current clock, so calling NextDay(1) twice
    // still gives the same Tuesday.
    void NextDay(int days) {
        SetClock(kMonday + Engine::TimeSpan::FromDays(days));
    }
    // Business events share the design stream with other kinds of line, so they are picked out by
    // type. The stream keeps growing until it is cleared.
    static std::vector<Json> Business() {
        std::vector<Json> out;
        for (Json& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design))
            if (line["type"] == "business") out.push_back(line);
        return out;
    }
};

}  // namespace

// The flags say whether an advert revive and a gem revive were used. The first win makes the
// counts 0 and 1; round 1 resets both before adding its own advert revive, giving 1 and 0; the
// last win adds a gem revive, giving 1 and 1.
TEST_F(StatefulHandlersTest, HotPlateRevivesCountFromTheFirstRoundOfARun) {
    hotPlate->RidozuZararuv_RoundWin(2, false, true);
    hotPlate->RidozuZararuv_RoundWin(1, true, false);
    hotPlate->RidozuZararuv_RoundWin(2, false, true);
    EXPECT_EQ(Sent(), (Lines{"kv RidozuZararuv_RoundWin(RoundNo=2,AdReviveCount=0,GemReviveCount=1)",
                             "kv RidozuZararuv_RoundWin(RoundNo=1,AdReviveCount=1,GemReviveCount=0)",
                             "kv RidozuZararuv_RoundWin(RoundNo=2,AdReviveCount=1,GemReviveCount=1)"}));
    // The record is in the preferences after every change.
    const Json saved = Json::parse(Engine::PlayerPrefs::GetString(HotPlateAnalyticsHandler::kPrefsKey));
    // Two wins used a gem revive, but the reset at round 1 dropped the first, so the saved count
    // is 1.
    EXPECT_EQ(saved["GemReviveCount"], 1);
}

// The second call of each pair falls on the same day and sends nothing.
TEST_F(StatefulHandlersTest, HotPlateDailyEventsGoOncePerCalendarDay) {
    hotPlate->RidozuZararuv_RetainDays();
    hotPlate->RidozuZararuv_RetainDays();
    hotPlate->RidozuZararuv_Eligible();
    hotPlate->RidozuZararuv_Eligible();
    EXPECT_EQ(Sent(), (Lines{"kv RidozuZararuv_RetainDays(DayCount=1)", "kv RidozuZararuv_Eligible()"}));

    // The first day's events are cleared so that the next list holds only what the second day
    // sends.
    ClearSent();
    NextDay(1);
    hotPlate->RidozuZararuv_RetainDays();
    hotPlate->RidozuZararuv_Eligible();
    // ClaimExit takes only the round; its DayCount of 2 comes from the days that RetainDays has
    // counted.
    hotPlate->RidozuZararuv_ClaimExit(3);
    EXPECT_EQ(Sent(), (Lines{"kv RidozuZararuv_RetainDays(DayCount=2)", "kv RidozuZararuv_Eligible()",
                             "kv RidozuZararuv_ClaimExit(DayCount=2,RoundNo=3)"}));
}

TEST_F(StatefulHandlersTest, EligibilityMarkersAreSetOncePerInstall) {
    treasure->TreasureHunt_Eligible();
    treasure->TreasureHunt_Eligible();
    dog->DogRescue_Eligible();
    dog->DogRescue_Eligible();
    // Both handlers set their marker, but only the treasure hunt's first call shows up among the
    // sent events.
    EXPECT_EQ(Sent(), (Lines{"kv TreasureHunt_Eligible()"}));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(TreasureHuntAnalyticsHandler::kEligibleKey), "Done");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(DogRescueAnalyticsHandler::kEligibleKey), "Done");
}

TEST_F(StatefulHandlersTest, APurchaseSendsItsBusinessEventWithThePriceInCentsTruncated) {
    // Two rows share one product id on purpose, to fix which of them is used.
    iap->businessEventMappings = {{"pack_1", "first", "Pack", "Gems_S", "Card_A"}, {"pack_1", "second", "X", "Y", "Z"}};
    struct Price {
        double local;
        int cents;
    };
    // The fraction of a cent is cut off, not rounded: 0.999 gives 99.9 and so 99 where rounding
    // would give 100, and 0.29 times 100 is just under 29 in a double and so gives 28. A price of
    // 0 still sends its event.
    for (const Price& price : {Price{4.99, 499}, Price{0.999, 99}, Price{0.29, 28}, Price{0, 0}}) {
        // Without this clear the lines of earlier prices would pile up and the count of one would
        // fail from the second price on.
        Platform::AnalyticsLog::Clear(Platform::AnalyticsStream::Design);
        iap->IAPBusinessEvent({"pack_1", price.local, "EUR"});
        const std::vector<Json> sent = Business();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["amount"], price.cents) << price.local;
        EXPECT_EQ(sent[0]["itemType"], "Pack");  // the first mapping row wins
        EXPECT_EQ(sent[0]["cartType"], "Card_A");
        EXPECT_EQ(sent[0]["currency"], "EUR");
        EXPECT_FALSE(sent[0].contains("receipt")) << "a receipt is for the services that verify it";
    }
}

TEST_F(StatefulHandlersTest, AnUnmappedProductSendsNoBusinessEvent) {
    Engine::LogCapture log;
    iap->IAPBusinessEvent({"unknown", 1.99, "USD"});
    EXPECT_TRUE(Business().empty());
    // The error has to name the product id, so that the log tells which row is needed.
    EXPECT_TRUE(log.Contains("unknown", Engine::LogLevel::Error));
    // The same purchase goes through once its row exists, even with an empty name. The count of 1
    // also confirms that the first call sent nothing.
    iap->businessEventMappings = {{"unknown", "", "Pack", "Id", "Card"}};
    iap->IAPBusinessEvent({"unknown", 1.99, "USD"});
    EXPECT_EQ(Business().size(), 1u);
}

// Every product the shipped game sells (the store's catalogue, and every shop variant's id of
// the store product assets) has its row, with the three values the business event passes on.
TEST_F(StatefulHandlersTest, TheShippedMappingsGiveEveryProductOfTheGameItsRow) {
    // Both kinds of data asset are registered before anything is loaded, as the loads below go by
    // the registered types.
    Engine::DataAssets::Register<BusinessEventMappingDataSO>();
    Orvyn::CommonPurchaseSystem::PurchaseDataAssets::Register();
    // The capture opens before the load so that a complaint about the mappings is caught.
    Engine::LogCapture log;
    iap->LoadShippedMappings();
    EXPECT_FALSE(log.Contains("business event mapping"));
    // A set, because the same id can stand in the catalogue and in a product asset, and one check
    // for each id is enough.
    std::set<std::string> ids;
    const Platform::StoreCatalogue catalogue =
        Platform::StoreCatalogue::Load(Engine::Assets::Root() / Platform::StoreCatalogue::kDefaultFile);
    for (const Platform::Product& product : catalogue.Products()) ids.insert(product.definition.id);
    const auto assets = Engine::DataAssets::LoadAll<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO>(
        Orvyn::CommonPurchaseSystem::PurchaseDataAssets::kStoreProductsFolder);
    for (const auto& asset : assets)
        for (const std::string& id : {asset->PackIdAndroid(), asset->PackIdAndroidAB1(), asset->PackIdAndroidAB2(),
                                      asset->PackIdAndroidAB3(), asset->iosPackId})
            if (!id.empty()) ids.insert(id);
    // These floors keep the test from passing on nothing: with no ids found the loop below would
    // have no rounds and report success.
    ASSERT_GE(assets.size(), 16u);
    ASSERT_GE(ids.size(), 16u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const BusinessEventMapping* mapping = iap->GetBusinessEventMapping(id);
        // ASSERT and not EXPECT, because the lines after it read through the pointer.
        ASSERT_NE(mapping, nullptr);
        EXPECT_FALSE(mapping->itemType.empty());
        EXPECT_FALSE(mapping->itemId.empty());
        EXPECT_FALSE(mapping->cardType.empty());
    }
}

// A missing or unreadable asset leaves no rows and says so; a row without a product id is
// left out and the others stay.
TEST_F(StatefulHandlersTest, ABadMappingAssetLeavesNoRowsAndSaysWhy) {
    // Until this object goes out of scope, assets come from its own folder, so the bad files never
    // touch the shipped ones. It has to be in place before the files are written and loaded.
    Engine::ScopedAssetsRoot root;
    Engine::DataAssets::Register<BusinessEventMappingDataSO>();
    ASSERT_TRUE(root.WriteFile("data/analytics/broken.json", "{\"businessEventMappings\": [{\"IapId\": "));
    ASSERT_TRUE(root.WriteFile("data/analytics/wrong.json", "{\"businessEventMappings\": {\"IapId\": \"a\"}}"));
    // Three kinds of failure: a file that was never written, one that breaks off in the middle,
    // and one that is valid JSON but has an object where the list of rows belongs.
    for (const char* address : {"analytics/none", "analytics/broken", "analytics/wrong"}) {
        SCOPED_TRACE(address);
        // A row is planted before each load, so an empty list afterwards proves that a failed load
        // also removes the rows from before.
        iap->businessEventMappings = {{"left", "", "Pack", "Id", "Card"}};
        Engine::LogCapture log;
        iap->LoadShippedMappings(address);
        EXPECT_TRUE(iap->businessEventMappings.empty());
        EXPECT_TRUE(log.Contains("no business event mappings", Engine::LogLevel::Error));
    }
    ASSERT_TRUE(root.WriteFile("data/analytics/partial.json",
                               R"({"businessEventMappings": [{"name": "no id", "itemType": "Gems"},
                                   {"IapId": "pack_1", "itemType": "Gems", "itemId": "gems_1", "cardType": "Shop"}]})"));
    Engine::LogCapture log;
    iap->LoadShippedMappings("analytics/partial");
    // Only pack_1 stays. The row without IapId is dropped with a warning that carries its name,
    // "no id", and does not spoil the row after it.
    ASSERT_EQ(iap->businessEventMappings.size(), 1u);
    EXPECT_EQ(iap->businessEventMappings[0].itemId, "gems_1");
    EXPECT_TRUE(log.Contains("no id", Engine::LogLevel::Warning));
}

// Each component gets one good text and then a bad one, so the checks cover both that the value
// arrived and that it survived.
TEST_F(StatefulHandlersTest, TheRemoteSwitchesReachTheirOwnersAndABadValueChangesNothing) {
    auto* service = handlers->GetComponent<AnalyticsServiceRemoteConfig>();
    service->Init(R"({"isEnable":true})");
    service->Init("{broken");
    // A single entry shows that the broken text never reached the switch holder, not even as
    // false.
    EXPECT_EQ(switches->set, (std::vector<bool>{true}));

    auto* config = handlers->GetComponent<AttributionRemoteConfig>();
    config->Init(R"({"iss2sOn":true,"s2sURL":"https://s2s.example/track"})");
    // An empty array is valid JSON but not an object, and the values set by the call before it
    // have to remain.
    config->Init("[]");
    EXPECT_TRUE(attributionAdapter->remoteConfigData.iss2sOn);
    EXPECT_EQ(attributionAdapter->remoteConfigData.s2sURL, "https://s2s.example/track");
}
