/*
 * Exercises the embedded cloud service through its public calls: accounts, user data, entity
 * objects, injected failures, and recovery from lost or damaged files. A test signs in first,
 * because the session decides whose data the later calls touch, and a new sign-in on the same
 * service switches the player. A second EmbeddedCloudService over the same folder stands for the
 * next run of the game, so what it reports has come from the files. Several tests count file reads
 * and writes or capture the log to check effects that the answers do not show.
 */
#include <filesystem>

#include "platform/cloud/cloud_test_support.h"
#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/files.h"

using namespace Platform;

namespace {

// Leaves the entity type at its default, the one that reads of the player's own entity are
// accepted with.
GetObjectsRequest ObjectsOf(const std::string& entityId) { return GetObjectsRequest{EntityKey{entityId}}; }

// To delete an object, pass std::nullopt as the data and true for `remove`.
SetObjectsRequest SetOne(const std::string& entityId, std::string name, std::optional<std::string> data,
                         bool remove = false) {
    SetObjectsRequest request;
    request.entity = EntityKey{entityId};
    request.objects.push_back(SetObject{std::move(name), std::move(data), remove});
    return request;
}

}  // namespace

TEST_F(CloudTest, CustomIdSignInCreatesOnceThenFindsTheSameAccount) {
    EmbeddedCloudService cloud;

    // Must come before the first creating sign-in, while the device is still unknown. The failed
    // attempt may not open a session either.
    auto missing = SignIn(cloud, "device-1", /*create=*/false);
    EXPECT_EQ(missing.Kind(), CloudErrorKind::AccountNotFound);
    EXPECT_FALSE(cloud.HasSession());

    auto first = SignIn(cloud, "device-1");
    ASSERT_TRUE(first.Ok());
    EXPECT_TRUE(first.result->newlyCreated);
    // There is no earlier sign-in to report, so the time is absent, not set to the current one.
    EXPECT_FALSE(first.result->lastLoginTime.has_value());
    EXPECT_EQ(first.result->entityToken.entity.type, "title_player_account");
    EXPECT_FALSE(first.result->entityToken.entity.id.empty());
    ASSERT_TRUE(first.result->infoResultPayload);
    // Refers into `first`, which lives until the end of the test.
    const PlayerCombinedInfo& info = *first.result->infoResultPayload;
    EXPECT_EQ(info.userDataVersion, 0u);
    ASSERT_TRUE(info.userData);
    EXPECT_TRUE(info.userData->empty());
    ASSERT_TRUE(info.accountInfo);
    EXPECT_EQ(info.accountInfo->playerId, first.result->playerId);
    EXPECT_EQ(info.accountInfo->customId, "device-1");
    EXPECT_TRUE(cloud.HasSession());

    // Moves the clock from 09:00 to 12:00. The next sign-in must report 09:00, the time of the one
    // before it, and not its own.
    clock->Advance(Engine::TimeSpan::FromHours(3));
    auto again = SignIn(cloud, "device-1", /*create=*/false);
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.result->newlyCreated);
    EXPECT_EQ(again.result->playerId, first.result->playerId);
    EXPECT_EQ(again.result->entityToken.entity.id, first.result->entityToken.entity.id);
    EXPECT_EQ(again.result->lastLoginTime, Engine::DateTime(2024, 5, 1, 9, 0, 0, Engine::DateTimeKind::Utc));
    // The player and entity ids stay the same from one sign-in to the next, but the session token
    // is new.
    EXPECT_NE(again.result->sessionToken, first.result->sessionToken);

    auto other = SignIn(cloud, "device-2");
    ASSERT_TRUE(other.Ok());
    EXPECT_NE(other.result->playerId, first.result->playerId);

    // A sign-in that asks for nothing carries no combined information.
    LoginWithCustomIdRequest bare = CustomLogin("device-1");
    // CustomLogin asks for everything, so the request for combined information has to be taken out
    // again.
    bare.infoRequestParameters.reset();
    auto plain = Await<LoginResult>([&](auto ok, auto fail) { cloud.LoginWithCustomId(bare, ok, fail); });
    ASSERT_TRUE(plain.Ok());
    EXPECT_FALSE(plain.result->infoResultPayload.has_value());
}

