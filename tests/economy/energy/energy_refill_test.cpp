/*
 * Checks how energy grows back over time, first on a bare EnergyHandler and then on a
 * GameEnergyHandler built in a scene. The bare tests pass the stored amount and the elapsed
 * seconds straight to Init and watch the signals it raises. The scene tests save an anchor time,
 * move the clock and let Init work out the elapsed time from the two. The expected numbers rest on
 * the default settings, one unit per 120 seconds up to a cap of 100. The last test covers the gem
 * packs, whose price depends on how many were counted before.
 */
#include "economy/energy/energy_handler.h"
#include "economy/energy/game_energy_handler.h"
#include "economy/energy/economy_scene.h"

namespace {

using Orvyn::CoreGame::Economy::EnergyDataSO;
using Orvyn::CoreGame::Economy::EnergyHandler;
using Orvyn::CoreGame::Economy::GameEnergyHandler;

// The catch-up's arithmetic: what is credited and what the countdown starts with.
TEST(EnergyHandlerCatchUp, CreditsWholeIntervalsUpToTheCap) {
    struct Case {
        std::int32_t stored, elapsed;
        std::int32_t mirror;
        std::optional<std::int32_t> countdown;  // none: stopped
    };
    // A plain division would turn −600 seconds into −5 units and leave 5 energy; the last row
    // holds it at 10.
    const Case cases[] = {
        {10, 2 * 120 + 30, 12, 90},   // two units, the partial interval carries over
        {95, 10 * 120 + 30, 100, {}},  // capped, no countdown
        {150, 500, 150, {}},           // above the cap nothing happens (no callback either)
        {10, -600, 10, 120},           // the clock moved back: no time passed, a full interval
    };
    for (const Case& c : cases) {
        EnergyDataSO settings;
        EnergyHandler handler;
        std::optional<std::int32_t> started;
        bool stopped = false;
        // Connected before Init, because Init itself raises the signals the case looks at.
        const Engine::ScopedConnection start = handler.onStartTimer.Connect([&](std::int32_t s) { started = s; });
        const Engine::ScopedConnection stop = handler.onStopTimer.Connect([&] { stopped = true; });
        handler.Init(&settings, c.stored, c.elapsed);
        EXPECT_EQ(handler.CurrentEnergy(), c.mirror) << c.stored << " after " << c.elapsed;
        EXPECT_EQ(started, c.countdown) << c.stored << " after " << c.elapsed;
        // The stop signal is expected only when the catch-up itself reaches the cap: 95 raises it,
        // while 150 was already past the cap and raises nothing.
        EXPECT_EQ(stopped, !c.countdown && c.stored < settings.maxEnergyCount);
    }
}

TEST(EnergyHandlerCatchUp, SpendFromTheCapStartsAFullIntervalAndTooMuchIsRefused) {
    EnergyDataSO settings;
    EnergyHandler handler;
    std::vector<std::int32_t> started;
    int outOfEnergy = 0;
    const Engine::ScopedConnection start = handler.onStartTimer.Connect([&](std::int32_t s) { started.push_back(s); });
    const Engine::ScopedConnection out = handler.onNotHaveEnoughEnergy.Connect([&] { ++outOfEnergy; });
    handler.Init(&settings, 100, 0);
    handler.RemoveEnergy(8);
    handler.RemoveEnergy(8);
    // One entry for two spends: going from 100 to 92 starts the countdown, and going on to 84 must
    // not restart it, or frequent taps would keep pushing the next unit away.
    EXPECT_EQ(started, std::vector<std::int32_t>{120});
    handler.RemoveEnergy(500);
    // A refused spend takes nothing, not even the part that could be paid.
    EXPECT_EQ(handler.CurrentEnergy(), 84);
    EXPECT_EQ(outOfEnergy, 1);
}

class GameEnergyHandlerTest : public EconomyScene::EconomySceneTest {
protected:
    GameEnergyHandler* energy = nullptr;

