#pragma once

// The leaderboard manager in a small scene of its own, over the stand-in SDK: the SDK's six
// messages are raised by its client as the bridge raises them on the main thread, and what the
// manager tells the SDK is read back from the stand-in's calls. Stand-ins journal what the
// manager asks of the scene (the popup queue, the analytics) and count the icons; the views are
// plain views. A restart is a new process on the same data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/content_services.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/event_kit/sdk_message_gate.h"
#include "features/leaderboard/i_leaderboard_icon.h"
#include "features/leaderboard/i_leaderboard_scene.h"
#include "features/leaderboard/i_leaderboard_views.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"
#include "support/feature_scene.h"
#include "support/sdk_bridge_reset.h"
#include "ui/views/base_view.h"

namespace LeaderboardScene {

using namespace Orvyn::Feature::NewLeaderBoard;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::TessaraSdk::LeaderboardRewardList;
using Orvyn::TessaraSdk::LeaderboardRewardTable;
using Orvyn::TessaraSdk::LeaderboardStandings;
using Orvyn::TessaraSdk::TsSdkLeaderBoard;

// Start overwrites the flag with the fixture's managersReady. A test that wants the managers to
// become ready later starts with that false and then sets ready here.
class FakeReady : public CustomBehaviour, public Orvyn::MetaGame::EventKit::IAllManagersInitialized {
public:
    bool ready = true;
    bool IsAllManagersInitialized() const override { return ready; }
};

// Keeps what is queued (one entry a view, as the manager takes an old one off first).
class FakeScene : public CustomBehaviour, public ILeaderboardScene {
public:
    struct Entry {
        Orvyn::UI::BaseView* view;
        std::function<void()> action;
    };
    std::vector<Entry> queued;
    // Start points this at the fixture's journal as soon as the component is added. The reporting
    // methods and QueuePopup write through it unchecked, so it must be set before the manager
    // runs.
    std::vector<std::string>* journal = nullptr;
    // This and userName belong to the component, so a restart puts them back to their defaults and
    // a test has to set them again.
    bool inMeta = true;
    std::string userName;

    // The action is only stored, not run. The entry goes to the back even if the view is already
    // queued, so a duplicate would show in queued and in the journal.
    void QueuePopup(Orvyn::UI::BaseView* view, std::function<void()> action) override {
        queued.push_back({view, std::move(action)});
        journal->push_back("queue " + view->gameObject()->name());
    }
    // Removal drops every entry of the view, does nothing when there is none, and leaves no
    // journal line.
    void RemoveQueuedPopup(Orvyn::UI::BaseView* view) override {
        std::erase_if(queued, [&](const Entry& e) { return e.view == view; });
    }
    // Open means the view itself is active, so a popup that is only queued counts as closed until
    // its action shows it.
    bool IsPopupOpen(const Orvyn::UI::BaseView* view) const override { return view->IsActive(); }
    bool IsInMeta() const override { return inMeta; }
    std::string UserName() const override { return userName; }
    std::string UserProfileId() const override { return "chef"; }
    std::vector<std::string> AvatarIds() const override { return {"a1"}; }
    // The path is built from the id, so the one avatar a1 gives sprite/a1.
    std::string AvatarSprite(const std::string& id) const override { return "sprite/" + id; }
    void ReportPopupOpen(bool automatic) override { journal->push_back(automatic ? "popup auto" : "popup tap"); }
    void ReportJoined(std::int32_t id) override { journal->push_back("kv Joined " + std::to_string(id)); }
    // For leaderboard 7 and rank 1 the line reads "kv Reward 7 rank 1". Tests compare these
    // strings, so a change of wording here changes what they must expect.
    void ReportReward(std::int32_t id, std::int32_t rank) override {
        journal->push_back("kv Reward " + std::to_string(id) + " rank " + std::to_string(rank));
    }
    void ReportEnd(std::int32_t id) override { journal->push_back("kv End " + std::to_string(id)); }
    void ReportExpire(std::int32_t id) override { journal->push_back("kv Expire " + std::to_string(id)); }
    // Opens the queue's entries in order, as the popup queue would.
    void OpenAll() {
        while (!queued.empty()) {
            // The action is moved out and its entry erased before it runs, because the action may
            // queue or remove popups and so change the vector. Entries it adds are opened by the
            // same loop.
            auto action = std::move(queued.front().action);
            queued.erase(queued.begin());
            action();
        }
    }
};

// The views are handed in by Start. Both reward-showing methods journal the call, keep the tap's
// action and show the view, and nothing is claimed until Claim is called.
class FakeViews : public CustomBehaviour, public ILeaderBoardViews {
public:
    Orvyn::UI::BaseView* screen = nullptr;
    Orvyn::UI::BaseView* end = nullptr;
    Orvyn::UI::BaseView* rank = nullptr;
    Orvyn::UI::BaseView* reward = nullptr;
    // The rank view and the reward popup share this one slot, so showing either replaces an action
    // that has not been claimed yet.
    std::function<void()> claim;
    std::vector<std::string>* journal = nullptr;