TEST_F(CloudTest, UserDataWritesRaiseTheVersionAndReadBack) {
    EmbeddedCloudService cloud;
    EXPECT_EQ(Write(cloud, {{"a", "1"}}).Kind(), CloudErrorKind::NotSignedIn);
    ASSERT_TRUE(SignIn(cloud, "device-1").Ok());

    auto first = Write(cloud, {{"RewardDataManager", "{\"coins\":5}"}, {"AreaManager", "{}"}});
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.result->dataVersion, 1u);
    // One request that both changes a key and removes another counts as a single write: the
    // version goes from 1 to 2, not to 3.
    auto second = Write(cloud, {{"RewardDataManager", "{\"coins\":9}"}}, {"AreaManager"});
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.result->dataVersion, 2u);

    // Refused writes change nothing, the version included.
    Engine::OrderedMap<std::string, std::string> eleven;
    for (int i = 0; i < 11; ++i) eleven["k" + std::to_string(i)] = "v";
    // Three ways to be refused: too many keys at once, an empty key name, and the same key both
    // set and removed.
    EXPECT_EQ(Write(cloud, eleven).Kind(), CloudErrorKind::InvalidParams);
    EXPECT_EQ(Write(cloud, {{"", "v"}}).Kind(), CloudErrorKind::InvalidParams);
    EXPECT_EQ(Write(cloud, {{"x", "v"}}, {"x"}).Kind(), CloudErrorKind::InvalidParams);

    auto read = Await<GetUserDataResult>([&](auto ok, auto fail) { cloud.GetUserData({}, ok, fail); });
    ASSERT_TRUE(read.Ok());
    // Still 2 after the three refused writes. AreaManager went with the second write, so one key
    // is left.
    EXPECT_EQ(read.result->dataVersion, 2u);
    ASSERT_EQ(read.result->data.size(), 1u);
    EXPECT_EQ(read.result->data.at("RewardDataManager").value, "{\"coins\":9}");
    EXPECT_EQ(read.result->data.at("RewardDataManager").permission, UserDataPermission::Private);

    // The next sign-in hands the same data and version over.
    cloud.SignOut();
    auto login = SignIn(cloud, "device-1", false);
    ASSERT_TRUE(login.Ok());
    EXPECT_EQ(login.result->infoResultPayload->userDataVersion, 2u);
    EXPECT_EQ(login.result->infoResultPayload->userData->at("RewardDataManager").value, "{\"coins\":9}");

    // Another player sees none of it: it is private.
    std::string owner = login.result->playerId;
    // Switches the session to another player; the owner's id was copied out beforehand to ask for
    // the data by name.
    ASSERT_TRUE(SignIn(cloud, "device-2").Ok());
    GetUserDataRequest foreign{owner, {}};
    auto peek = Await<GetUserDataResult>([&](auto ok, auto fail) { cloud.GetUserData(foreign, ok, fail); });
    // Reading private data of another player succeeds with an empty map. It is not an error,
    // unlike writing to another player's entity objects.
    ASSERT_TRUE(peek.Ok());
    EXPECT_TRUE(peek.result->data.empty());
}