    // Closes the game with `stored` energy, reopens it `elapsed` seconds later.
    void ReopenAfter(std::int32_t stored, std::int32_t elapsed) {
        BuildScene([&](Engine::GameObject* services) { energy = services->AddComponent<GameEnergyHandler>(); });
        StartStore();
        SetEnergy(stored);
        // The anchor has to be saved before the clock moves and Init has to come after, so that
        // Init finds exactly `elapsed` seconds between them. A negative value moves the clock
        // back.
        Engine::PlayerPrefs::SetInt(GameEnergyHandler::kRefillAnchorKey, GameEnergyHandler::NowGameSeconds());
        Pass(elapsed);
        energy->Init();
    }
};

TEST_F(GameEnergyHandlerTest, TwoIntervalsClosedAddTwoUnitsAndMoveTheAnchorByExactlyTwoIntervals) {
    BuildScene([&](Engine::GameObject* services) { energy = services->AddComponent<GameEnergyHandler>(); });
    StartStore();
    SetEnergy(10);
    const std::int32_t anchor = GameEnergyHandler::NowGameSeconds();
    Engine::PlayerPrefs::SetInt(GameEnergyHandler::kRefillAnchorKey, anchor);
    Pass(2 * 120 + 30);
    energy->Init();
    EXPECT_EQ(Energy(), 12);
    EXPECT_TRUE(energy->IsRefillRunning());
    // Of the 270 seconds only 240 are used up; moving the anchor to the present would lose the 30
    // seconds already waited.
    EXPECT_EQ(energy->RefillAnchor(), anchor + 2 * 120);
    // The countdown is at refillTime − 30 s: the next unit after 90 ticks, not before.
    for (int i = 0; i < 89; ++i) Engine::Step(1.0f);
    EXPECT_EQ(Energy(), 12);
    // With the 89 steps before, these two accept the unit on the 90th or the 91st step.
    Engine::Step(1.0f);
    Engine::Step(1.0f);
    EXPECT_EQ(Energy(), 13);
}

TEST_F(GameEnergyHandlerTest, NearlyFullAfterALongCloseFillsToTheCapAndLeavesTheAnchor) {
    BuildScene([&](Engine::GameObject* services) { energy = services->AddComponent<GameEnergyHandler>(); });
    StartStore();
    SetEnergy(95);
    const std::int32_t anchor = GameEnergyHandler::NowGameSeconds();
    Engine::PlayerPrefs::SetInt(GameEnergyHandler::kRefillAnchorKey, anchor);
    Pass(10 * 120 + 30);
    energy->Init();
    EXPECT_EQ(Energy(), 100);
    EXPECT_FALSE(energy->IsRefillRunning());
    EXPECT_EQ(energy->RefillAnchor(), anchor);
    // The next spend below the cap starts a full interval from that moment.
    ASSERT_TRUE(energy->SpendEnergy(1));
    EXPECT_TRUE(energy->IsRefillRunning());
    // The anchor left behind is 1230 seconds old here; kept after the spend, it would count as ten
    // intervals already waited.
    EXPECT_EQ(energy->RefillAnchor(), GameEnergyHandler::NowGameSeconds());
}

TEST_F(GameEnergyHandlerTest, AClockMovedBackNeitherLowersTheMirrorNorRefusesAffordableTaps) {
    ReopenAfter(10, -3600);
    EXPECT_EQ(Energy(), 10);
    EXPECT_TRUE(energy->HaveEnoughEnergy(10));
    // The anchor comes back to the present; otherwise it would lie an hour ahead and no time would
    // count as passed until the clock caught up.
    EXPECT_EQ(energy->RefillAnchor(), GameEnergyHandler::NowGameSeconds());
}

TEST_F(GameEnergyHandlerTest, AboveTheCapNothingRefillsAndNoReminderIsDue) {
    ReopenAfter(150, 1000);
    EXPECT_EQ(Energy(), 150);
    EXPECT_FALSE(energy->IsRefillRunning());
    // A negative total means there is no moment of filling up to remind the player of.
    EXPECT_LT(energy->GetTotalSecondsToRefillEnergyStorage(), 0);
}

TEST_F(GameEnergyHandlerTest, GemPacksFollowTodaysPurchasesAndTheLastRepeats) {
    ReopenAfter(50, 0);
    energy->energyDataSO.gemEnergyDatas = {{10, 100}, {20, 110}, {40, 120}, {80, 130}};
    std::vector<std::int32_t> prices;
    // Six reads over four packs take entries 0, 1, 2, 3, 3, 3. The price is read before the
    // purchase is counted, so the first one comes from entry 0.
    for (int i = 0; i < 6; ++i) {
        prices.push_back(energy->GetCurrentGemEnergyData().gemCount);
        energy->CountGemEnergyPurchase();
    }
    EXPECT_EQ(prices, (std::vector<std::int32_t>{10, 20, 40, 80, 80, 80}));
}

}  // namespace
