/*
 * Follows reports of purchases, levels, power-ups and attribution events from the game's entry
 * points to the two places they end in. One is the tracking bridge, whose live trackers add up
 * revenue and close with the level; the other is the SDK, whose received calls the tests read as
 * text. The log is checked as well, both for expected errors and for data that must not appear in
 * it.
 */
#include <gtest/gtest.h>

#include "services/sdk_bridge/adapter/ads_controller.h"
#include "services/sdk_bridge/clients/client_fixture.h"
#include "services/sdk_bridge/reports/iap_native.h"
#include "services/sdk_bridge/reports/level_native.h"
#include "services/sdk_bridge/reports/ts_sdk_attribution.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/ts_sdk_constants.h"

namespace {

using namespace Orvyn::TessaraSdk;
using Engine::LogLevel;

class ReportsTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        Start();
    }
    Track::TrackingBridge& Bridge() { return Track::TrackingBridge::Instance(); }
};

TEST_F(ReportsTest, APurchaseWithADecimalCommaIsReportedAsItsNumberToTheTrackersAndTheSdk) {
    // The puzzle tracker is live only during a level, so the level has to start before the
    // purchase can count there.
    Bridge().OnLevelStart(2);
    // The comma is read as the decimal point: "4,99" becomes 4.99, and "₹ 399,00" loses its sign
    // and becomes 399. All three live trackers take the first price, not the local one.
    IapController::GetInstance().SendPurchaseInfo("4,99", "USD", "gems_1", "play", "GPA.1234-5678", "₹ 399,00", "INR");
    EXPECT_DOUBLE_EQ(Bridge().LivePuzzleTracker()->_iapRevenue, 4.99);
    EXPECT_DOUBLE_EQ(Bridge().LiveSessionNSecTracker()->_iapRevenue, 4.99);
    EXPECT_DOUBLE_EQ(Bridge().LiveSessionTracker()->_iapRevenue, 4.99);
    EXPECT_EQ(CallsOf("IapBridge."), std::vector<std::string>{"IapBridge.submitIapForVerification(4.99, USD, gems_1, "
                                                              "play, GPA.1234-5678, 399, INR)"});
}

TEST_F(ReportsTest, ThePurchaseLogLineIsNoErrorAndCarriesNeitherTheTokenNorTheOrderId) {
    // The price carries a currency sign, which the parser must accept without an error line. The
    // log keeps the price as it was given.
    IapController::GetInstance().SendPurchaseInfo("$1.99", "USD", "gems_1", "token-9f3a", "GPA.1234-5678", "1.99",
                                                  "USD");
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
    EXPECT_TRUE(log->Contains("SendPurchaseInfo DollarValue $1.99 Currency USD ProductId gems_1", LogLevel::Info));
    // Looks through the entries of every level, so the token and the order id may not turn up in
    // another line either.
    for (const auto& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find("GPA.1234-5678"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("token-9f3a"), std::string::npos) << entry.message;
    }
}

TEST_F(ReportsTest, APriceThatIsNoNumberCountsZeroAndIsStillSubmitted) {
    // With both a comma and a point the text is not taken as a number. The price becomes 0 and an
    // error is logged, but the purchase still goes to the SDK, so it is not lost for verification.
    IapNative::Instance().SendPurchaseInfoVerified("1,234.56", "USD", "p", "s", "o", "", "USD");
    EXPECT_TRUE(log->Contains("ParseGameSuppliedCurrencyToDouble: dollarValue value '1,234.56' could not parse", LogLevel::Error));
    EXPECT_EQ(CallsOf("IapBridge."), std::vector<std::string>{"IapBridge.submitIapForVerification(0, USD, p, s, o, 0, USD)"});
}

TEST_F(ReportsTest, ALevelCompletionClosesThePuzzleTrackerEvenWhenTheSdkFails) {
    PuzzleController::GetInstance().OnLevelStart(4);
    ASSERT_NE(Bridge().LivePuzzleTracker(), nullptr);
    // Set after the level start, so that only the completion fails. The embedded SDK still lists
    // the failed call, which is why it appears among the calls below.
    sdk->SetFailure("PuzzleLevelBridge.onLevelComplete", Platform::Sdk::FailureKind::Android);
    PuzzleController::GetInstance().OnLevelComplete(4, 95, 30);
    EXPECT_EQ(Bridge().LivePuzzleTracker(), nullptr) << "the level's record is closed and queued";
    EXPECT_NE(Bridge().PendingTrackings().find("puzzle"), std::string::npos) << Bridge().PendingTrackings();
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: Android Exception while calling onLevelComplete: ", LogLevel::Error));
    EXPECT_EQ(CallsOf("PuzzleLevelBridge."), (std::vector<std::string>{"PuzzleLevelBridge.onLevelStart(4)",
                                                                      "PuzzleLevelBridge.onLevelComplete(4, 95, 30)"}));
}

TEST_F(ReportsTest, TheOtherReportsReachTheirClasses) {
    LevelNative::Instance().OnLevelStart(1);
    LevelNative::Instance().OnLevelFail(1, 12);
    // Without a score the SDK gets the call with two arguments; no third value is filled in.
    LevelNative::Instance().OnLevelComplete(2, 40);
    LevelNative::Instance().OnPowerUpUsed(TsSdkConstants::POWER_UP2);
    TsSdkAttribution::Instance().TriggerCustomEvent("ab12cd");
    // The whole call list is compared, so an additional or reordered call fails the test too.
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{
                                "PuzzleLevelBridge.onLevelStart(1)", "PuzzleLevelBridge.onLevelFail(1, 12)",
                                "PuzzleLevelBridge.onLevelComplete(2, 40)", "PuzzleLevelBridge.onPowerUpUsed(power_up_2)",
                                "AttributionBridge.triggerCustomEvent(ab12cd)"}));
}

}  // namespace
