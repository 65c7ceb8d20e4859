// The dice roll's two mini-games and their reward view over the event's own managers, under
// scripted random numbers: cash rain's timed spawn schedule (a note whose turn comes after the
// rain never falls), notes kept inside the screen's sides and gone below its bottom, taps in
// the grace, the payout caught x multiplier saved with the mini-game cleared, nothing caught
// closing at once, leftovers gone at a new start; vault match's deal, its first complete group
// winning prize x multiplier, a second tap on an open vault changing nothing, a new start dim;
// and a game broken off by a kill keeping its saved mini-game and paying nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/dice_roll_scene.h"
#include "features/dice_roll/views/dice_roll_cash_rain_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"
#include "features/dice_roll/views/dice_roll_reward_view.h"
#include "features/dice_roll/views/dice_roll_vault_match_view.h"

namespace {

using namespace DiceRollScene;

constexpr double kFrame = 0.02;

// Integer draws from a script (then the lowest); every float draw at the top of its range.
class HighDraws : public Engine::RandomSource {
public:
    std::vector<int> values;
    int Range(int minInclusive, int maxExclusive) override {
        if (values.empty()) return minInclusive;
        const int value = values.front();
        values.erase(values.begin());
        return std::clamp(value, minInclusive, std::max(minInclusive, maxExclusive - 1));
    }
    float Range(float, float max) override { return max; }
    float Value() override { return 1; }
};

class DiceRollMiniGamesTest : public DiceRollSceneTest {
protected:
    DiceRollRewardView* reward = nullptr;
    DiceRollCashRainView* rain = nullptr;
    DiceRollVaultMatchView* vaults = nullptr;
    std::vector<std::int32_t> reported;

    // The run started, its multiplier at x2 and a mini-game saved as its tile's landing left it.
    void StartWith(DiceRollMiniGameType saved) {
        Start();
        ASSERT_TRUE(data->HasRecord());
        manager->SetDiceMultiplier(true);
        ASSERT_EQ(manager->CurrentMultiplier().value, 2);
        data->SetCurrentRunningMiniGameType(static_cast<std::int32_t>(saved));
        auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        static_cast<Engine::RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
        reward = DiceRollPrefabs::BuildRewardView(canvas->transform());
        rain = DiceRollPrefabs::BuildCashRain(canvas->transform(), reward);
        vaults = DiceRollPrefabs::BuildVaultMatch(canvas->transform(), reward);
        Frames(kFrame, kFrame);
    }
    std::function<void(std::int32_t)> Report() {
        return [this](std::int32_t notes) { reported.push_back(notes); };
    }
    // Collects the reward view once its count has run up.
    void Collect() {
        for (int i = 0; i < 300 && !reward->CanCollect(); ++i) Frames(kFrame, kFrame);
        ASSERT_TRUE(reward->CanCollect());
        reward->OnCollectButtonClick();
        Frames(1, kFrame);
    }
};

}  // namespace

