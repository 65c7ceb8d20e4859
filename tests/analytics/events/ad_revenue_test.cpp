// Paid advert impressions: the per-impression event, the batches per format that survive in
// their save file, the early revenue milestones and the negative-revenue flag.

#include "analytics_scene.h"
#include "analytics/events/ad_impression_analytics_config.h"
#include "analytics/events/ad_revenue_analytics_data_manager.h"
#include "analytics/events/ads_analytics_handler.h"
#include "analytics/events/analytics_currency_range_finder.h"

using namespace Orvyn::Analytics;
using AnalyticsScene::AnalyticsSceneTest;
using AnalyticsScene::Json;
using Lines = std::vector<std::string>;

namespace {

// The handler under test and its batch configuration live in a fresh scene, while the batches
// themselves sit in static state of AdRevenueAnalyticsDataManager. That is why this fixture resets
// the manager on both sides of a test: the base fixture's own reset does not cover it.
class AdRevenueTest : public AnalyticsSceneTest {
protected:
    AdsAnalyticsHandler* ads = nullptr;
    AdImpressionAnalyticsConfig* config = nullptr;

    void SetUp() override {
        AnalyticsSceneTest::SetUp();
        AdRevenueAnalyticsDataManager::ResetState();
        Build([this](Engine::GameObject*) {
            ads = Add<AdsAnalyticsHandler>();
            config = Add<AdImpressionAnalyticsConfig>();
        });
        // The list order matters, because one impression can cross both milestones and the tokens
        // are then expected in this order.
        ads->_attributionAdRevenueDatas = {{"ar005x", 0.05f}, {"ar010x", 0.10f}};
    }
    void TearDown() override {
        // Runs before the base teardown, while the temporary data folder still exists.
        AdRevenueAnalyticsDataManager::ResetState();
        AnalyticsSceneTest::TearDown();
    }

    void Impression(const std::string& format, double value) {
        ads->LogEvent_AdRevenueMediation("MAX", "network", "unit", format, value, "USD");
    }
    // The key-value events whose name ends in "ad_impression", with their value.
    static Lines Revenue() {
        // The filter is a parameter called "value", not the event's name, so an event without one
        // adds no line. The number is written as JSON text, giving lines such as "ad_impression
        // 0.01".
        Lines out;
        for (const Json& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::KeyValue)) {
            const std::string name = line["name"];
            for (const Json& parameter : line["parameters"])
                if (parameter["name"] == "value") out.push_back(name + " " + parameter["value"].dump());
        }
        return out;
    }
    // Gives a null Json when nothing has been saved, which differs from a saved empty list.
    static Json SavedFile() {
        auto text = Orvyn::Persistence::GameDataStorage::LoadData(AdRevenueAnalyticsDataManager::DataId);
        return text ? Json::parse(*text) : Json();
    }
};

}  // namespace

TEST_F(AdRevenueTest, ImpressionsOfAConfiguredFormatGoOutAsOneBatchAndTheFileStartsAgain) {
    config->Init(R"([{"adType":"REWARDED","adCount":3}])");
    Impression("REWARDED", 0.01);
    Impression("REWARDED", 0.02);
    // Two of three impressions are in: the count is 2 and the value is 0.01 + 0.02. Nothing has
    // been sent for the batch yet, so the file is what would carry it over a restart.
    EXPECT_EQ(SavedFile(), Json::parse(R"([{"adType":"REWARDED","adCount":2,"value":0.03}])"));
    Impression("REWARDED", 0.03);

    const Lines revenue = Revenue();
    // Three impressions and one batch make four lines. The assertion stops the test here if there
    // are fewer, since the lines below index up to 3.
    ASSERT_EQ(revenue.size(), 4u);
    // The batch goes before the impression that completes it.
    EXPECT_EQ(revenue[0], "ad_impression 0.01");
    // rfind with position 0 is a prefix test, so extra trailing digits in the sum 0.01 + 0.02 +
    // 0.03 do not fail it.
    EXPECT_EQ(revenue[2].rfind("REWARDEDad_impression 0.06", 0), 0u) << revenue[2];
    EXPECT_EQ(revenue[3], "ad_impression 0.03");
    EXPECT_EQ(SavedFile(), Json::parse(R"([{"adType":"REWARDED","adCount":0,"value":0.0}])"));

    // The per-impression event carries all six parameters, typed, in their order.
    const Json first = Platform::AnalyticsLog::Read(Platform::AnalyticsStream::KeyValue).front();
    Lines keys;
    for (const Json& parameter : first["parameters"]) keys.push_back(parameter["name"].get<std::string>() + ":" + parameter["type"].get<std::string>());
    EXPECT_EQ(keys, (Lines{"ad_platform:string", "ad_source:string", "ad_unit_name:string", "ad_format:string",
                           "value:double", "currency:string"}));
}

TEST_F(AdRevenueTest, AFormatWithoutABatchSizeSendsItsBatchOnEveryImpression) {
    // No Init call has given BANNER a size, so a single impression already fills the batch. The
    // second batch carries 0.006 and not 0.010, which shows that the first one was emptied after
    // sending.
    Impression("BANNER", 0.004);
    Impression("BANNER", 0.006);
    EXPECT_EQ(Revenue(), (Lines{"BANNERad_impression 0.004", "ad_impression 0.004", "BANNERad_impression 0.006",
                                "ad_impression 0.006"}));
}

