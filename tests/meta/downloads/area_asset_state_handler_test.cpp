#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_downloads_fixture.h"
#include "engine/core/log.h"
#include "meta/downloads/area_utility.h"

using namespace AreaDownloads;
using Engine::AssetOperationKind;
using Engine::FailureMode;
using Engine::LogCapture;
using Engine::LogLevel;
using Orvyn::Foundation::AssetAddress;
using Orvyn::MetaGame::AreaAssetStateHandler;
using Orvyn::MetaGame::AreaUtility;
using Orvyn::MetaGame::AssetState;

namespace {

struct HandlerTest : AreaDownloadsTest {
    int initDone = 0;

    void Start() {
        handler->Init([this] { ++initDone; });
        Settle();
    }
    AssetState Check(const std::string& key) {
        AssetState reported = AssetState::NONE;
        bool answered = false;
        handler->CheckAssetStatus(AssetAddress(key), [&](AssetState state) {
            reported = state;
            answered = true;
        });
        EXPECT_TRUE(StepUntil([&] { return answered; }));
        return reported;
    }
};

}  // namespace

TEST(AreaUtilityTest, IdsAndNumbers) {
    EXPECT_EQ(AreaUtility::AreaNoToAreaId(12), "A12");
    EXPECT_EQ(AreaUtility::AreaIdToAreaNo("A12"), 12);
    EXPECT_EQ(AreaUtility::GetNextAreaId("A9"), "A10");
    LogCapture log;
    EXPECT_EQ(AreaUtility::AreaIdToAreaNo("Ax"), 0);
    EXPECT_EQ(AreaUtility::AreaIdToAreaNo(""), 0);
    EXPECT_TRUE(log.Contains("The area id 'Ax' has no area number; using 0", LogLevel::Warning));
}

// Each answer of a status check, what it stores, and a failed check that keeps what was stored.
TEST_F(HandlerTest, AStatusCheckStoresTheStateOfItsAddress) {
    WriteAreas(1, 2);
    ASSERT_TRUE(root->WriteBundle("shipped", "1", {{"s.json", "{}"}}, {{"Shipped", "s.json", {}}}, {}, true));
    BuildScene();
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::NONE);  // never asked

    struct Case {
        const char* key;
        AssetState state;
    };
    for (const Case& c : {Case{"A1", AssetState::NOT_DOWNLOAD}, Case{"Shipped", AssetState::DOWNLOADED},
                          Case{"A7", AssetState::INVALID_ADDRESS}}) {
        EXPECT_EQ(Check(c.key), c.state) << c.key;
        EXPECT_EQ(handler->GetAssetState(c.key), c.state) << c.key;
    }

    // A failed catalogue query and a failed download query both report NONE and keep the state.
    Engine::Addressables::SetFailure("A1", FailureMode::Fail, AssetOperationKind::Locations);
    EXPECT_EQ(Check("A1"), AssetState::NONE);
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::NOT_DOWNLOAD);
    Engine::Addressables::SetFailure("A2", FailureMode::Fail, AssetOperationKind::DownloadSize);
    EXPECT_EQ(Check("A2"), AssetState::NONE);
    EXPECT_EQ(handler->GetAssetState("A2"), AssetState::NONE);

    handler->SetAssetState("A1", AssetState::DOWNLOADED);
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::DOWNLOADED);
}

// Twelve areas in the catalogue: the start finds the next one, the full scan counts them all;
// on the last one the start finds no next area.
TEST_F(HandlerTest, TheStartFindsTheNextAreaAndTheFullScanCountsTheAreas) {
    WriteAreas(1, 12);
    BuildScene();
    handler->NextAreaId = "stale";
    Start();
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(handler->TotalAreaNo, 2);
    EXPECT_EQ(handler->NextAreaId, "A2");
    EXPECT_TRUE(handler->HasNextArea);
    EXPECT_TRUE(handler->IsNextAreaStatusReady);
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::NOT_DOWNLOAD);
    EXPECT_EQ(handler->GetAssetState("A2"), AssetState::NONE);  // only its explore-sprite data was asked

    // Two requests during one scan: one scan, each caller once.
    std::vector<std::string> calls;
    handler->EnsureFullAssetStatusScan([&] { calls.push_back("first"); });
    handler->RegisterFullScanCompleteAction([&] { calls.push_back("second"); });
    EXPECT_TRUE(handler->IsFullScanRunning());
    EXPECT_TRUE(StepUntil([&] { return !handler->IsFullScanRunning(); }, 2000));
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(handler->IsFullScanComplete);
    EXPECT_EQ(handler->TotalAreaNo, 12);
    // After a complete scan a request is answered at once, and none is no request at all.
    handler->EnsureFullAssetStatusScan([&] { calls.push_back("late"); });
    handler->EnsureFullAssetStatusScan(nullptr);
    EXPECT_EQ(calls.back(), "late");
    EXPECT_FALSE(handler->IsFullScanRunning());

    areaSource->areaId = "A12";
    bool refreshed = false;
    handler->RefreshNextAreaStatus([&] { refreshed = true; });
    EXPECT_FALSE(handler->IsNextAreaStatusReady);
    ASSERT_TRUE(StepUntil([&] { return refreshed; }));
    EXPECT_EQ(handler->NextAreaId, "A13");
    EXPECT_FALSE(handler->HasNextArea);
    EXPECT_TRUE(handler->IsNextAreaStatusReady);
    EXPECT_EQ(handler->TotalAreaNo, 12);
}

