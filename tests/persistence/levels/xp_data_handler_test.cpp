/*
 * Tests the level table and the handler that turns experience points into levels and rewards.
 * LevelUp checks the points, raises the level, carries the surplus over, then grants the rewards
 * in timed steps that the tests drive with Engine::Step, and at the end decides whether the popup
 * closes. Scripted doubles for the popup, the popup queue, the reward animations and the analytics
 * record what reaches them, while the balances are those of the real reward manager. Tests set a
 * level and points first, since the balances carry the handler's state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/gameplay/persistence_scene_fixture.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/levels/i_reputation_popup.h"
#include "persistence/levels/xp_data_handler.h"
#include "persistence/levels/xp_level_so.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"
#include "support/source_folders.h"

using namespace Orvyn::Persistence;
using Orvyn::KestrunFramework::CustomBehaviour;

namespace {

class ScriptedPopup : public CustomBehaviour, public IReputationPopup {
public:
    bool shown = false;
    // Counted apart from shown, so that a second hide would be noticed although the flag looks the
    // same.
    int hides = 0;
    bool IsShown() const override { return shown; }
    void ShowView() override { shown = true; }
    void HideView() override {
        shown = false;
        ++hides;
    }
    Engine::Transform* RewardImageTransform() override { return transform(); }
};

class ScriptedAutoPopupQueue : public CustomBehaviour, public IAutoPopupHandler {
public:
    // Queued actions are kept and not run, so a test can choose when a popup's turn comes, or
    // destroy the popup first.
    std::vector<std::pair<Engine::Ref<Engine::Behaviour>, std::function<void()>>> queued;
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        queued.emplace_back(std::move(view), std::move(action));
    }
};

class ScriptedFx : public CustomBehaviour, public IFxItemFactory {
public:
    std::vector<std::string> flights;
    // The callback is dropped, here and in the currency version. Rewards still arrive in the
    // tests, so granting them does not depend on an animation finishing.
    void PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform*, std::function<void()>) override {
        flights.push_back("gift:" + rewardId);
    }
    void PlayCurrencyCollectAnimation(const std::string& itemId, Engine::Vector3, int objectCount, float,
                                      std::function<void()>, std::function<void()>) override {
        flights.push_back("currency:" + itemId + "x" + std::to_string(objectCount));
    }
};

class ScriptedSdk : public CustomBehaviour, public Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
public:
    std::vector<bool> popupViews;
    void OnPopupOpenInCoreGame(bool isItAutoPopup) override { popupViews.push_back(isItAutoPopup); }
};

// Keeps the resource events the analytics entry point sends.
class RecordingDesignAnalytics : public Platform::DesignAnalyticsService {
public:
    std::vector<std::string> resources;
    void Initialize() override {}
    void DesignEvent(std::string_view, std::optional<float>, const Platform::AnalyticsFields&, bool) override {}
    void ProgressionEvent(const Platform::ProgressionEventData&) override {}
    // Kept as one line of currency, whole amount, item type and item id, for example "Coin 50
    // Feature XP System".
    void ResourceEvent(Platform::ResourceFlow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override {
        resources.push_back(std::string(currency) + " " + std::to_string(static_cast<int>(amount)) + " " +
                            std::string(itemType) + " " + std::string(itemId));
    }
    void BusinessEvent(const Platform::BusinessEventData&) override {}
    void AdEvent(Platform::AdAction, Platform::AdType, std::string_view, std::string_view) override {}
    void AdImpression(const Platform::AdImpressionData&) override {}
};

// A table of five levels needing 10, 25, 100, 90 and 140 points; level 3 gives 50 coins, 5
// gems and a generator for the gift queue, the others 10 coins.
constexpr const char* kTable = R"({"xpLevelDataSOs":[
    {"xpPoint":10,"rewardDatas":[{"rewardId":"Coin","quantity":10}]},
    {"xpPoint":25,"rewardDatas":[{"rewardId":"Coin","quantity":10}]},
    {"xpPoint":100,"rewardDatas":[{"rewardId":"Coin","quantity":50},{"rewardId":"Gem","quantity":5},
                                  {"rewardId":"Toolbox_1","quantity":1}]},
    {"xpPoint":90,"rewardDatas":[{"rewardId":"Coin","quantity":10}]},
    {"xpPoint":140,"rewardDatas":[{"rewardId":"Coin","quantity":10}]}]})";

class XpDataHandlerTest : public PersistenceSceneTest::RewardSceneFixture {
protected:
    XpDataHandler* xp = nullptr;
    ScriptedPopup* popup = nullptr;
    ScriptedAutoPopupQueue* queue = nullptr;
    ScriptedFx* fx = nullptr;
    ScriptedSdk* sdk = nullptr;
    std::shared_ptr<RecordingDesignAnalytics> analytics = std::make_shared<RecordingDesignAnalytics>();

    void SetUp() override {
        RewardSceneFixture::SetUp();
        // Installed before the scene is built, so that the analytics manager has the recorder from
        // its first moment.
        Platform::Services::SetDesignAnalytics(analytics);
        BuildScene([&] {
            AddRewardStore();
            Add<Orvyn::Foundation::AnalyticsManager>("AnalyticsManager");
            xp = Add<XpDataHandler>("XpDataHandler");
            // Each test gets the five-level table above, independent of the values in the game's
            // own assets.
            xp->xpLevelSO = Asset<XpLevelSO>("levels/table", kTable);
            popup = Add<ScriptedPopup>("ReputationPopup");
            queue = Add<ScriptedAutoPopupQueue>("AutoPopupHandler");
            fx = Add<ScriptedFx>("FxItemFactory");
            sdk = Add<ScriptedSdk>("TessaraSdkAnalyticsHandler");
        });
        StartRewardStore();
    }

    void TearDown() override {
        // The base fixture is taken down while the recorder is still installed; only then are the
        // services reset.
        RewardSceneFixture::TearDown();
        Platform::Services::Reset();
    }

    // Puts the player at the level with the points.
    void SetProgress(int level, int points) {
        RewardDataManager& rewards = *store.manager;
        // Balances change by adding and subtracting, so each is first brought to zero by its own
        // value. The result does not depend on what the player had before.
        rewards.SubtractRewardValue("XP Level", rewards.GetRewardValue("XP Level"), false);
        rewards.AddRewardValue("XP Level", level, false);
        rewards.SubtractRewardValue("XP Point", rewards.GetRewardValue("XP Point"), false);
        rewards.AddRewardValue("XP Point", points, false);
    }
    int Value(const std::string& id) { return store.manager->GetRewardValue(id); }
};

}  // namespace

using XpLevelSOTest = PersistenceSceneTest::SceneFixture;

TEST_F(XpLevelSOTest, LevelsBeyondTheTableRepeatTheLastEntry) {
    XpLevelSO table;
    // Entry i needs i * 10 points and gives i coins, so either number tells which entry was read.
    for (int i = 1; i <= 10; ++i) table.xpLevelDataSOs.push_back({i * 10, {RewardData("Coin", i)}});
    struct Case {
        int level, points, coins;
    };
    // Levels count from 1. Levels 11 and 50 lie past the ten entries and read the last one, and
    // level 0 reads the first.
    for (const Case& c : {Case{1, 10, 1}, Case{9, 90, 9}, Case{10, 100, 10}, Case{11, 100, 10}, Case{50, 100, 10},
                          Case{0, 10, 1}}) {
        EXPECT_EQ(table.GetXpPoints(c.level), c.points) << "level " << c.level;
        ASSERT_EQ(table.GetRewardIds(c.level).size(), 1u);
        EXPECT_EQ(table.GetRewardIds(c.level)[0].quantity, c.coins) << "level " << c.level;
    }

    // Nobody levels up on an empty table.
    Engine::LogCapture log;
    XpLevelSO empty;
    EXPECT_EQ(empty.GetXpPoints(1), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(empty.GetRewardIds(1).empty());
    EXPECT_TRUE(log.Contains("the level table is empty", Engine::LogLevel::Error));
}

TEST_F(XpDataHandlerTest, LevelUpGrantsTheRewardsHalfASecondApartAndCarriesTheSurplusOver) {
    // Level 3 needs 100 points, so 30 are left over, and its three rewards show the timing.
    SetProgress(3, 130);
    popup->shown = true;
    // Drops events from the setup, so that the list compared at the end holds just those of the
    // level-up.
    analytics->resources.clear();

    ASSERT_TRUE(xp->LevelUp());
    EXPECT_EQ(Value("XP Level"), 4);
    EXPECT_EQ(Value("XP Point"), 30);
    // The starting balance of 250 plus 50.
    EXPECT_EQ(Value("Coin"), 300);  // the first reward at once
    EXPECT_EQ(Value("Gem"), 15);
    // Five coins fly for an amount of 50, and five gems later for an amount of 5, so the number of
    // objects is not the amount.
    EXPECT_EQ(fx->flights, (std::vector<std::string>{"currency:Coinx5"}));

    Engine::Step(0.5);
    EXPECT_EQ(Value("Gem"), 20);
    // Half a second in, the gems have arrived but the gift has not: rewards are granted in table
    // order, one per wait.
    EXPECT_FALSE(store.gifts->IsGiftAvailable());
    Engine::Step(0.5);
    // A gift id goes to the character's queue through the same grant as the currencies.
    EXPECT_EQ(store.gifts->GetGiftRewardId(), "Toolbox_1");
    EXPECT_EQ(fx->flights, (std::vector<std::string>{"currency:Coinx5", "currency:Gemx5", "gift:Toolbox_1"}));
    EXPECT_TRUE(popup->shown);  // the last wait is still running

    // The wait after the third reward ends 1.5 seconds after the level-up, and only then is it
    // decided whether to close the popup.
    Engine::Step(0.5);
    EXPECT_FALSE(popup->shown);  // 30 points do not complete level 4
    EXPECT_EQ(popup->hides, 1);

    // Currencies are reported as sources of the experience system; the gift is not.
    EXPECT_EQ(analytics->resources, (std::vector<std::string>{"Coin 50 Feature XP System", "Gem 5 Feature XP System"}));
}

TEST_F(XpDataHandlerTest, PopupStaysOpenWhileThePointsCompleteAnotherLevel) {
    // After the first level-up 40 - 10 = 30 points remain, enough for the 25 of level 2. After the
    // second 5 remain, far from the 100 of level 3, and the popup closes.
    SetProgress(1, 40);  // 10 for level 1, then 25 for level 2
    popup->shown = true;
    ASSERT_TRUE(xp->LevelUp());
    Engine::Step(0.5);
    EXPECT_TRUE(popup->shown);
    ASSERT_TRUE(xp->LevelUp());
    Engine::Step(0.5);
    EXPECT_FALSE(popup->shown);
    EXPECT_EQ(Value("XP Level"), 3);
    EXPECT_EQ(Value("XP Point"), 5);
    // 250 at the start plus 10 coins for each of the two levels.
    EXPECT_EQ(Value("Coin"), 270);
}

TEST_F(XpDataHandlerTest, CollectWithTooFewPointsIsRefused) {
    // The popup opened by other means, or a second tap while the rewards still fly.
    SetProgress(2, 24);
    popup->shown = true;
    Engine::LogCapture log;
    EXPECT_FALSE(xp->LevelUp());
    // Long enough for a delayed reward to show up, had one been started.
    Engine::Step(1.0);
    EXPECT_EQ(Value("XP Level"), 2);
    EXPECT_EQ(Value("XP Point"), 24);
    EXPECT_EQ(Value("Coin"), 250);
    EXPECT_TRUE(fx->flights.empty());
    EXPECT_TRUE(log.Contains(XpDataHandler::NotEnoughPointsMessage(2, 24, 25), Engine::LogLevel::Warning));

    SetProgress(2, 25);
    EXPECT_TRUE(xp->LevelUp());
    // The first call has already raised the level and taken the points, before its waits are over,
    // so a second tap meets level 3 with 0 points.
    EXPECT_FALSE(xp->LevelUp());  // level 3 needs 100
    Engine::Step(1.0);
    EXPECT_EQ(Value("XP Level"), 3);
    EXPECT_EQ(Value("XP Point"), 0);
    // The 10 coins of level 2 were paid once.
    EXPECT_EQ(Value("Coin"), 260);
}

TEST_F(XpDataHandlerTest, CheckAutoOpenPopupQueuesThePopupOnlyWhenTheLevelIsComplete) {
    SetProgress(2, 24);
    xp->CheckAutoOpenPopup();
    EXPECT_TRUE(queue->queued.empty());

    // Exactly the number needed counts as complete.
    SetProgress(2, 25);
    popup->shown = true;
    xp->CheckAutoOpenPopup();
    EXPECT_TRUE(queue->queued.empty());  // already shown

    popup->shown = false;
    xp->CheckAutoOpenPopup();
    ASSERT_EQ(queue->queued.size(), 1u);
    // The queue gets the popup itself along with the action that opens it.
    EXPECT_EQ(queue->queued[0].first.get(), popup);
    // Reported once, as an automatic popup, when it was queued; the two calls that queued nothing
    // reported nothing.
    EXPECT_EQ(sdk->popupViews, std::vector<bool>{true});
    EXPECT_FALSE(popup->shown);
    queue->queued[0].second();  // the queue's turn comes
    EXPECT_TRUE(popup->shown);

    // A popup destroyed before its turn is not touched.
    popup->shown = false;
    xp->CheckAutoOpenPopup();
    ASSERT_EQ(queue->queued.size(), 2u);
    // The queue still holds the action for this popup. No expectation follows, as the point is
    // that running the action gets through without the popup.
    Engine::Destroy(popup->gameObject());
    queue->queued[1].second();
}

TEST_F(XpLevelSOTest, ShippedLevelTableReads) {
    // Reads the game's own asset folder, so a broken edit of the level table fails here.
    Engine::Assets::SetRoot(TestSourceFolders::Assets());
    Engine::Ref<XpLevelSO> table = Engine::DataAssets::Load<XpLevelSO>("levels/xp_levels");
    ASSERT_TRUE(table);
    EXPECT_GE(table->xpLevelDataSOs.size(), 3u);
    for (const XpLevelDataSO& level : table->xpLevelDataSOs) {
        // A level that needed 0 points would be complete as soon as it was reached.
        EXPECT_GT(level.xpPoint, 0);
        EXPECT_FALSE(level.rewardDatas.empty());
    }
}