TEST_F(AdRevenueTest, MilestonesCrossedByOneImpressionGoInListOrderAndOnlyOnce) {
    // Starting at 0.04, an impression of 0.07 lifts the total to 0.11 and passes 0.05 and 0.10 at
    // once. The second one reaches about 0.18 and must add no token.
    version->total = 0.04f;
    Impression("INTER", 0.07);
    EXPECT_EQ(bridge->tokens, (Lines{"ar005x", "ar010x"}));
    EXPECT_NEAR(version->total, 0.11f, 1e-6);
    Impression("INTER", 0.07);
    EXPECT_EQ(bridge->tokens.size(), 2u);
}

TEST_F(AdRevenueTest, AfterTheThirdCalendarDayNothingCountsTowardsTheMilestones) {
    // Build starts the scene on day 1. The value of 0.2 would cross both milestones on an earlier
    // day, so the empty token list is due to the day alone.
    time->CalendarDayCount = 4;
    Impression("INTER", 0.2);
    EXPECT_FLOAT_EQ(version->total, 0.0f);
    EXPECT_TRUE(bridge->tokens.empty());
    EXPECT_EQ(Revenue().size(), 2u);  // the impression and its batch still go
}

TEST_F(AdRevenueTest, ANegativeRevenueIsBatchedAndFlaggedButNeverLowersTheLifetimeTotal) {
    // A non-zero start makes a subtraction visible: had the -0.01 been added, the total would read
    // 0.01.
    version->total = 0.02f;
    Impression("INTER", -0.01);
    EXPECT_FLOAT_EQ(version->total, 0.02f);
    EXPECT_EQ(Revenue(), (Lines{"INTERad_impression -0.01", "ad_impression -0.01"}));
    EXPECT_EQ(Sent().back(), "design ad_impression_minus");
}

TEST_F(AdRevenueTest, AnOlderInstallsPreferencesMoveToTheFileOnceItHoldsThem) {
    // Makes the next GetData load from storage again instead of using what is in memory.
    AdRevenueAnalyticsDataManager::ResetState();
    Engine::PlayerPrefs::SetString(AdRevenueAnalyticsDataManager::LegacyPrefsKey, R"([{"adType":"REWARDED","adCount":1,"value":0.5}])");
    // This read does the move as well: it takes the old preference, writes the file and then drops
    // the key, as the next two checks show.
    ASSERT_EQ(AdRevenueAnalyticsDataManager::GetData().size(), 1u);
    EXPECT_EQ(SavedFile(), Json::parse(R"([{"adType":"REWARDED","adCount":1,"value":0.5}])"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdRevenueAnalyticsDataManager::LegacyPrefsKey));
}

TEST_F(AdRevenueTest, AnUnreadableSaveFileStartsEmptyWithAnErrorLine) {
    AdRevenueAnalyticsDataManager::ResetState();
    // Asserted because a failed write would also lead to an empty list, but for another reason.
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(AdRevenueAnalyticsDataManager::DataId, std::string("{oops")));
    // Has to exist before GetData is called, as the error line is logged during that call.
    Engine::LogCapture log;
    EXPECT_TRUE(AdRevenueAnalyticsDataManager::GetData().empty());
    EXPECT_TRUE(log.Contains("Failed to deserialize AdRevenueAnalytics data", Engine::LogLevel::Error));
}

TEST_F(AdRevenueTest, AnUnreadableBatchConfigurationKeepsTheRowsItHad) {
    config->Init(R"([{"adType":"REWARDED","adCount":3}])");
    // The failed parse must leave the rows from the first call in place. A format without a row
    // reads as 0.
    config->Init("not json");
    EXPECT_EQ(config->GetAdCount("REWARDED"), 3);
    EXPECT_EQ(config->GetAdCount("BANNER"), 0);
}

TEST_F(AdRevenueTest, RewardedAdvertsOfTheLevelAreTheDesignValueAndTheServiceGetsItsAdEvents) {
    // The count comes from the scene's counters, not from the call. The level becomes part of the
    // design id and the count its value, hence "7=2.0".
    counters->rewardedAds = 2;
    ads->RewardAd_Impression_Per_Level(7);
    EXPECT_EQ(Sent(), (Lines{"design RewardAd_Impression_Per_Level:7=2.0"}));

    ads->AdEvent(Platform::AdAction::Show, Platform::AdType::RewardedVideo, "");
    // Read as raw JSON because the check needs the type and placement fields. The empty placement
    // passed above is written as the text "NULL".
    const Json event = Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design).back();
    EXPECT_EQ(event["type"], "ad");
    EXPECT_EQ(event["placement"], "NULL");
}

// The bucket labels of the currency ranges.
TEST(AnalyticsCurrencyRangeTest, AnAmountFallsInTheBucketOfTheBoundBelowIt) {
    AnalyticsCurrencyRangeDataSO range;
    // Each number is the lower bound of a bucket and also its label: 9 gives "0", 10 and 49 give
    // "10". The last bound only closes the bucket before it, so 50 already gets the out-of-range
    // text, as does -1 below the first bound.
    range.CurrencyRangeMinValue = {0, 10, 50};
    range.outOfRangeString = "50+";
    const std::vector<std::pair<int, std::string>> cases = {{0, "0"}, {9, "0"}, {10, "10"}, {49, "10"}, {50, "50+"}, {-1, "50+"}};
    for (const auto& [amount, label] : cases) EXPECT_EQ(range.GetRangeOfCurrency(amount), label) << amount;

    // A single bound has no second one to close a bucket, so even the bound itself is out of
    // range.
    range.CurrencyRangeMinValue = {5};
    EXPECT_EQ(range.GetRangeOfCurrency(5), "50+");
}