// Where the full scan stops: an area without its explore-sprite data or no first area ends it
// complete; a failed check ends it incomplete, and the next request scans again.
TEST_F(HandlerTest, TheFullScanEndsAtTheFirstMissingAddressOrFailedCheck) {
    WriteAreas(1, 4, {3});
    BuildScene();
    int calls = 0;
    handler->EnsureFullAssetStatusScan([&] { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_TRUE(handler->IsFullScanComplete);
    EXPECT_EQ(handler->TotalAreaNo, 2);
    EXPECT_EQ(handler->GetAssetState("A3"), AssetState::NOT_DOWNLOAD);
    EXPECT_EQ(handler->GetAssetState("A3ExploreSpriteData"), AssetState::INVALID_ADDRESS);

    handler->Init(nullptr);  // a new start forgets the scan
    EXPECT_FALSE(handler->IsFullScanComplete);
    Settle();
    Engine::Addressables::SetFailure("A2ExploreSpriteData", FailureMode::Fail, AssetOperationKind::Locations);
    handler->EnsureFullAssetStatusScan([&] { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_FALSE(handler->IsFullScanComplete);
    EXPECT_FALSE(handler->IsFullScanRunning());
    EXPECT_EQ(handler->TotalAreaNo, 1);

    Engine::Addressables::ClearFailures();
    handler->EnsureFullAssetStatusScan([&] { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls == 3; }));
    EXPECT_TRUE(handler->IsFullScanComplete);
    EXPECT_EQ(handler->TotalAreaNo, 2);
}

TEST_F(HandlerTest, ACatalogueWithoutTheFirstAreaCountsNone) {
    WriteAreas(2, 3);
    BuildScene();
    bool done = false;
    handler->EnsureFullAssetStatusScan([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(handler->IsFullScanComplete);
    EXPECT_EQ(handler->TotalAreaNo, 0);
}

// Offline at start: the network error popup shows, the start waits; the popup's retry, once
// online, runs the check again from the current area and reports the start done once.
TEST_F(HandlerTest, TheStartWaitsForTheConnectionAndRetriesThroughTheNetworkPopup) {
    WriteAreas(1, 2);
    BuildScene();
    online = false;
    LogCapture log;
    Start();
    EXPECT_EQ(initDone, 0);
    EXPECT_TRUE(log.Contains(AreaAssetStateHandler::kDownloadFailLog));
    EXPECT_TRUE(networkPopup->active);
    EXPECT_TRUE(checker->HasStoredAction());

    networkPopup->TapRetry();  // still offline
    Settle();
    EXPECT_EQ(initDone, 0);
    EXPECT_FALSE(log.Contains(AreaAssetStateHandler::kRedownloadLog));

    online = true;
    networkPopup->TapRetry();
    Settle();
    EXPECT_TRUE(log.Contains(AreaAssetStateHandler::kRedownloadLog));
    EXPECT_EQ(initDone, 1);
    EXPECT_TRUE(handler->HasNextArea);
    EXPECT_EQ(handler->TotalAreaNo, 2);
}

// A catalogue query that fails at start takes the same path; a failed next-area check leaves
// the current area as the last one.
TEST_F(HandlerTest, AFailedCatalogueQueryAtStartRetriesAndAFailedNextAreaCheckMeansNoNextArea) {
    WriteAreas(1, 2);
    BuildScene();
    Engine::Addressables::SetFailure("A1", FailureMode::Fail, AssetOperationKind::Locations);
    Engine::Addressables::SetFailure("A2ExploreSpriteData", FailureMode::Fail, AssetOperationKind::Locations);
    LogCapture log;
    Start();
    EXPECT_EQ(initDone, 0);
    EXPECT_TRUE(log.Contains(AreaAssetStateHandler::kDownloadFailLog));

    Engine::Addressables::SetFailure("A1", FailureMode::None, AssetOperationKind::Locations);
    checker->RetryConnection();
    Settle();
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(handler->NextAreaId, "A2");
    EXPECT_FALSE(handler->HasNextArea);
    EXPECT_TRUE(handler->IsNextAreaStatusReady);
    EXPECT_EQ(handler->TotalAreaNo, 1);
}

// An area the catalogue does not have completes the start at once without a next-area check:
// the area manager refuses it.
TEST_F(HandlerTest, AnInvalidCurrentAreaCompletesTheStartWithoutANextAreaCheck) {
    WriteAreas(1, 2);
    BuildScene();
    areaSource->areaId = "A9";
    Start();
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(handler->GetAssetState("A9"), AssetState::INVALID_ADDRESS);
    EXPECT_FALSE(handler->IsNextAreaStatusReady);
    EXPECT_TRUE(handler->NextAreaId.empty());
    EXPECT_EQ(handler->TotalAreaNo, 9);

    handler->SetNextAreaUnavailable();
    EXPECT_TRUE(handler->IsNextAreaStatusReady);
    EXPECT_FALSE(handler->HasNextArea);
}

// The start's failure stops every routine of the handler, a running full scan too: its callers
// hear of an incomplete scan at once, and a later request scans again.
TEST_F(HandlerTest, AFailedStartEndsARunningFullScanAsIncomplete) {
    WriteAreas(1, 6);
    BuildScene();
    int scans = 0;
    handler->EnsureFullAssetStatusScan([&] { ++scans; });
    Frames(2);
    ASSERT_TRUE(handler->IsFullScanRunning());
    online = false;
    Start();
    EXPECT_EQ(scans, 1);
    EXPECT_FALSE(handler->IsFullScanRunning());
    EXPECT_FALSE(handler->IsFullScanComplete);

    handler->EnsureFullAssetStatusScan([&] { ++scans; });
    ASSERT_TRUE(StepUntil([&] { return scans == 2; }));
    EXPECT_TRUE(handler->IsFullScanComplete);
    EXPECT_EQ(handler->TotalAreaNo, 6);
}