// A returning player's start signs in and uploads what the cloud already holds: neither
// raises the version nor writes a file, and the sign-in time is still reported and kept.
TEST_F(CloudTest, ASignInAndAnUnchangedUploadWriteNothing) {
    EmbeddedCloudService cloud;
    ASSERT_TRUE(SignIn(cloud, "device-1").Ok());
    ASSERT_TRUE(Write(cloud, {{"RewardDataManager", "{\"coins\":5}"}, {"AreaManager", "{}"}}).Ok());
    cloud.SignOut();

    // Taken after the first sign-in and upload, whose own writes must not count.
    const size_t writes = Engine::Files::WritesMadeForTesting();
    clock->Advance(Engine::TimeSpan::FromHours(3));
    auto login = SignIn(cloud, "device-1", false);
    ASSERT_TRUE(login.Ok());
    EXPECT_EQ(login.result->lastLoginTime, Engine::DateTime(2024, 5, 1, 9, 0, 0, Engine::DateTimeKind::Utc));
    const struct {
        Engine::OrderedMap<std::string, std::string> data;
        std::vector<std::string> removed;
    } unchanged[] = {
        {{{"RewardDataManager", "{\"coins\":5}"}, {"AreaManager", "{}"}}, {}},
        {{{"AreaManager", "{}"}}, {"NeverWritten"}},
    };
    // The first case uploads exactly what is stored. The second sends part of it and removes a key
    // that does not exist, which is no change either. Both must answer with the current version,
    // 1.
    for (const auto& c : unchanged) {
        auto same = Write(cloud, c.data, c.removed);
        ASSERT_TRUE(same.Ok());
        EXPECT_EQ(same.result->dataVersion, 1u);
    }
    // Covers the sign-in as well as both uploads, since the count was taken before them.
    EXPECT_EQ(Engine::Files::WritesMadeForTesting(), writes);

    // A later sign-in in this run sees the earlier one, and a real change stores both.
    clock->Advance(Engine::TimeSpan::FromHours(1));
    // It is 13:00 now. The 12:00 sign-in wrote no file, so the service must have kept its time in
    // memory to report it here.
    auto later = SignIn(cloud, "device-1", false);
    ASSERT_TRUE(later.Ok());
    EXPECT_EQ(later.result->lastLoginTime, Engine::DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    auto changed = Write(cloud, {{"RewardDataManager", "{\"coins\":6}"}});
    ASSERT_TRUE(changed.Ok());
    EXPECT_EQ(changed.result->dataVersion, 2u);
    // The changed value forces a write, and the pending sign-in time of 13:00 goes to the file
    // with it.
    EXPECT_GT(Engine::Files::WritesMadeForTesting(), writes);
    // A new service has no memory of the old one, so 13:00 and version 2 must both have been
    // stored.
    EmbeddedCloudService nextRun;
    auto next = SignIn(nextRun, "device-1", false);
    ASSERT_TRUE(next.Ok());
    EXPECT_EQ(next.result->lastLoginTime, Engine::DateTime(2024, 5, 1, 13, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(next.result->infoResultPayload->userDataVersion, 2u);
}

TEST_F(CloudTest, EntityObjectsAreWrittenReadAndDeletedOnTheOwnEntityOnly) {
    EmbeddedCloudService cloud;
    auto login = SignIn(cloud, "device-1");
    ASSERT_TRUE(login.Ok());
    // Kept for the whole test, to address this player's entity even while another player is signed
    // in.
    const std::string entity = login.result->entityToken.entity.id;

    auto created = Await<SetObjectsResult>([&](auto ok, auto fail) {
        cloud.SetObjects(SetOne(entity, "PersonalMail_7", "{\"MailConfigs\":[]}"), ok, fail);
    });
    ASSERT_TRUE(created.Ok());
    EXPECT_EQ(created.result->setResults.at(0).operation, SetObjectOperation::Created);
    ASSERT_TRUE(Await<SetObjectsResult>([&](auto ok, auto fail) {
                    cloud.SetObjects(SetOne(entity, "PersonalMail_3", "{\"MailConfigs\":[1]}"), ok, fail);
                }).Ok());
    // The same name as the first object, so the answer is Updated where the first call gave
    // Created.
    auto updated = Await<SetObjectsResult>([&](auto ok, auto fail) {
        cloud.SetObjects(SetOne(entity, "PersonalMail_7", "{\"MailConfigs\":[2]}"), ok, fail);
    });
    EXPECT_EQ(updated.result->setResults.at(0).operation, SetObjectOperation::Updated);

    auto read = Await<GetObjectsResult>([&](auto ok, auto fail) { cloud.GetObjects(ObjectsOf(entity), ok, fail); });
    ASSERT_TRUE(read.Ok());
    // Keys come back in the order they were first created. Updating PersonalMail_7 after
    // PersonalMail_3 was added does not move it to the end.
    ASSERT_EQ(read.result->objects.keys(), (std::vector<std::string>{"PersonalMail_7", "PersonalMail_3"}));
    EXPECT_EQ(read.result->objects.at("PersonalMail_7").dataObject, "{\"MailConfigs\":[2]}");

    auto removed = Await<SetObjectsResult>(
        [&](auto ok, auto fail) { cloud.SetObjects(SetOne(entity, "PersonalMail_7", std::nullopt, true), ok, fail); });
    EXPECT_EQ(removed.result->setResults.at(0).operation, SetObjectOperation::Deleted);
    auto again = Await<SetObjectsResult>(
        [&](auto ok, auto fail) { cloud.SetObjects(SetOne(entity, "PersonalMail_7", std::nullopt, true), ok, fail); });
    // Removing an object that is already gone succeeds and reports None, so a repeated delete does
    // no harm.
    EXPECT_EQ(again.result->setResults.at(0).operation, SetObjectOperation::None);

    // Refusals: data that is not JSON, another entity type, another player's entity.
    auto notJson = Await<SetObjectsResult>(
        [&](auto ok, auto fail) { cloud.SetObjects(SetOne(entity, "Broken", "{not json"), ok, fail); });
    EXPECT_EQ(notJson.Kind(), CloudErrorKind::InvalidObjectData);
    // The id is the player's own, so it is the type alone that gets this request refused.
    GetObjectsRequest wrongType{EntityKey{entity, "master_player_account"}};
    EXPECT_EQ(Await<GetObjectsResult>([&](auto ok, auto fail) { cloud.GetObjects(wrongType, ok, fail); }).Kind(),
              CloudErrorKind::InvalidEntity);
    // The session now belongs to device-2 while `entity` still names the first player's entity.
    ASSERT_TRUE(SignIn(cloud, "device-2").Ok());
    auto foreign = Await<SetObjectsResult>(
        [&](auto ok, auto fail) { cloud.SetObjects(SetOne(entity, "X", "{}"), ok, fail); });
    EXPECT_EQ(foreign.Kind(), CloudErrorKind::NotAuthorized);

    // Back to the owner to see what is left: PersonalMail_7 was deleted, and neither refused write
    // stored anything.
    ASSERT_TRUE(SignIn(cloud, "device-1", false).Ok());
    auto left = Await<GetObjectsResult>([&](auto ok, auto fail) { cloud.GetObjects(ObjectsOf(entity), ok, fail); });
    EXPECT_EQ(left.result->objects.keys(), (std::vector<std::string>{"PersonalMail_3"}));
}

TEST_F(CloudTest, DeletingAPlayerRemovesItsAccountAndEndsItsSession) {
    EmbeddedCloudService cloud;
    auto login = SignIn(cloud, "device-1");
    ASSERT_TRUE(login.Ok());
    // The id is needed after the deletion, to show that the old account cannot be found and that
    // its id is not given out again.
    const std::string id = login.result->playerId;
    ASSERT_TRUE(Write(cloud, {{"a", "1"}}).Ok());

    auto info = Await<GetAccountInfoResult>(
        [&](auto ok, auto fail) { cloud.GetAccountInfo(GetAccountInfoRequest{id}, ok, fail); });
    ASSERT_TRUE(info.Ok());
    EXPECT_EQ(info.result->accountInfo.playerId, id);

    auto deleted = Await<DeletePlayerResult>(
        [&](auto ok, auto fail) { cloud.DeletePlayer(DeletePlayerRequest{id}, ok, fail); });
    ASSERT_TRUE(deleted.Ok());
    EXPECT_FALSE(cloud.HasSession());
    // Create is off here; otherwise the check would make the account whose absence it is looking
    // for.
    EXPECT_EQ(SignIn(cloud, "device-1", false).Kind(), CloudErrorKind::AccountNotFound);

    // A fresh account for the same device starts from nothing.
    auto fresh = SignIn(cloud, "device-1");
    ASSERT_TRUE(fresh.Ok());
    EXPECT_TRUE(fresh.result->newlyCreated);
    EXPECT_NE(fresh.result->playerId, id);
    // The deleted account had reached version 1, so a 0 shows that nothing of its data came back.
    EXPECT_EQ(fresh.result->infoResultPayload->userDataVersion, 0u);
    auto gone = Await<GetAccountInfoResult>(
        [&](auto ok, auto fail) { cloud.GetAccountInfo(GetAccountInfoRequest{id}, ok, fail); });
    EXPECT_EQ(gone.Kind(), CloudErrorKind::AccountNotFound);
    // One file remains, that of the fresh account, so deleting the player removed its file as
    // well.
    EXPECT_EQ(Engine::Files::ListFiles(cloud.Folder() / "players", "*.json").size(), 1u);
}

TEST_F(CloudTest, InjectedFailuresChangeNothingAndLatencyHoldsTheAnswer) {
    EmbeddedCloudService cloud;
    ASSERT_TRUE(SignIn(cloud, "device-1").Ok());

    // The last argument is how many calls are to fail: the next two writes are refused and the
    // third goes through.
    cloud.InjectFailure(CloudOperation::UpdateUserData, CloudErrorKind::ServiceUnavailable, 2);
    auto failed = Write(cloud, {{"a", "1"}});
    EXPECT_EQ(failed.Kind(), CloudErrorKind::ServiceUnavailable);
    EXPECT_EQ(failed.error->httpStatus, 503);
    EXPECT_EQ(Write(cloud, {{"a", "1"}}).Kind(), CloudErrorKind::ServiceUnavailable);
    auto written = Write(cloud, {{"a", "2"}});
    ASSERT_TRUE(written.Ok());
    // The first write that succeeds gets version 1, although it is the third attempt.
    EXPECT_EQ(written.result->dataVersion, 1u) << "failed writes must not count";
    // Failed calls count as calls: two refused and one accepted make 3.
    EXPECT_EQ(cloud.CallCount(CloudOperation::UpdateUserData), 3);

    // An unavailable cloud answers with ConnectionError, a different kind from the
    // ServiceUnavailable injected above.
    cloud.SetUnavailable(true);
    EXPECT_EQ(SignIn(cloud, "device-1").Kind(), CloudErrorKind::ConnectionError);
    cloud.SetUnavailable(false);

    // The first number is in frames and the second in seconds, so this holds the answer for four
    // frames.
    cloud.SetLatency(Latency{4, 0.0});
    EXPECT_EQ(SignIn(cloud, "device-1").frames, 4);
    // 1.5 s at 60 frames a second: the answer comes in frame 90.
    cloud.SetLatency(Latency{1, 1.5});
    // Needs a higher limit than the usual 10 frames, or the wait would end long before frame 90.
    // The bounds below allow one frame either way.
    auto slow = SignIn(cloud, "device-1", false, 200);
    EXPECT_TRUE(slow.Ok());
    EXPECT_GE(slow.frames, 89);
    EXPECT_LE(slow.frames, 91);
}

// A returning player's session reads the player file once, at the sign-in: the name set at the
// start and every push after it answer from the account the session holds, and what they wrote
// is what the next run's sign-in reads.
TEST_F(CloudTest, ASessionReadsThePlayerFileOnceAndItsWritesReachTheNextRun) {
    // Declared outside the block because the path is needed after the first service is gone.
    std::filesystem::path file;
    {
        EmbeddedCloudService cloud;
        auto login = SignIn(cloud, "device-1");
        ASSERT_TRUE(login.Ok());
        // A store over the same folder is used here just to work out the path of the player's
        // file.
        file = CloudAccountStore(cloud.Folder()).PlayerFile(login.result->playerId);
    }
    // Any write still queued from the first run has to be finished before the counting starts and
    // the next service opens the folder.
    Engine::BackgroundWrites::Drain();
    Engine::Files::CountReadsForTesting(true);
    EmbeddedCloudService cloud;
    ASSERT_TRUE(SignIn(cloud, "device-1", false).Ok());
    auto named = Await<UpdateDisplayNameResult>([&](auto ok, auto fail) {
        cloud.UpdateDisplayName(UpdateDisplayNameRequest{"Player 7"}, ok, fail);
    });
    ASSERT_TRUE(named.Ok());
    ASSERT_TRUE(Write(cloud, {{"RewardDataManager", "{\"coins\":5}"}}).Ok());
    ASSERT_TRUE(Write(cloud, {{"RewardDataManager", "{\"coins\":9}"}}).Ok());
    auto read = Await<GetUserDataResult>([&](auto ok, auto fail) { cloud.GetUserData(GetUserDataRequest{}, ok, fail); });
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.result->dataVersion, 2u);
    EXPECT_EQ(read.result->data.at("RewardDataManager").value, "{\"coins\":9}");
    // One read, made for the sign-in, although a name change, two uploads and a data read came
    // after it.
    EXPECT_EQ(Engine::Files::ReadsForTesting()[file], 1u);
    Engine::Files::CountReadsForTesting(false);

    // The uploads may still be waiting in the background. They must be in the file before a new
    // service reads it.
    Engine::BackgroundWrites::Drain();
    EmbeddedCloudService nextRun;
    auto again = SignIn(nextRun, "device-1", false);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.result->infoResultPayload->userDataVersion, 2u);
    EXPECT_EQ(again.result->infoResultPayload->userData->at("RewardDataManager").value, "{\"coins\":9}");
    auto profile = Await<GetAccountInfoResult>(
        [&](auto ok, auto fail) { nextRun.GetAccountInfo(GetAccountInfoRequest{again.result->playerId}, ok, fail); });
    ASSERT_TRUE(profile.Ok());
    EXPECT_EQ(profile.result->accountInfo.titleInfo.displayName, "Player 7");
}

TEST_F(CloudTest, AccountSurvivesDeletingTheLocalSaveButNotItsOwnFolder) {
    // Outlives the block below, which ends the first run by destroying its service.
    std::string playerId;
    {
        EmbeddedCloudService cloud;
        auto login = SignIn(cloud, "device-1");
        ASSERT_TRUE(login.Ok());
        playerId = login.result->playerId;
        ASSERT_TRUE(Write(cloud, {{"CoreGamePlayDataManager", "{\"level\":7}"}}).Ok());
    }
    // A "reinstall": everything in the data folder goes except the cloud's own folder.
    ASSERT_TRUE(Engine::Files::WriteAllText(data->Path() / "PlayerPrefs.json", "{}"));
    for (const auto& entry : std::filesystem::directory_iterator(data->Path()))
        if (entry.path().filename() != EmbeddedCloudService::kFolderName) std::filesystem::remove_all(entry.path());

    EmbeddedCloudService reinstalled;
    auto login = SignIn(reinstalled, "device-1", false);
    ASSERT_TRUE(login.Ok());
    // With create off and the same id returned, the account was found again and not made anew.
    EXPECT_EQ(login.result->playerId, playerId);
    // One upload was made before the reinstall, and the sign-ins have not raised the version.
    EXPECT_EQ(login.result->infoResultPayload->userDataVersion, 1u);
    EXPECT_EQ(login.result->infoResultPayload->userData->at("CoreGamePlayDataManager").value, "{\"level\":7}");

    // A lost index is rebuilt from the player files.
    std::filesystem::remove(reinstalled.Folder() / "index.json");
    // The same service is asked again, so this sign-in has to manage without the index file it
    // used before.
    EXPECT_EQ(SignIn(reinstalled, "device-1", false).result->playerId, playerId);

    // Without the player files there is nothing left to rebuild the index from, so the account is
    // gone for good.
    std::filesystem::remove_all(reinstalled.Folder());
    EXPECT_EQ(SignIn(reinstalled, "device-1", false).Kind(), CloudErrorKind::AccountNotFound);
}

TEST_F(CloudTest, ADamagedIndexIsKeptAsideAndNeverMakesASecondAccount) {
    EmbeddedCloudService cloud;
    auto first = SignIn(cloud, "device-1");
    ASSERT_TRUE(first.Ok());
    const std::string playerId = first.result->playerId;
    ASSERT_TRUE(Write(cloud, {{"Coins", "{\"value\":55}"}}).Ok());
    const std::filesystem::path index = cloud.Folder() / "index.json";

    // `keptAside` says whether a copy of the index with the damaged suffix is expected. The last
    // two cases have the right shape and are merely out of date, so none is made for them.
    struct Case {
        const char* what;
        const char* text;
        bool keptAside;
    };
    const Case cases[] = {
        {"an id of the wrong kind", R"({"customIds":{"device-1":5}})", true},
        {"a list where a map belongs", R"({"customIds":["device-1"]})", true},
        {"an empty player id", R"({"customIds":{"device-1":""}})", true},
        {"not an object", R"([1,2])", true},
        {"well formed but missing the entry", R"({"customIds":{}})", false},
        {"pointing at no player file", R"({"customIds":{"device-1":"0000"}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy left by the case before, which would otherwise make the cases that
        // expect none fail.
        std::filesystem::remove(std::filesystem::path(index.string() + kDamagedSuffix));
        ASSERT_TRUE(Engine::Files::WriteAllText(index, c.text));
        Engine::LogCapture log;
        // Create is on deliberately: a service that took the bad index at its word would make a
        // second account here, and the id check below would catch it.
        auto again = SignIn(cloud, "device-1");
        ASSERT_TRUE(again.Ok());
        EXPECT_FALSE(again.result->newlyCreated);
        EXPECT_EQ(again.result->playerId, playerId);
        // The stored value shows that the real account was opened, with its data, and not an empty
        // one under the same id.
        EXPECT_EQ(again.result->infoResultPayload->userData->at("Coins").value, "{\"value\":55}");
        EXPECT_EQ(Engine::Files::ReadAllText(index.string() + kDamagedSuffix).has_value(), c.keptAside);
        // A warning is due in all six cases, also where no copy is kept.
        EXPECT_TRUE(log.Contains("Cloud", Engine::LogLevel::Warning));
        // Listed again: the next sign-in needs no search.
        Engine::LogCapture quiet;
        EXPECT_EQ(SignIn(cloud, "device-1", false).result->playerId, playerId);
        EXPECT_FALSE(quiet.Contains("Cloud", Engine::LogLevel::Warning));
    }
}

TEST_F(CloudTest, ADamagedPlayerFileIsKeptAsideAndTheNewAccountIsLogged) {
    EmbeddedCloudService cloud;
    auto first = SignIn(cloud, "device-1");
    ASSERT_TRUE(first.Ok());
    // Asks a store over the same folder for the path, so the test does not depend on how player
    // files are named.
    const std::filesystem::path file = CloudAccountStore(cloud.Folder()).PlayerFile(first.result->playerId);
    // The text stops in the middle of an object, so it is not valid JSON and the account cannot be
    // recovered from it.
    ASSERT_TRUE(Engine::Files::WriteAllText(file, R"({"playerId":7,"userData":{"Coins":)"));

    Engine::LogCapture log;
    auto again = SignIn(cloud, "device-1");
    ASSERT_TRUE(again.Ok());
    // Unlike a damaged index, a damaged player file has no other source to rebuild it from, so the
    // sign-in makes a new account.
    EXPECT_TRUE(again.result->newlyCreated);
    EXPECT_TRUE(log.Contains("could not be read", Engine::LogLevel::Warning));
    // The old text must be kept unchanged, because the file beside it may now belong to other
    // data.
    EXPECT_EQ(Engine::Files::ReadAllText(file.string() + kDamagedSuffix), R"({"playerId":7,"userData":{"Coins":)");
}

TEST_F(CloudTest, NoAccountIdTokenOrCodeReachesTheLog) {
    // Starts before the service is created, so that lines logged during its construction are
    // captured too.
    Engine::LogCapture log;
    EmbeddedCloudService cloud;
    auto login = SignIn(cloud, "device-1");
    ASSERT_TRUE(login.Ok());
    // Issued directly, so the test knows both the code and the identity behind it and can search
    // the log for them.
    std::string code = AuthCodeExchange::Issue(AuthCodeExchange::kGameServices, "gs-player");
    ASSERT_TRUE(Await<LinkResult>([&](auto ok, auto fail) {
                    cloud.LinkGameServices(LinkGameServicesRequest{code, false}, ok, fail);
                }).Ok());
    // Uses the spent code again to get an error, whose report is searched along with the log.
    auto reused = Await<LinkResult>(
        [&](auto ok, auto fail) { cloud.LinkGameServices(LinkGameServicesRequest{code, false}, ok, fail); });
    EXPECT_EQ(reused.Kind(), CloudErrorKind::InvalidAuthCode);
    // Deletion is included because it handles the account id as well. The strings in `login`
    // remain usable after it.
    ASSERT_TRUE(Await<DeletePlayerResult>([&](auto ok, auto fail) {
                    cloud.DeletePlayer(DeletePlayerRequest{login.result->playerId}, ok, fail);
                }).Ok());

    // An empty log would pass the search below without proving anything.
    ASSERT_FALSE(log.Entries().empty());
    // Covers the ids of the player, entity, device and linked identity, the two tokens and the
    // code. Add any new secret the service handles to this list.
    for (const std::string& secret : {login.result->playerId, login.result->sessionToken,
                                      login.result->entityToken.token, login.result->entityToken.entity.id, code,
                                      std::string("device-1"), std::string("gs-player")}) {
        // The message does not print the secret itself, so a failing run does not put it in the
        // test output.
        EXPECT_FALSE(log.Contains(secret)) << "a log line carries a secret";
        EXPECT_FALSE(reused.error->Report().find(secret) != std::string::npos);
    }
}
