// A new player's start while some local process floods the loopback backend with ten thousand
// idle connections: the connectivity check and the server time are answered, so the start
// reaches the merge board as it does without the flood, never stopping at "No Internet
// Connection". The game starts as the executable starts it (the platform's runtime with the
// loopback backend and the real HTTP client on a data folder of the disk).

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "engine/audio/audio.h"
#include "gameflow/shell/language_selection_view.h"
#include "scenes/network_error_popup.h"
#include "support/idle_flood.h"
#include "support/shipped_game_on_disk.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class StartDuringFloodTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShippedGameOnDisk::ResetProcess();
        Engine::Audio::ResetForTesting().LoadTable(Engine::Audio::DefaultTableFile());
    }
    void TearDown() override { ShippedGameOnDisk::ResetProcess(); }

    // Frames until `done`, noting whether the connectivity gate's popup showed meanwhile.
    template <class Condition>
    bool FramesUntil(Condition&& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kFrame) {
            ShippedGameOnDisk::Frame(kFrame);
            auto* popup = shipped.Game() ? shipped.Game()->FindOne<Orvyn::CoreGame::NetworkErrorPopup>() : nullptr;
            if (popup && popup->IsPopupActive()) sawNoInternet = true;
        }
        return done();
    }
    Orvyn::CoreGame::LanguageSelectionView* Picker() const {
        auto* picker = shipped.Game() ? shipped.Game()->FindOne<Orvyn::CoreGame::LanguageSelectionView>() : nullptr;
        return picker && picker->gameObject()->activeInHierarchy() ? picker : nullptr;
    }

    ShippedGameOnDisk shipped;
    bool sawNoInternet = false;
};

TEST_F(StartDuringFloodTest, ANewPlayersStartReachesTheBoardWhileTenThousandIdleConnectionsAreHeldOpen) {
    ASSERT_GT(shipped.BackendPort(), 0);
    const size_t count = IdleFlood::Fitting(10000);
    if (count < 10000) std::cout << "the flood is " << count << " connections, what this process may hold\n";
    IdleFlood flood(shipped.BackendPort(), count);
    ASSERT_TRUE(flood.WaitOpened(count, std::chrono::seconds(60)));

    const auto started = std::chrono::steady_clock::now();
    shipped.Start();
    ASSERT_TRUE(FramesUntil([&] { return Picker() != nullptr; }, 10.0));
    ASSERT_TRUE(ShippedGameOnDisk::Press(*Picker(), "Apply"));
    ASSERT_TRUE(FramesUntil([&] { return shipped.Arrived(); }, 30.0));
    EXPECT_TRUE(shipped.Game()->IsInCoreGame());
    // A start waits on each request it makes; one held back by the flood would wait out its
    // whole time-out, and the start would show "No Internet Connection".
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    EXPECT_FALSE(sawNoInternet) << "the start stopped at \"No Internet Connection\"";
    // The flood went on all the while: the backend closed idle connections to keep its bound.
    EXPECT_GT(flood.Opened(), count);
}

}  // namespace
