#include "cloud_sync_test_support.h"
#include "engine/core/log.h"
#include "persistence/cloud/lifetime_counters.h"

using namespace CloudTest;
using Engine::LogCapture;
using Orvyn::Persistence::LifetimeCounters;
using Platform::CloudOperation;

namespace {

using CloudSyncManagerTest = CloudSyncFixture;

// Stored version against the cloud's, with the tolerance: the choice is needed only past the
// tolerance, and never for a cloud copy of version 0.
TEST_F(CloudSyncManagerTest, ChoiceIsNeededOnlyBeyondTheToleranceAndNeverForVersionZero) {
    struct Case {
        const char* name;
        int cloudWrites;  // the cloud copy's version
        int tolerance;
        bool choice;
    };
    const Case cases[] = {
        {"15 vs 12, tolerance 2", 15, 2, true},
        {"15 vs 12, tolerance 3", 15, 3, false},
        {"0 vs 12", 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall();
        Engine::PlayerPrefs::SetFloat(CloudSyncManager::ServerDataVersionKey, 12.0f);
        if (c.cloudWrites > 0) SeedAnonymousAccount(c.cloudWrites);
        BuildScene({.versionRecord = true}, Enabled(c.tolerance));
        version->record = R"({"totalIapPurchaseNumber":2})";  // a paying player: never deleted
        sync->Init(nullptr);
        ASSERT_TRUE(RunUntil([this] { return mail->told == 1; }, 5));
        Frames(3);
        EXPECT_EQ(sync->LastResponse().serverDataVersion, static_cast<float>(c.cloudWrites));
        EXPECT_EQ(sync->LastResponse().dataSyncNeed, c.choice);
        EXPECT_EQ(view->shown, c.choice ? 1 : 0);
        // Waiting for the player: nothing is pushed and no loop runs.
        EXPECT_EQ(sync->IsPushLoopRunning(), !c.choice);
        if (c.choice) {
            EXPECT_EQ(view->cloudCopy.at("Coins"), R"({"value":55})");
        }
        cloud->SignOut();
    }
}

// The start-up step completes at once when sync is off or the account is linked, and after
// the 2-s fallback while the first-time tutorial holds the sign-in back.
TEST_F(CloudSyncManagerTest, StartUpCompletionByPath) {
    struct Case {
        const char* name;
        bool enabled;
        bool linked;
        bool inTutorial;
        bool completesAtOnce;
        bool signsIn;
    };
    const Case cases[] = {
        {"sync off", false, false, false, true, false},
        {"linked account", true, true, false, true, true},
        {"new player in the first tutorial", true, false, true, false, false},
        {"anonymous", true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall();
        const int callsBefore = cloud->CallCount(CloudOperation::Any);
        auto config = Enabled();
        config.isEnable = c.enabled;
        BuildScene({.tutorial = c.inTutorial}, config);
        login->linked = c.linked;
        int completions = 0;
        sync->Init([&completions] { ++completions; });
        EXPECT_EQ(completions, c.completesAtOnce ? 1 : 0);
        Frames(static_cast<int>(CloudSyncManager::LoadCompleteFallbackSeconds / kDt) + 2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(cloud->CallCount(CloudOperation::Any) > callsBefore, c.signsIn);
        if (c.inTutorial) {
            // The tutorial's completion signs in anonymously.
            tutorial->ftueDone = true;
            sync->Init(nullptr);
            ASSERT_TRUE(RunUntil([this] { return mail->told == 1; }, 5));
            EXPECT_EQ(completions, 1);
        }
        cloud->SignOut();
    }
}

TEST_F(CloudSyncManagerTest, AnonymousNonPayingAccountIsDeletedAndPayingOrLinkedOnesKeepTheirCopy) {
    struct Case {
        const char* name;
        int purchases;
        bool linked;
        bool kept;
    };
    const Case cases[] = {
        {"anonymous, never bought", 0, false, false},
        {"anonymous, bought once", 1, false, true},
        {"linked", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall();
        BuildScene({.versionRecord = true});
        version->record = R"({"totalIapPurchaseNumber":)" + std::to_string(c.purchases) + "}";
        coins->value = 31;
        login->linked = c.linked;
        LogCapture logs;
        sync->Init(nullptr);
        ASSERT_TRUE(RunUntil([&] { return logs.Contains("CheckForDeleteAccount"); }, 5));
        Frames(40);  // the push (1 s before its batch) or the deletion
        if (c.kept) {
            EXPECT_TRUE(service->IsLogin());
            EXPECT_EQ(CloudData().at("Coins"), R"({"value":31})");
            EXPECT_GT(CloudSyncManager::ServerDataVersionPref(), 0.0f);
        } else {
            EXPECT_TRUE(logs.Contains(CloudSaveService::DeleteSucceededMessage));
            EXPECT_FALSE(service->IsLogin());
            EXPECT_EQ(service->ServerDataVersion(), 0.0f);
            EXPECT_EQ(CloudSyncManager::ServerDataVersionPref(), 0.0f);
            EXPECT_FALSE(AnonymousAccountExists());
        }
        cloud->SignOut();
    }
}

TEST_F(CloudSyncManagerTest, LinkingAnAccountDeletesTheAnonymousPlayerButNeverALinkedOne) {
    BuildScene({.versionRecord = true});
    version->record = R"({"totalIapPurchaseNumber":1})";
    sync->Init(nullptr);
    ASSERT_TRUE(RunUntil([this] { return mail->told == 1; }, 5));
    ASSERT_TRUE(AnonymousAccountExists());
    ASSERT_TRUE(SignInAnonymously());  // the session is the anonymous player again

    login->linked = true;
    auto done = std::make_shared<std::optional<bool>>();
    sync->Login("GameServicesLogin", [done](bool ok) { *done = ok; });
    ASSERT_TRUE(RunUntil([done] { return done->has_value(); }, 5));
    ASSERT_TRUE(done->value());
    Frames(10);
    EXPECT_EQ(service->LoginType(), "GameServicesLogin");
    EXPECT_FALSE(AnonymousAccountExists());

    // The saved player is the linked one now: deleting it is refused.
    LogCapture logs;
    service->DeleteAccount();
    Frames(5);
    EXPECT_TRUE(logs.Contains("DeleteAccount skipped"));
    EXPECT_TRUE(service->IsLogin());
    EXPECT_EQ(cloud->CallCount(CloudOperation::DeletePlayer), 1);
}

// A reinstall: the local save is gone, the linked account finds the cloud copy, the player
// takes it, the files are written and the game restarts into them.
TEST_F(CloudSyncManagerTest, ReinstallRestoresTheCloudCopyOfALinkedPlayer) {
    BuildScene({.versionRecord = true});
    login->linked = true;
    coins->value = 417;
    level->value = 17;
    version->record = R"({"lastBuildVersion":30,"totalIapPurchaseNumber":0,"totalRewardedAdWatch":5})";
    sync->Init(nullptr);
    ASSERT_TRUE(RunUntil([this] { return service->IsLogin(); }, 5));
    Frames(30);
    // Each push carries a change: the cloud raises its version only for those.
    for (int push = 0; push < 3; ++push) {
        ++coins->value;
        sync->SyncData();
        Frames(30);
    }
    std::uint32_t cloudVersion = 0;
    ASSERT_EQ(CloudData(&cloudVersion).at("Coins"), R"({"value":420})");
    ASSERT_GT(cloudVersion, 2u);

    DeleteLocalSave();
    BuildScene({.versionRecord = true});
    EXPECT_EQ(coins->value, 0);
    login->linked = true;
    // This device has watched adverts since the copy was written: never count them down.
    version->record = R"({"lastBuildVersion":0,"totalIapPurchaseNumber":0,"totalRewardedAdWatch":9})";
    int completions = 0;
    sync->Init([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(RunUntil([this] { return view->shown == 1; }, 5));
    EXPECT_EQ(view->cloudCopy.at("Level"), R"({"value":17})");
    view->onCloud();
    EXPECT_EQ(loader->restarts, 1);
    EXPECT_EQ(CloudSyncManager::ServerDataVersionPref(), static_cast<float>(cloudVersion));

    NewProcess();
    BuildScene({.versionRecord = true});
    EXPECT_EQ(coins->value, 420);
    EXPECT_EQ(level->value, 17);
    const auto record = nlohmann::json::parse(version->record);
    EXPECT_EQ(record["lastBuildVersion"], 30);
    EXPECT_EQ(record["totalRewardedAdWatch"], 9);
}

TEST_F(CloudSyncManagerTest, ChoosingThisDeviceKeepsTheLocalDataAndPushesIt) {
    SeedAnonymousAccount(15);
    Engine::PlayerPrefs::SetFloat(CloudSyncManager::ServerDataVersionKey, 3.0f);
    BuildScene({.versionRecord = true});
    version->record = R"({"totalIapPurchaseNumber":4})";
    coins->value = 7;
    sync->Init(nullptr);
    ASSERT_TRUE(RunUntil([this] { return view->shown == 1; }, 5));
    view->onLocal();
    Frames(40);
    EXPECT_EQ(coins->value, 7);
    EXPECT_EQ(loader->restarts, 0);
    EXPECT_FALSE(sync->IsPushLoopRunning());
    EXPECT_EQ(CloudData().at("Coins"), R"({"value":7})");
}

// Applying a cloud copy never lowers the lifetime counters, whether the copy carries a
// version record with lower counters or none at all.
TEST(LifetimeCountersTest, CloudCopyNeverLowersTheLocalCounters) {
    const std::string local = R"({"lastBuildVersion":50,"totalIapPurchaseNumber":3,"totalRewardedAdWatch":8,"totalAdRevenue":1.5})";
    const std::string defaults = R"({"lastBuildVersion":0})";
    struct Case {
        const char* name;
        std::optional<std::string> cloudRecord;
        std::string expected;
    };
    const Case cases[] = {
        {"no version record in the copy", std::nullopt,
         R"({"lastBuildVersion":0,"totalIapPurchaseNumber":3,"totalRewardedAdWatch":8,"totalAdRevenue":1.5})"},
        {"lower counters in the copy",
         R"({"lastBuildVersion":40,"totalIapPurchaseNumber":0,"totalRewardedAdWatch":9,"totalAdRevenue":0.5})",
         R"({"lastBuildVersion":40,"totalIapPurchaseNumber":3,"totalRewardedAdWatch":9,"totalAdRevenue":1.5})"},
        {"higher counters in the copy",
         R"({"lastBuildVersion":40,"totalIapPurchaseNumber":5,"totalRewardedAdWatch":9,"totalAdRevenue":2.5})",
         R"({"lastBuildVersion":40,"totalIapPurchaseNumber":5,"totalRewardedAdWatch":9,"totalAdRevenue":2.5})"},
        {"damaged record in the copy", std::string("{oops"), local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudDataMap copy{{"Coins", "{}"}};
        if (c.cloudRecord) copy.insert_or_assign(LifetimeCounters::VersionDataManagerId, *c.cloudRecord);
        const CloudDataMap applied = LifetimeCounters::KeepLocalCounters(copy, local, defaults);
        EXPECT_EQ(applied.at("Coins"), "{}");
        EXPECT_EQ(nlohmann::json::parse(applied.at(LifetimeCounters::VersionDataManagerId)),
                  nlohmann::json::parse(c.expected));
    }
    // Without a readable local record the copy goes in unchanged.
    const CloudDataMap copy{{"Coins", "{}"}};
    EXPECT_EQ(LifetimeCounters::KeepLocalCounters(copy, std::nullopt, defaults).size(), 1u);
}

}  // namespace
