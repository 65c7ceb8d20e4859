#include <cctype>
#include <regex>

#include "cloud_sync_test_support.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/scene/destroy.h"
#include "platform/phone/desktop_phone_services.h"

using namespace CloudTest;
using Engine::LogCapture;
using Platform::CloudErrorKind;
using Platform::CloudOperation;

namespace {

class CloudSaveServiceTest : public CloudSyncFixture {
protected:
    void SetUp() override {
        CloudSyncFixture::SetUp();
        // The sign-in's own deletion check and push are not what these tests look at.
        BuildScene({.view = true, .versionRecord = true});
        version->record = R"({"lastBuildVersion":0,"totalIapPurchaseNumber":1})";
        ASSERT_TRUE(SignInAnonymously());
        RunUntil([this] { return !service->IsPushRunning(); });
        Frames(3);
    }

    static std::vector<size_t> BatchSizes(const CloudSaveService& s) {
        std::vector<size_t> sizes;
        for (const auto& batch : s.SaveQueue()) sizes.push_back(batch.data.size());
        return sizes;
    }

    void QueueKeys(int count, const std::string& prefix = "k") {
        for (int i = 0; i < count; ++i) service->AddToSaveQueue(prefix + std::to_string(i), "{\"n\":" + std::to_string(i) + "}");
    }
    int Writes() const { return cloud->CallCount(CloudOperation::UpdateUserData); }
};

TEST_F(CloudSaveServiceTest, QueueFillsBatchesOfEightAndSkipsEmptyAndNullValues) {
    QueueKeys(17);
    service->AddToSaveQueue("empty", "");
    service->AddToSaveQueue("nothing", "null");
    EXPECT_EQ(BatchSizes(*service), (std::vector<size_t>{8, 8, 1}));

    // A queued key changes in place and adds no key anywhere.
    service->AddToSaveQueue("k3", R"({"n":300})");
    EXPECT_EQ(BatchSizes(*service), (std::vector<size_t>{8, 8, 1}));
    EXPECT_EQ(service->SaveQueue()[0].data.at("k3"), R"({"n":300})");

    // An empty key is refused by the batch, with its log line, and leaves no empty batch.
    LogCapture logs;
    service->AddToSaveQueue("", "{}");
    EXPECT_TRUE(logs.Contains(Orvyn::Persistence::ServerSaveQueueConfig::UpdateValueRefusedMessage("", "{}")));
    EXPECT_EQ(BatchSizes(*service), (std::vector<size_t>{8, 8, 1}));
}

TEST_F(CloudSaveServiceTest, SeventeenKeysPushAsThreeWritesAndEmptyTheQueue) {
    const int before = Writes();
    QueueKeys(17);
    LogCapture logs;
    service->UpdateCloudData();
    ASSERT_TRUE(RunUntil([this] { return !service->IsPushRunning(); }));
    EXPECT_EQ(Writes() - before, 3);
    EXPECT_TRUE(service->SaveQueue().empty());
    EXPECT_TRUE(logs.Contains(CloudSaveService::PushSucceededMessage));
    EXPECT_TRUE(logs.Contains("ServerSaveQueueConfig 8"));
    EXPECT_TRUE(logs.Contains("ServerSaveQueueConfig 1"));
    std::uint32_t dataVersion = 0;
    const CloudDataMap stored = CloudData(&dataVersion);
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(stored.contains("k" + std::to_string(i))) << i;
    // The device's stored version follows the service's answer to the last write.
    EXPECT_EQ(CloudSyncManager::ServerDataVersionPref(), static_cast<float>(dataVersion));
    EXPECT_EQ(service->ServerDataVersion(), static_cast<float>(dataVersion));
}

TEST_F(CloudSaveServiceTest, APushLogsTheRecordsSizesAndNeverTheirContents) {
    // The push runs every minute with the whole save: a record's text (and the identifiers in
    // it) must reach the cloud, not the log.
    const std::string marker = "player-7f3a9c-secret";
    const CloudDataMap records{{"RewardDataManager", R"({"id":")" + marker + R"("})"},
                               {"TaskManager", R"({"note":")" + marker + R"(","n":1})"}};
    LogCapture logs;
    service->UpdateUserData(records, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([this] { return !service->IsPushRunning(); }));
    EXPECT_TRUE(CloudData().contains("TaskManager"));
    for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.message.find(marker), std::string::npos) << entry.message;
    EXPECT_TRUE(logs.Contains("PackLocalSaveData: 2 records, " +
                              std::to_string(records.at("RewardDataManager").size() + records.at("TaskManager").size()) +
                              " bytes"));
    EXPECT_TRUE(logs.Contains("AddToSaveQueue TaskManager: " + std::to_string(records.at("TaskManager").size()) +
                              " bytes"));
}

