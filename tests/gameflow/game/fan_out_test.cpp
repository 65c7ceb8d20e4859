#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/daily_puzzle_services.h"
#include "contracts/neighbours/mini_grid_services.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "start_up_scene.h"

using namespace StartUpScene;
using Orvyn::CoreGame::FanOut;
using Orvyn::CoreGame::FanOutContext;
namespace Order = Orvyn::CoreGame::FanOutOrder;

namespace {

class Owner : public Engine::Behaviour {};

// A fan-out on its own, whose trace, steps and fallback all write one journal.
class FanOutTest : public EngineTest {
protected:
    FanOut fanOut;
    Trace lines;

    void SetUp() override {
        EngineTest::SetUp();
        fanOut.trace = [this](std::string_view row) { lines.push_back("trace " + std::string(row)); };
    }
    Owner* MakeOwner(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<Owner>(); }
    FanOut::Step Note(const std::string& who) {
        return [this, who](const FanOutContext& context) {
            lines.push_back(who + " " + std::to_string(context.level));
        };
    }
    void Publish(Order::Phase phase, std::int32_t level = 0) {
        fanOut.Publish(phase, FanOutContext{level}, [this](std::string_view row, const FanOutContext&) {
            lines.push_back("fallback " + std::string(row));
        });
    }
    // What a publish writes when the rows in `steps` run those steps and every other row falls back.
    static Trace Expected(Order::Phase phase, const std::vector<std::pair<std::string_view, std::string>>& steps) {
        Trace expected;
        for (std::string_view row : phase) {
            expected.push_back("trace " + std::string(row));
            bool registered = false;
            for (const auto& [stepRow, line] : steps)
                if (stepRow == row) expected.push_back(line), registered = true;
            if (!registered) expected.push_back("fallback " + std::string(row));
        }
        return expected;
    }
};

}  // namespace

// Steps registered in any order run in the table's order, two owners of one row in their
// registration order, each with the phase's level; the other rows fall back.
TEST_F(FanOutTest, RegisteredStepsReplaceTheFallbackInTheTablesOrder) {
    ASSERT_TRUE(fanOut.Register(Order::kMineBoardEventManagerOnCoreLevelChange, MakeOwner("mine"), Note("mine")));
    ASSERT_TRUE(fanOut.Register(Order::kGameAdManagerOnLevelChange, MakeOwner("ads"), Note("ads")));
    ASSERT_TRUE(fanOut.Register(Order::kTreasureHuntHandlerInit, MakeOwner("hunt"), Note("hunt")));
    ASSERT_TRUE(fanOut.Register(Order::kTreasureHuntHandlerInit, MakeOwner("hunt2"), Note("hunt2")));

    Publish(Order::kCoreLevelChange, 12);
    EXPECT_EQ(lines, Expected(Order::kCoreLevelChange, {{Order::kGameAdManagerOnLevelChange, "ads 12"},
                                                         {Order::kTreasureHuntHandlerInit, "hunt 12"},
                                                         {Order::kTreasureHuntHandlerInit, "hunt2 12"},
                                                         {Order::kMineBoardEventManagerOnCoreLevelChange, "mine 12"}}));

    // A row shared by two phases runs its step in both.
    lines.clear();
    Publish(Order::kLoadCompleteFeatures, 7);
    EXPECT_EQ(lines, Expected(Order::kLoadCompleteFeatures, {{Order::kTreasureHuntHandlerInit, "hunt 7"},
                                                              {Order::kTreasureHuntHandlerInit, "hunt2 7"}}));
}

TEST_F(FanOutTest, AStepOfADestroyedOwnerNoLongerRuns) {
    Owner* gone = MakeOwner("gone");
    Owner* kept = MakeOwner("kept");
    ASSERT_TRUE(fanOut.Register(Order::kWaveRushHandlerOnCoreGamePlayExit, gone, Note("gone")));
    ASSERT_TRUE(fanOut.Register(Order::kTsSdkLBManagerOnCoreGamePlayExit, gone, Note("gone")));
    ASSERT_TRUE(fanOut.Register(Order::kTsSdkLBManagerOnCoreGamePlayExit, kept, Note("kept")));
    Engine::Destroy(gone->gameObject());

    EXPECT_FALSE(fanOut.IsRegistered(Order::kWaveRushHandlerOnCoreGamePlayExit));
    EXPECT_TRUE(fanOut.IsRegistered(Order::kTsSdkLBManagerOnCoreGamePlayExit));
    Publish(Order::kCoreGameplayExit);
    EXPECT_EQ(lines, Expected(Order::kCoreGameplayExit, {{Order::kTsSdkLBManagerOnCoreGamePlayExit, "kept 0"}}));

    // An owner destroyed by an earlier step of the same publish is not called either.
    lines.clear();
    Owner* early = MakeOwner("early");
    Owner* late = MakeOwner("late");
    ASSERT_TRUE(fanOut.Register(Order::kBalloonRiseHandlerOnCoreGamePlayExit, early,
                                [late](const FanOutContext&) { Engine::Destroy(late->gameObject()); }));
    ASSERT_TRUE(fanOut.Register(Order::kMineBoardEventManagerOnCoreGamePlayExit, late, Note("late")));
    Publish(Order::kCoreGameplayExit);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "late 0"), 0);
    EXPECT_EQ(lines.back(), "fallback " + std::string(Order::kMineBoardEventManagerOnCoreGamePlayExit));
}