    Orvyn::UI::BaseView* Screen() override { return screen; }
    void ShowScreen() override {
        journal->push_back("screen.show");
        screen->ShowView();
    }
    Orvyn::UI::BaseView* EndPopup() override { return end; }
    // The scene has no join or announcement popup, so the manager gets null for both.
    Orvyn::UI::BaseView* JoinPopup() override { return nullptr; }
    Orvyn::UI::BaseView* AnnouncementPopup() override { return nullptr; }
    Orvyn::UI::BaseView* RankView() override { return rank; }
    void ShowRankView(std::int32_t r, const std::vector<RewardData>& rewards, std::function<void()> tap) override {
        // The number after "with" is the count of rewards, not an amount: rank 1 with two rewards
        // gives "rank.show 1 with 2".
        journal->push_back("rank.show " + std::to_string(r) + " with " + std::to_string(rewards.size()));
        claim = std::move(tap);
        rank->ShowView();
    }
    Orvyn::UI::BaseView* RewardPopup() override { return reward; }
    void ShowRewardPopup(const std::vector<RewardData>& rewards, std::function<void()> tap) override {
        journal->push_back("reward.show " + std::to_string(rewards.size()));
        claim = std::move(tap);
        reward->ShowView();
    }
    // The tap on the claim: the action once, then the view hides.
    void Claim(Orvyn::UI::BaseView* view) {
        // A fatal assertion leaves only this helper. The calling test goes on unless it wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(claim);
        auto action = std::move(claim);
        // The slot is emptied before the action runs, so an action that shows another reward can
        // store its own tap without having it wiped afterwards. If none is stored, a second Claim
        // fails the assertion above.
        claim = nullptr;
        action();
        view->HideView();
    }
};

// The manager's last SetActive is kept in active, which starts false. Start adds two of these and
// clears meta on the second, so the manager finds one icon of each kind.
class FakeIcon : public CustomBehaviour, public ILeaderBoardIcon {
public:
    bool meta = true;
    bool active = false;
    bool IsMetaIcon() const override { return meta; }
    void SetActive(bool on) override { active = on; }
};

// Serves raise onServed as the level manager does.
class FakeLevels : public CustomBehaviour, public Orvyn::CoreGame::ICoreLevelManager {
public:
    void Init() override {}
    void RegisterOnLevelChangeAction(const Engine::Object*, Orvyn::CoreGame::LevelAction, Engine::SignalKey) override {}
    void DeRegisterOnLevelChangeAction(Engine::SignalKey) override {}
    bool IsLevelCompleted() override { return false; }
    bool IsOrderServed(const std::string&) const override { return false; }
    // The event is raised at once and nothing is remembered: IsOrderServed stays false, and
    // serving the same order twice raises two events.
    void Serve(const std::string& orderId, Orvyn::CoreGame::ServeKind kind) override {
        Orvyn::CoreGame::ServeEvent served;
        served.orderId = orderId;
        served.kind = kind;
        RaiseServed(served);
    }
    std::int32_t GetCurrentLevelNo() const override { return 5; }
    const Orvyn::CoreGame::LevelDataSO* GetCurrentLevelDataSO() const override { return nullptr; }
    void ShowLevelCompleteView() override {}
    void OnLevelCompleteAnalyticsEvent() override {}
    std::vector<RewardData> GetCurrentLevelRewardData() const override { return {}; }
    void ClaimLevel(std::int32_t) override {}
};

// The id lists and assets belong to the fixture and are filled once in SetUp, so the scene built
// after a restart uses the same ones. The raw pointers belong to the scene that Start built last
// and are null before the first Start.
class LeaderboardSceneTest : public FeatureSceneTest {
protected:
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::shared_ptr<Orvyn::Foundation::BotProfileDataSO> bots = std::make_shared<Orvyn::Foundation::BotProfileDataSO>();
    std::shared_ptr<LeaderBoardEventDataSO> asset = std::make_shared<LeaderBoardEventDataSO>();
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;
    FakeReady* ready = nullptr;
    FakeScene* scene = nullptr;
    FakeViews* views = nullptr;
    FakeIcon* metaIcon = nullptr;
    FakeIcon* boardIcon = nullptr;
    FakeLevels* levels = nullptr;
    TsSdkLBManager* manager = nullptr;
    // Read once in each Start, so it must be set before that call. It keeps its value over a
    // restart.
    bool managersReady = true;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
        bots->botNames = {"Bot", "", "Rosa", "Kofi"};
        asset->playerProfileBGList = {"you", "bg1", "bg2", "bg3"};
    }
    void TearDown() override {
        ResetSdkBridge();
        Platform::Services::SetSdk(nullptr);
        FeatureSceneTest::TearDown();
    }
    void ResetProcess() override {
        FeatureSceneTest::ResetProcess();
        ResetSdkBridge();
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(SdkOptions());
        Platform::Services::SetSdk(sdk);
    }
    virtual Platform::Sdk::EmbeddedSdkOptions SdkOptions() const {
        Platform::Sdk::EmbeddedSdkOptions options;
        options.leaderboard.enabled = false;  // the tests send the messages themselves
        return options;
    }
    static Orvyn::UI::BaseView* View(const char* name) {
        auto* go = Engine::GameObject::Create(name);
        auto* view = go->AddComponent<Orvyn::UI::BaseView>();
        // Views start inactive, so IsPopupOpen is false until something shows them. The object's
        // name is what QueuePopup writes to the journal.
        go->SetActive(false);
        return view;
    }
    void Start() {
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            ready = services->AddComponent<FakeReady>();
            ready->ready = managersReady;
            scene = services->AddComponent<FakeScene>();
            scene->journal = &journal;
            views = services->AddComponent<FakeViews>();
            views->journal = &journal;
            views->screen = View("LeaderBoardView");
            views->end = View("LeaderBoardEventEndPopup");
            views->rank = View("LeaderBoardRankView");
            views->reward = View("RewardCollectionPopup");
            metaIcon = services->AddComponent<FakeIcon>();
            boardIcon = services->AddComponent<FakeIcon>();
            boardIcon->meta = false;
            levels = services->AddComponent<FakeLevels>();
            manager = services->AddComponent<TsSdkLBManager>();
            manager->botProfileDataSO = Engine::Ref<Orvyn::Foundation::BotProfileDataSO>(bots.get());
            manager->leaderBoardEventDataSO = Engine::Ref<LeaderBoardEventDataSO>(asset.get());
        });
        // The saved rewards are loaded only after the store and both handlers exist in the scene.
        LoadRecords({rewards});
        Frames(0.1, 0.1);
    }
    void Restart() {
        // Preferences are written out before the process is replaced, so that the next Start reads
        // what the last one left.
        Engine::PlayerPrefs::Save();
        NewProcess();
        Start();
    }
    // The SDK's messages, as its client raises them on the main thread; a frame follows.
    static LeaderboardStandings Standings(std::vector<std::pair<std::string, std::int32_t>> rows) {
        LeaderboardStandings out;
        // Rows keep the order given, with no sorting by score, so a test decides the order the
        // manager receives.
        for (auto& [id, score] : rows) out.push_back({id, score});
        return out;
    }
    // The id defaults to 7 in all four message helpers, so messages sent without one concern the
    // same leaderboard. The two flags are passed on in the opposite order, gifts before
    // autoTrigger; both are bool, so a mix-up would still compile.
    void Running(const LeaderboardStandings& players, bool autoTrigger = false, std::int32_t id = 7, bool gifts = false) {
        TsSdkLeaderBoard::Instance().OnLeaderboardRunningStatusReceived.Raise(
            id, 3600, players, LeaderboardRewardTable{{{{"3.1", 50}}, {{"3.3", 100}}}, {{{"3.3", 20}}}}, gifts, autoTrigger);
        Frames(0.1, 0.1);
    }
    void Ask(std::int32_t id = 7) {
        TsSdkLeaderBoard::Instance().OnAskToStartLeaderboard.Raise(id);
        Frames(0.1, 0.1);
    }
    // The grant travels apart from the reward table, whose single row is 50 of 3.1, so a test can
    // send a grant that differs from it. The standings are fixed, with user on 9 ahead of 77 on 3.
    void Reward(const LeaderboardRewardList& grant, bool force = true, std::int32_t id = 7) {
        TsSdkLeaderBoard::Instance().OnLeaderboardRewardReceived.Raise(
            id, Standings({{"user", 9}, {"77", 3}}), LeaderboardRewardTable{{{{"3.1", 50}}}}, false, grant, force);
        Frames(0.1, 0.1);
    }
    // No grant and an empty grant are different messages: nullopt is passed on as it is, not
    // turned into an empty list.
    void Expiry(const std::optional<LeaderboardRewardList>& grant, std::int32_t id = 7) {
        TsSdkLeaderBoard::Instance().OnLeaderboardExpiryStatusReceived.Raise(id, grant);
        Frames(0.1, 0.1);
    }
    // What the manager told the SDK's leaderboard class, oldest first.
    std::vector<std::string> SdkCalls() const {
        std::vector<std::string> out;
        for (const auto& call : sdk->Calls())
            if (call.starts_with("Leaderboard.")) out.push_back(call);
        return out;
    }
};

}  // namespace LeaderboardScene