TEST_F(CloudSaveServiceTest, ABatchIsTriedAtMostFourTimesWithAPauseAndAFailureKeepsTheWholeQueue) {
    QueueKeys(17);
    const int before = Writes();
    service->UpdateCloudData();
    // The first batch goes through; the second then fails every try.
    ASSERT_TRUE(RunUntil([&] { return Writes() - before == 1; }));
    Frames(2);
    cloud->InjectFailure(CloudOperation::UpdateUserData, CloudErrorKind::ServiceUnavailable, 4);
    LogCapture logs;
    ASSERT_TRUE(RunUntil([&] { return Writes() - before == 2; }));
    // A failed try is not sent again in the same breath: there is a back-off first.
    Frames(3);
    EXPECT_EQ(Writes() - before, 2);
    ASSERT_TRUE(RunUntil([this] { return !service->IsPushRunning(); }));
    EXPECT_EQ(Writes() - before, 5);  // 1 + 4 tries; the third batch is never sent
    EXPECT_EQ(service->CurrentRetryAttempt(), 3);
    EXPECT_TRUE(logs.Contains("after 3 retries", Engine::LogLevel::Error));
    EXPECT_FALSE(logs.Contains(CloudSaveService::PushSucceededMessage));
    EXPECT_EQ(BatchSizes(*service), (std::vector<size_t>{8, 8, 1}));

    // The next push sends the whole queue again.
    service->UpdateCloudData();
    ASSERT_TRUE(RunUntil([this] { return !service->IsPushRunning(); }));
    EXPECT_EQ(Writes() - before, 8);
    EXPECT_TRUE(service->SaveQueue().empty());
    EXPECT_EQ(CloudData().size(), 17u);
}

TEST_F(CloudSaveServiceTest, ABatchThatFailsOnceGoesOnWithTheNextBatch) {
    QueueKeys(10);
    const int before = Writes();
    cloud->InjectFailure(CloudOperation::UpdateUserData, CloudErrorKind::ConnectionError, 1);
    service->UpdateCloudData();
    ASSERT_TRUE(RunUntil([this] { return !service->IsPushRunning(); }));
    EXPECT_EQ(Writes() - before, 3);  // batch 1 twice, batch 2 once
    EXPECT_TRUE(service->SaveQueue().empty());
    EXPECT_EQ(CloudData().size(), 10u);
}

// A push asked for while one runs waits for it, and keys queued meanwhile are neither lost
// nor mixed into the batches being written.
TEST_F(CloudSaveServiceTest, PushesRunOneAtATimeAndKeysQueuedMeanwhileFollow) {
    QueueKeys(9);
    const int before = Writes();
    service->UpdateCloudData();
    ASSERT_TRUE(RunUntil([&] { return Writes() - before == 1; }));
    service->AddToSaveQueue("late", R"({"n":99})");
    service->AddToSaveQueue("k0", R"({"n":-1})");  // changed after it was sent
    service->UpdateCloudData();
    service->UpdateCloudData();
    ASSERT_TRUE(RunUntil([this] { return !service->IsPushRunning(); }));
    // Round one: 8 + 1 keys; round two: the two keys queued meanwhile, in one batch.
    EXPECT_EQ(Writes() - before, 3);
    EXPECT_TRUE(service->SaveQueue().empty());
    const CloudDataMap stored = CloudData();
    EXPECT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored.at("late"), R"({"n":99})");
    EXPECT_EQ(stored.at("k0"), R"({"n":-1})");
}

TEST_F(CloudSaveServiceTest, AnonymousLoginUsesTheInstallIdAndANeutralStableName) {
    auto info = std::make_shared<std::optional<Platform::AccountInfo>>();
    cloud->GetAccountInfo(
        {}, [info](const Platform::GetAccountInfoResult& r) { *info = r.accountInfo; }, nullptr);
    ASSERT_TRUE(RunUntil([info] { return info->has_value(); }));
    EXPECT_EQ((*info)->customId, InstallId());
    const std::string name = (*info)->titleInfo.displayName;
    EXPECT_TRUE(std::regex_match(name, std::regex("Player [0-9]{6}"))) << name;
    EXPECT_EQ(name.find(InstallId().substr(0, 6)), std::string::npos);
    EXPECT_EQ(name, service->DisplayName());

    // The same name again at the next sign-in.
    NewProcess();
    BuildScene({.versionRecord = true});
    version->record = R"({"totalIapPurchaseNumber":1})";
    ASSERT_TRUE(SignInAnonymously());
    Frames(5);
    EXPECT_EQ(service->DisplayName(), name);
}