TEST_F(DiceRollMiniGamesTest, CashRainFallsOnItsScheduleAndPaysTheCaughtNotesTimesTheMultiplier) {
    ASSERT_NO_FATAL_FAILURE(StartWith(DiceRollMiniGameType::CashRain));
    HighDraws draws;
    rain->random = &draws;
    // A note of 5 and six of 1: gaps of 16 s / 7, every jitter +20 %, so the seventh's turn
    // (16.46 s) comes after the rain.
    rain->noteTypes = {{Engine::Prefabs::Get("dice_roll/CashRainNote5"), 1, 1},
                       {Engine::Prefabs::Get("dice_roll/CashRainNote1"), 5, 6}};
    draws.values = {1, 6};
    const std::int32_t notesBefore = data->Notes();
    rain->Show(Report());
    EXPECT_EQ(rain->NotesMade(), 7);
    EXPECT_EQ(rain->clockText->text(), "16s");
    const Engine::Vector2 sky = rain->SkyBounds();
    ASSERT_EQ(sky.x, 540);

    Engine::Ref<DiceRollCashRainNote> five;
    bool fiveSeen = false;
    float lowestOfFive = 0;
    bool insideTheSides = true;
    int caught = 0;
    for (double t = 0; t < 16.2 + 0.5; t += kFrame) {
        Frames(kFrame, kFrame);
        if (!fiveSeen && !rain->FallingNotes().empty()) {
            five = rain->FallingNotes().front();
            fiveSeen = true;
        }
        if (five) lowestOfFive = std::min(lowestOfFive, five->transform()->localPosition().y);
        for (const auto& note : rain->FallingNotes())
            if (note && std::abs(note->transform()->localPosition().x) > sky.x - 65 + 0.01f) insideTheSides = false;
        // Two notes of 1 caught in the rain.
        if (caught < 2 && rain->FallingNotes().size() >= 2 && rain->FallingNotes().back()->noteValue == 1) {
            rain->FallingNotes().back()->OnTap();
            ++caught;
        }
    }
    EXPECT_TRUE(insideTheSides);
    ASSERT_TRUE(fiveSeen);
    EXPECT_FALSE(five) << "the note of 5 left below the bottom";
    // Last seen a frame's fall (under 8 units) above the line it leaves at.
    EXPECT_LE(lowestOfFive, -sky.y * 1.5f + 8) << "it leaves half a screen below the bottom edge";
    EXPECT_EQ(rain->NotesReleased(), 6) << "the seventh note's turn came after the rain";
    ASSERT_EQ(rain->ReleaseTimes().size(), 6u);
    for (std::size_t i = 1; i < rain->ReleaseTimes().size(); ++i)
        EXPECT_NEAR(rain->ReleaseTimes()[i] - rain->ReleaseTimes()[i - 1], 16.0 / 7 * 1.2, 2 * kFrame);
    EXPECT_EQ(rain->clockText->text(), "0s");
    EXPECT_FALSE(rain->IsFinished()) << "the grace runs";

    // A note caught in the grace still counts.
    ASSERT_FALSE(rain->FallingNotes().empty());
    rain->FallingNotes().front()->OnTap();
    EXPECT_EQ(rain->Notes(), 3);
    Frames(2, kFrame);
    ASSERT_TRUE(rain->IsFinished());
    EXPECT_EQ(Saved()->notes, notesBefore + 6) << "3 caught at x2, saved before the reward shows";
    EXPECT_EQ(Saved()->currentRunningMiniGame, 0);
    EXPECT_TRUE(Journaled("sdk.notes cash 6"));
    ASSERT_TRUE(reward->IsActive());
    EXPECT_EQ(reward->ShownCount(), 3) << "the count starts at the notes caught";
    ASSERT_NO_FATAL_FAILURE(Collect());
    EXPECT_EQ(reward->ShownCount(), 6);
    EXPECT_FALSE(rain->IsActive());
    EXPECT_EQ(reported, std::vector<std::int32_t>{6});

    // A new game: the leftovers of the last one go first; catching nothing pays nothing and
    // closes without the reward view.
    std::vector<Engine::Ref<DiceRollCashRainNote>> leftovers = rain->FallingNotes();
    ASSERT_FALSE(leftovers.empty());
    data->SetCurrentRunningMiniGameType(static_cast<std::int32_t>(DiceRollMiniGameType::CashRain));
    draws.values = {1, 6};
    rain->Show(Report());
    for (const auto& note : leftovers) EXPECT_FALSE(note);
    EXPECT_EQ(rain->Notes(), 0);
    Frames(16.2 + 2.2, kFrame);
    EXPECT_FALSE(rain->IsActive());
    EXPECT_FALSE(reward->IsActive());
    EXPECT_EQ(reported, (std::vector<std::int32_t>{6, 0}));
    EXPECT_EQ(Saved()->notes, notesBefore + 6);
    EXPECT_EQ(Saved()->currentRunningMiniGame, 0);
}

