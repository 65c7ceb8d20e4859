/*
 * Gives the mail tests a scene that runs the mail box manager against an embedded cloud, a
 * controlled clock and the reward store, with helpers that write mail JSON. SetUp installs clock,
 * cloud, phone and terms; a test then calls Start, and SignIn after it where the account matters,
 * since PutObject and ObjectNames use the entity id it stores. Cloud answers arrive through
 * callbacks while Frames steps the engine. Start creates the scene's components anew, so pointers
 * such as mail change with each Start or Restart.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/engine.h"
#include "engine/scene/prefab.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/mail/i_cloud_save_service.h"
#include "gameflow/mail/mail_box_manager.h"
#include "persistence/gameplay/persistence_scene_fixture.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "platform/cloud/embedded_cloud_service.h"
#include "platform/cloud/result_delivery.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/services.h"
#include "support/source_folders.h"

namespace MailScene {

using Orvyn::CoreGame::ICloudSaveService;
using Orvyn::CoreGame::MailBoxManager;
using Orvyn::KestrunFramework::CustomBehaviour;

// The game's cloud client as far as the mail box uses it, over the platform's cloud service:
// the objects of the signed-in player's title entity.
class PlatformCloudSaveService : public CustomBehaviour, public ICloudSaveService {
public:
    // Shared with the fixture and set by Start; it must be set before the first request, as the
    // methods use it unchecked.
    std::shared_ptr<Platform::EmbeddedCloudService> service;
    // Empty until SignIn fills it from the login answer. A restart makes a new client, so it has
    // to be filled again.
    std::string entityId;

    // Each way out answers through value: no session and a cloud error both give an empty map, so
    // the caller cannot tell either from an account without objects.
    void GetTitlePlayerAccountObjectsData(std::function<void(const ObjectsData&)> value) override {
        if (!service->HasSession()) {
            Platform::DeliverOnMainThread({}, [value] { value({}); });
            return;
        }
        Platform::GetObjectsRequest request;
        request.entity.id = entityId;
        service->GetObjects(
            request,
            [value](const Platform::GetObjectsResult& result) {
                ObjectsData objects;
                for (const auto& [name, object] : result.objects) objects[name] = object.dataObject;
                value(objects);
            },
            [value](const Platform::CloudError&) { value({}); });
    }
    void SetTitlePlayerAccountObjectsData(const std::string& objectName, const std::string& objectData,
                                          std::function<void(bool)> value, bool isDeletObject) override {
        // Returns without calling value, so a caller must not make anything essential wait for the
        // answer.
        if (!service->HasSession()) return;
        Platform::SetObjectsRequest request;
        request.entity.id = entityId;
        // A delete sends no data at all, only the name and the flag; objectData is then ignored.
        request.objects.push_back(
            {objectName, isDeletObject ? std::nullopt : std::optional<std::string>(objectData), isDeletObject});
        // The callback may be empty, hence the check before it is called with the outcome.
        service->SetObjects(
            request, [value](const Platform::SetObjectsResult&) { if (value) value(true); },
            [value](const Platform::CloudError&) { if (value) value(false); });
    }
};

// The fly factory, for a scene without the reward popup: its flights in order.
class ScriptedFlights : public CustomBehaviour, public Orvyn::Persistence::IFxItemFactory {
public:
    std::vector<std::string> flights;
    // The "item " prefix keeps these apart from currency flights, which read like "Coin x5".
    // Neither method calls the completion callbacks it is given.
    void PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform*, std::function<void()>) override {
        flights.push_back("item " + rewardId);
    }
    void PlayCurrencyCollectAnimation(const std::string& itemId, Engine::Vector3, int objectCount, float,
                                      std::function<void()>, std::function<void()>) override {
        flights.push_back(itemId + " x" + std::to_string(objectCount));
    }
};

// The main scene of the mail box: the reward store (coins 250, gems 15, energy 100), the
// mail box manager, the cloud client over the platform's cloud service and a canvas. The
// game clock reads 10 March 2025, 12:00 UTC (zone offset 0); the device clock says 2031, so
// a window read from it would be wrong.
class MailSceneTest : public PersistenceSceneTest::RewardSceneFixture {
protected:
    // Thirty frames make one second, so Frames(3) is a tenth of a second.
    static constexpr double kDt = 1.0 / 30;
    static Engine::DateTime GameNow() { return Engine::DateTime(2025, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc); }

    // Optional because the replaced clock exists only between SetUp and TearDown.
    std::optional<Engine::ScopedClock> clock;
    std::shared_ptr<Platform::EmbeddedCloudService> cloud;
    std::shared_ptr<Platform::DesktopPhoneServices> phone;
    // The pointers from here on belong to the scene and are set by Start; they are null before it.
    MailBoxManager* mail = nullptr;
    PlatformCloudSaveService* cloudClient = nullptr;
    ScriptedFlights* flights = nullptr;
    Engine::Canvas* canvas = nullptr;

    void SetUp() override {
        RewardSceneFixture::SetUp();
        clock.emplace(Engine::DateTime(2031, 6, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
        (*clock)->SetMonotonicMs(7'200'000);
        // Follows the clock's replacement so that game time is anchored on the test's clock, which
        // Advance can then move.
        AnchorGameClock();
        cloud = std::make_shared<Platform::EmbeddedCloudService>();
        Platform::Services::SetCloud(cloud);
        phone = std::make_shared<Platform::DesktopPhoneServices>();
        Platform::Services::SetPhone(phone);
        Engine::Localisation& terms = Engine::Localisation::ResetMain();
        // A language file that cannot be read becomes empty text, so the read itself does not stop
        // the set-up.
        terms.LoadLanguageText(
            Engine::Files::ReadAllText(TestSourceFolders::Assets() / "localisation/mail/English.json").value_or(""),
            "mail/English.json");
        terms.SetCurrentLanguage("English");
    }
    void TearDown() override {
        // The scene goes first, while the terms, services and clock that its objects may use still
        // exist. The clock is dropped last.
        RewardSceneFixture::TearDown();
        Engine::Prefabs::Clear();
        Engine::Localisation::ReleaseMain();
        Platform::Services::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
        clock.reset();
    }

    static void AnchorGameClock() {
        Orvyn::Foundation::CustomeTimer::Reset();
        // Puts game time at noon on 10 March whatever the device clock says.
        Orvyn::Foundation::CustomeTimer::startTime = GameNow();
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }

    // A start of the game: a fresh scene with the store and the mail box, signed out.
    void Start(const std::function<void()>& more = {}) {
        BuildScene([&] {
            AddRewardStore();
            AddHandler<Orvyn::Persistence::CurrencyDataHandler>("Energy", R"({"rewardIds":["Energy"],"defaultValue":[100]})");
            mail = Add<MailBoxManager>("MailBoxManager");
            cloudClient = Add<PlatformCloudSaveService>("CloudSaveService");
            cloudClient->service = cloud;
            flights = Add<ScriptedFlights>("FxItemFactory");
            canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
            // Runs last in the build, so a test's additions can already use the canvas and the
            // manager.
            if (more) more();
        });
        // A first start takes the defaults; a later one reads what the last one saved.
        store.manager->Init();
        // Comes after Init, which prepares the store. With nothing saved yet the text is empty and
        // the defaults stand: 250 coins, 15 gems, 100 energy.
        store.manager->SetSaveData(
            Orvyn::Persistence::GameDataStorage::LoadData(store.manager->GetId()).value_or(std::string()));
    }
    // The next start: memory gone, files and preferences (and the cloud's accounts) kept.
    void Restart(const std::function<void()>& more = {}) {
        // Preferences are written out before memory is dropped; otherwise the record of claimed
        // mails would be lost with it.
        Engine::PlayerPrefs::Save();
        NewProcess();
        // Game time returns to noon, so an Advance made before the restart no longer counts.
        AnchorGameClock();
        // A new service object carries no session over, which is why tests sign in again after a
        // restart.
        cloud = std::make_shared<Platform::EmbeddedCloudService>();
        Platform::Services::SetCloud(cloud);
        Start(more);
    }

    void SignIn() {
        Platform::LoginWithCustomIdRequest request;
        // The id is fixed, so the first login creates the account and a later one, after a restart
        // too, reaches the same account and its objects.
        request.customId = "install-7f3a";
        request.createAccount = true;
        bool done = false;
        cloud->LoginWithCustomId(
            request,
            [&](const Platform::LoginResult& result) {
                cloudClient->entityId = result.entityToken.entity.id;
                done = true;
            },
            [&](const Platform::CloudError& error) { ADD_FAILURE() << error.Report(); });
        // Steps the engine until the answer is in, ten frames at most, so a lost answer fails the
        // test instead of hanging it.
        for (int i = 0; i < 10 && !done; ++i) Frames(1);
        ASSERT_TRUE(done);
    }
    // The back office leaves a personal mail list on the signed-in account.
    void PutObject(const std::string& name, const std::string& json) {
        // Needs SignIn first for the entity id. It writes to the cloud directly, past the game's
        // client, and the manager sees the object at its next fetch.
        Platform::SetObjectsRequest request;
        request.entity.id = cloudClient->entityId;
        request.objects.push_back({name, json, false});
        bool done = false;
        cloud->SetObjects(request, [&](const Platform::SetObjectsResult&) { done = true; },
                          [&](const Platform::CloudError& error) { ADD_FAILURE() << error.Report(); });
        for (int i = 0; i < 10 && !done; ++i) Frames(1);
    }
    std::vector<std::string> ObjectNames() {
        std::vector<std::string> names;
        Platform::GetObjectsRequest request;
        request.entity.id = cloudClient->entityId;
        bool done = false;
        // Asks the cloud itself, so the names show what the account really holds and not what the
        // manager lists.
        cloud->GetObjects(
            request,
            [&](const Platform::GetObjectsResult& result) {
                for (const auto& [name, object] : result.objects) names.push_back(name);
                done = true;
            },
            [&](const Platform::CloudError& error) { ADD_FAILURE() << error.Report(); });
        for (int i = 0; i < 10 && !done; ++i) Frames(1);
        return names;
    }

    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const auto& m : mail->Mails().MailConfigs) ids.push_back(m.Id);
        return ids;
    }
    std::int32_t Coins() const { return store.manager->GetRewardValue("Coin"); }
    std::int32_t Gems() const { return store.manager->GetRewardValue("Gem"); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kDt);
    }

    // A mail's JSON: an id, a window and slots.
    static std::string Mail(const std::string& id, const std::string& start, const std::string& end,
                            const std::string& slots, bool personal = false) {
        // Title and entry text come from the id: "gift" gives "Mail gift" and "About gift".
        // Nothing is escaped, so the parts must not contain quotes or backslashes. Several slots
        // are joined with commas by the caller.
        return std::string(R"({"isPersonalMail":)") + (personal ? "true" : "false") + R"(,"Id":")" + id +
               R"(","StartDate":")" + start + R"(","EndDate":")" + end + R"(","ButtonDescription":"About )" + id +
               R"(","Title":"Mail )" + id + R"(","mailSlotConfigList":[)" + slots + "]}";
    }
    static std::string CoinSlot(int amount) {
        return R"({"mailSlotType":0,"rewardMailComponentData":{"rewardPlayerDatas":[{"rewardId":"Coin","quantity":)" +
               std::to_string(amount) + "}]}}";
    }
    static std::string Text(const std::string& body) {
        return R"({"mailSlotType":1,"textMailComponentData":{"Description":")" + body + R"("}})";
    }
    static std::string Update(const std::string& url, const std::string& rewards) {
        // The rewards are inserted as raw JSON: an object with rewardPlayerDatas, or null for an
        // update that pays nothing.
        return R"({"mailSlotType":2,"updateMailComponentData":{"Url":")" + url +
               R"(","UpdateMessage":"Update now","CurrencyMailRewards":)" + rewards + "}}";
    }
    static std::string List(const std::vector<std::string>& mails) {
        std::string text = R"({"MailConfigs":[)";
        // The comma goes before each mail but the first, so an empty vector still gives a valid
        // list.
        for (size_t i = 0; i < mails.size(); ++i) text += (i ? "," : "") + mails[i];
        return text + "]}";
    }
    static Orvyn::CoreGame::MailRemoteConfig Parse(const std::string& text) {
        auto list = Orvyn::CoreGame::ParseMailRemoteConfig(text);
        // Text that cannot be read fails the test here and prints itself; the test then goes on
        // with an empty list.
        EXPECT_TRUE(list.has_value()) << text;
        return list.value_or(Orvyn::CoreGame::MailRemoteConfig{});
    }
};

}  // namespace MailScene