TEST_F(CloudSaveServiceTest, ADamagedInstallIdFindsItsOldAccountAndAnUnreadableOneDeletesNothing) {
    const std::string playerId = service->GetUserId();
    const std::string installId = InstallId();
    const std::filesystem::path file = Engine::DataPath::Persistent() / Platform::DesktopPhoneServices::kInstallIdFile;
    std::string upper = installId;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    // Saved again by hand: a line end and capitals.
    ASSERT_TRUE(Engine::Files::WriteAllText(file, upper + "\n"));
    NewProcess();
    BuildScene({.versionRecord = true});
    // A paying player: the sync keeps the account whatever copy it finds.
    version->record = R"({"totalIapPurchaseNumber":1})";
    int created = 0;
    auto done = std::make_shared<std::optional<bool>>();
    service->Login(CloudSaveService::CUSTOM_LOGIN_TYPE, [done](bool ok) { *done = ok; }, [&created] { ++created; }, 2);
    ASSERT_TRUE(RunUntil([done] { return done->has_value(); }));
    EXPECT_EQ(service->GetUserId(), playerId);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(InstallId(), installId);

    // Past reading: the device gets a new anonymous player, said so, and the saved one, which
    // holds the progress, is not deleted behind the player's back.
    ASSERT_TRUE(Engine::Files::WriteAllText(file, "not an id"));
    NewProcess();
    BuildScene({.versionRecord = true});
    version->record = R"({"totalIapPurchaseNumber":1})";
    LogCapture log;
    ASSERT_TRUE(SignInAnonymously());
    Frames(20);
    EXPECT_NE(service->GetUserId(), playerId);
    EXPECT_TRUE(log.Contains("already had one", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("the earlier one is kept", Engine::LogLevel::Warning));
    EXPECT_EQ(cloud->CallCount(CloudOperation::DeletePlayer), 0);
    EXPECT_TRUE(Platform::CloudAccountStore(cloud->Folder()).Load(playerId).has_value());
}

TEST_F(CloudSaveServiceTest, ASignInOfAnUnknownTypeFailsAtOnce) {
    std::vector<bool> done;
    Engine::LogCapture log;
    service->Login("Carrier Pigeon", [&done](bool ok) { done.push_back(ok); }, nullptr, 2);
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("no cloud sign-in for the login type", Engine::LogLevel::Warning));
}

TEST_F(CloudSaveServiceTest, EntityObjectsReadWriteAndNeedASignedInPlayer) {
    auto written = std::make_shared<std::optional<bool>>();
    service->SetTitlePlayerAccountObjectsData("PersonalMail_7", R"({"gift":1})", [written](bool ok) { *written = ok; },
                                              false);
    ASSERT_TRUE(RunUntil([written] { return written->has_value(); }));
    EXPECT_TRUE(written->value());
    auto read = std::make_shared<std::optional<CloudDataMap>>();
    service->GetTitlePlayerAccountObjectsData([read](const CloudDataMap& objects) { *read = objects; });
    ASSERT_TRUE(RunUntil([read] { return read->has_value(); }));
    EXPECT_EQ((*read)->at("PersonalMail_7"), R"({"gift":1})");

    service->Logout();
    read->reset();
    service->GetTitlePlayerAccountObjectsData([read](const CloudDataMap& objects) { *read = objects; });
    ASSERT_TRUE(read->has_value());
    EXPECT_TRUE((*read)->empty());
}

// The cloud answers after a scene change may have taken the service: what belongs to the
// caller or to the device still happens, what belongs to the service does not.
TEST_F(CloudSaveServiceTest, AnswersAfterTheServiceIsGoneStillReachTheCallerAndTheStoredVersion) {
    CloudSyncManager::SetServerDataVersionPref(7.0f);
    service->DeleteAccount();
    cloud->InjectFailure(CloudOperation::LoginWithCustomId, CloudErrorKind::ConnectionError);
    std::vector<bool> heard;
    service->Login(
        CloudSaveService::CUSTOM_LOGIN_TYPE, [&heard](bool ok) { heard.push_back(ok); }, nullptr, 2);
    Engine::Destroy(service->gameObject());
    service = nullptr;
    EXPECT_TRUE(heard.empty());
    Frames(20);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(cloud->CallCount(CloudOperation::DeletePlayer), 1);
    EXPECT_EQ(CloudSyncManager::ServerDataVersionPref(), 0.0f);
}

}  // namespace