// Each refusal says why in one line and leaves the row to its fallback.
TEST_F(FanOutTest, RefusedRegistrationsSayWhy) {
    Owner* owner = MakeOwner("owner");
    ASSERT_TRUE(fanOut.Register(Order::kSoundHandlerInit, owner, Note("first")));
    Owner* dead = MakeOwner("dead");
    Engine::Destroy(dead->gameObject());

    struct Case {
        std::string row;
        Engine::Object* by;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"SoundHandler.Start", owner, "\"SoundHandler.Start\" is no step of the fan-out order"},
        {"soundhandler.init", owner, "\"soundhandler.init\" is no step of the fan-out order"},
        {"", owner, "\"\" is no step of the fan-out order"},
        {std::string(Order::kLoginManagerInit), owner, "\"LoginManager.Init\" starts a chain of the game manager"},
        {std::string(Order::kLevelListeners), owner, "\"LevelListeners\" starts a chain of the game manager"},
        {std::string(Order::kCoreGamePlayDataManagerGetCoreGameLevelNo), owner, "starts a chain of the game manager"},
        {std::string(Order::kTopViewInit), dead, "\"TopView.Init\" has no living owner"},
        {std::string(Order::kTopViewInit), nullptr, "\"TopView.Init\" has no living owner"},
        {std::string(Order::kSoundHandlerInit), owner, "\"SoundHandler.Init\" is registered by that owner already"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(fanOut.Register(c.row, c.by, Note("refused"))) << c.row;
        EXPECT_TRUE(log.Contains(c.logged, Engine::LogLevel::Warning)) << c.row;
        EXPECT_EQ(log.Entries().size(), 1u) << c.row;
    }
    EXPECT_FALSE(fanOut.IsRegistered(Order::kTopViewInit));

    Publish(Order::kLoadComplete);
    EXPECT_EQ(lines, Expected(Order::kLoadComplete, {{Order::kSoundHandlerInit, "first 0"}}));
}

// A stand-in answers its row only while no registered step's owner lives, and the fallback
// only while neither does; a second stand-in for a row is refused.
TEST_F(FanOutTest, AStandInAnswersBetweenTheRegisteredStepsAndTheFallback) {
    Owner* placeholders = MakeOwner("placeholders");
    ASSERT_TRUE(fanOut.RegisterStandIn(Order::kHotPlateManagerOnLevelChange, placeholders, Note("stand-in hot plate")));
    ASSERT_TRUE(fanOut.RegisterStandIn(Order::kPoolPartyManagerOnLevelComplete, placeholders, Note("stand-in pool")));
    Owner* pool = MakeOwner("pool");
    ASSERT_TRUE(fanOut.Register(Order::kPoolPartyManagerOnLevelComplete, pool, Note("pool")));
    {
        Engine::LogCapture log;
        EXPECT_FALSE(fanOut.RegisterStandIn(Order::kHotPlateManagerOnLevelChange, MakeOwner("other"), Note("x")));
        EXPECT_TRUE(
            log.Contains("\"HotPlateManager.OnLevelChange\" has a stand-in already", Engine::LogLevel::Warning));
        EXPECT_FALSE(fanOut.RegisterStandIn(Order::kLevelListeners, placeholders, Note("x")));
        EXPECT_TRUE(log.Contains("starts a chain of the game manager", Engine::LogLevel::Warning));
    }

    Publish(Order::kCoreLevelChange, 4);
    EXPECT_EQ(lines, Expected(Order::kCoreLevelChange, {{Order::kHotPlateManagerOnLevelChange, "stand-in hot plate 4"},
                                                        {Order::kPoolPartyManagerOnLevelComplete, "pool 4"}}));

    // The built component gone, its placeholder answers again; the placeholders gone, the fallback.
    Engine::Destroy(pool->gameObject());
    lines.clear();
    Publish(Order::kCoreLevelChange, 5);
    EXPECT_EQ(lines, Expected(Order::kCoreLevelChange, {{Order::kHotPlateManagerOnLevelChange, "stand-in hot plate 5"},
                                                        {Order::kPoolPartyManagerOnLevelComplete, "stand-in pool 5"}}));
    Engine::Destroy(placeholders->gameObject());
    EXPECT_FALSE(fanOut.HasStandIn(Order::kHotPlateManagerOnLevelChange));
    lines.clear();
    Publish(Order::kCoreLevelChange, 6);
    EXPECT_EQ(lines, Expected(Order::kCoreLevelChange, {}));
}