TEST_F(DiceRollMiniGamesTest, VaultMatchPaysTheFirstCompleteGroupsPrizeTimesTheMultiplier) {
    ASSERT_NO_FATAL_FAILURE(StartWith(DiceRollMiniGameType::VaultMatch));
    vaults->Init({{3, RewardData("DiceRoll_Note", 50), "dice_roll/prize_bag", true},
                  {3, RewardData("DiceRoll_Note", 20), "dice_roll/prize_coin", false}});
    const std::int32_t notesBefore = data->Notes();
    vaults->Show(Report());
    Frames(1, kFrame);
    ASSERT_EQ(vaults->CellsOf(0).size(), 3u);
    ASSERT_EQ(vaults->CellsOf(1).size(), 3u);

    // Two of group 1 open, one of them twice: its bar lights two marks.
    vaults->CellsOf(1)[0]->OnClick();
    vaults->CellsOf(1)[0]->OnClick();
    vaults->CellsOf(1)[1]->OnClick();
    EXPECT_EQ(vaults->progressBars[1]->LitMarks(), 2);
    EXPECT_EQ(vaults->progressBars[0]->LitMarks(), 0);
    // Group 0's three vaults win group 0.
    for (DiceRollVaultMatchSlot* cell : vaults->CellsOf(0)) cell->OnClick();
    EXPECT_EQ(vaults->Winner(), 0);
    EXPECT_EQ(vaults->Notes(), 100);
    EXPECT_EQ(Saved()->notes, notesBefore + 100);
    EXPECT_EQ(Saved()->currentRunningMiniGame, 0);
    EXPECT_TRUE(Journaled("sdk.notes vault 100"));
    // The game is over: the last vault of group 1 no longer opens.
    vaults->CellsOf(1)[2]->OnClick();
    EXPECT_FALSE(vaults->CellsOf(1)[2]->IsRevealed());
    for (DiceRollVaultMatchSlot* cell : vaults->CellsOf(0)) EXPECT_TRUE(cell->particleGO->activeSelf());
    EXPECT_FALSE(vaults->CellsOf(1)[0]->particleGO->activeSelf());

    Frames(1.2, kFrame);
    ASSERT_TRUE(reward->IsActive()) << "the reward shows a second after the win";
    EXPECT_EQ(reward->ShownCount(), 50);
    ASSERT_NO_FATAL_FAILURE(Collect());
    EXPECT_EQ(reward->ShownCount(), 100);
    EXPECT_FALSE(vaults->IsActive());
    EXPECT_EQ(reported, std::vector<std::int32_t>{100});

    // A new game starts closed and dim.
    vaults->Show(Report());
    for (const auto& bar : vaults->progressBars) EXPECT_EQ(bar->LitMarks(), 0);
    for (int group : {0, 1})
        for (DiceRollVaultMatchSlot* cell : vaults->CellsOf(group)) EXPECT_FALSE(cell->IsRevealed());
    EXPECT_EQ(vaults->Winner(), -1);
}

TEST_F(DiceRollMiniGamesTest, AGameBrokenOffByAKillPaysNothingAndStaysSaved) {
    ASSERT_NO_FATAL_FAILURE(StartWith(DiceRollMiniGameType::VaultMatch));
    vaults->Init({{2, RewardData("DiceRoll_Note", 50), "dice_roll/prize_bag", true},
                  {2, RewardData("DiceRoll_Note", 20), "dice_roll/prize_coin", false}});
    const std::int32_t notesBefore = data->Notes();
    vaults->Show(Report());
    vaults->CellsOf(0)[0]->OnClick();
    Restart();
    EXPECT_EQ(Saved()->currentRunningMiniGame, static_cast<std::int32_t>(DiceRollMiniGameType::VaultMatch));
    EXPECT_EQ(Saved()->notes, notesBefore);
    EXPECT_TRUE(reported.empty());
}

TEST_F(DiceRollMiniGamesTest, TheRewardViewCountsToTheMultipliedAmountOnlyAboveOne) {
    ASSERT_NO_FATAL_FAILURE(StartWith(DiceRollMiniGameType::None));
    const struct {
        int won, multiplier, paid;
        bool badge;
    } cases[] = {{40, 1, 40, false}, {40, 3, 120, true}};
    for (const auto& c : cases) {
        reward->ShowWith(c.won, c.multiplier);
        Frames(kFrame, kFrame);
        EXPECT_EQ(reward->CanCollect(), !c.badge) << "without a multiplier it can be collected at once";
        Frames(0.6, kFrame);
        EXPECT_EQ(reward->multiplierBadge->activeSelf() || reward->ShownCount() < c.paid, c.badge) << c.multiplier;
        Frames(3, kFrame);
        EXPECT_EQ(reward->ShownCount(), c.paid);
        EXPECT_TRUE(reward->CanCollect());
        reward->OnCollectButtonClick();
        Frames(1, kFrame);
        EXPECT_FALSE(reward->IsActive());
    }
}