TEST_F(FanOutTest, EveryPublishRunsEveryRowAgain) {
    ASSERT_TRUE(fanOut.Register(Order::kHomeViewInit, MakeOwner("home"), Note("home")));
    Publish(Order::kMapScreenLoad);
    Publish(Order::kMapScreenLoad);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "home 0"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace " + std::string(Order::kHomeViewInit)), 2);
}

// Every row of every phase is a distinct step within its phase, so a registration can never
// be run twice by one publish.
TEST(FanOutOrderTable, NoPhaseNamesARowTwice) {
    for (Order::Phase phase : Order::kPhases) {
        std::vector<std::string_view> rows(phase.begin(), phase.end());
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end()) << phase.front();
    }
    for (std::string_view row : Order::kManagerDriven) EXPECT_TRUE(Order::IsStep(row)) << row;
}

namespace {

// A feature built into the scene, standing for two that still have stand-ins: reachable as the
// daily puzzle's and the mini grid's neighbour (the fallback), registering the daily puzzle's
// start-up step where it wakes; the mini grid's exit step is owned by a helper object.
class RegisteringFeature : public Orvyn::KestrunFramework::CustomBehaviour,
                           public Orvyn::CoreGame::IDailyPuzzleEventHandler,
                           public Orvyn::CoreGame::IMiniGridEventManager,
                           public Traced {
public:
    Engine::Ref<Engine::Object> exitOwner;

    void Awake() override {
        Orvyn::CoreGame::RegisterFanOutStep(*this, Order::kDailyPuzzleEventHandlerInit,
                                            [this](const FanOutContext&) { Note("registered.Init"); });
        Orvyn::CoreGame::GameManager* game = FindOne<Orvyn::CoreGame::GameManager>();
        Engine::GameObject* helper = Engine::GameObject::Create("Mini Grid Exit");
        exitOwner = helper->AddComponent<Owner>();
        game->Steps().Register(Order::kMiniGridEventManagerOnCoreGamePlayExit, exitOwner,
                               [this](const FanOutContext&) { Note("registered.OnCoreGamePlayExit"); });
    }
    void Init() override { Note("neighbour.Init"); }
    void OnLevelChange(std::int32_t) override {}
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override { Note("neighbour.OnCoreGamePlayExit"); }
};

}  // namespace

// In a main scene: the feature's step takes its row over from the neighbour, the trace keeps
// its row, the manager's guard keeps a second initialisation from running it again, and once
// the step's owner is gone the row reaches the neighbour again.
TEST_F(StartUpTest, AFeaturesRegisteredStepRunsInPlaceOfItsNeighbour) {
    RegisteringFeature* feature = nullptr;
    SceneOptions options = SceneOptions().NewPlayer().WithLevelManager();
    options.extraServices = [&](Engine::GameObject* services) {
        feature = services->AddComponent<RegisteringFeature>();
        feature->trace = &trace;
    };
    BuildScene(options);
    Seconds(4);
    ASSERT_TRUE(game->IsInCoreGame());

    const long row = IndexOf(std::string(Order::kDailyPuzzleEventHandlerInit));
    ASSERT_GE(row, 0);
    EXPECT_EQ(trace.at(row + 1), "registered.Init");
    EXPECT_EQ(trace.at(row + 2), std::string(Order::kTileBreakerManagerInit));
    EXPECT_EQ(Count("neighbour.Init"), 0);
    EXPECT_EQ(Filtered(kInitManagers), kInitManagers);

    game->InitManagers();
    EXPECT_EQ(Count("registered.Init"), 1);

    Engine::Destroy(feature->exitOwner.get());
    trace.clear();
    game->GotoMetaGameplay(nullptr);
    Seconds(0.5);
    EXPECT_EQ(Count("neighbour.OnCoreGamePlayExit"), 1);
    EXPECT_EQ(Count("registered.OnCoreGamePlayExit"), 0);
    EXPECT_EQ(trace.at(IndexOf(std::string(Order::kMiniGridEventManagerOnCoreGamePlayExit)) + 1),
              "neighbour.OnCoreGamePlayExit");
}
