// A new player's walk through the shipped levels to level 45: the first levels are played
// through the shipped scene's level manager, the rest by taps on the strip's drawn serve buttons
// and the popup's claim button, with the game ended and started again at level 41. Every level
// puts its orders on the strip and nothing is logged as an error.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/io/files.h"
#include "level_loop.h"

using namespace LevelLoop;

namespace {

class LevelWalkTest : public LevelLoopTest {
protected:
    std::optional<Engine::LogCapture> log;

    // The start logs its version at error level on purpose, so that release logs hold it.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error && entry.message.find("CoreLevelManager: Init Version:") != 0)
                errors.push_back(entry.message);
        return errors;
    }
    // The strip shows the current level data's orders once its cards are made; past the end of
    // the text that data is the last level's.
    void ExpectTheOrdersOnTheStrip(std::optional<int> dataLevel = std::nullopt) {
        ASSERT_NE(Levels()->GetCurrentLevelDataSO(), nullptr)
            << "no level data at level " << Levels()->GetCurrentLevelNo();
        EXPECT_EQ(Levels()->GetCurrentLevelDataSO()->levelNo, dataLevel.value_or(Levels()->GetCurrentLevelNo()));
        ASSERT_FALSE(LevelOrderIds().empty());
        EXPECT_TRUE(StepUntil([&] { return CardIds() == LevelOrderIds(); }, 3.0))
            << "the strip misses orders of level " << Levels()->GetCurrentLevelNo();
    }
    Orvyn::CoreGame::Cell* AnEmptyCell() const {
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->IsEmpty()) return cell.get();
        return nullptr;
    }
    // What the player would merge for the level's orders, dropped on the board's free cells.
    void PutTheOrderedItemsOnTheBoard() {
        for (const auto& order : Levels()->GetCurrentLevelDataSO()->orderDatas)
            for (const auto& item : order.itemIds) {
                Orvyn::CoreGame::Cell* cell = AnEmptyCell();
                ASSERT_NE(cell, nullptr) << "the board is full";
                Board()->GenerateItemAtCellWithoutAnimation(item.stringId, cell);
            }
        Seconds(1);
    }
    // The phone ends the game; it starts again on the same data folder and the player opens
    // the board.
    void StartAgain(Orvyn::CoreGame::GameSceneOptions options) {
        log.reset();
        Restart(std::move(options));
        log.emplace();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
        OpenTheBoard();
    }
    void PlayTheLevelByTaps(std::optional<int> dataLevel = std::nullopt) {
        SCOPED_TRACE(Levels()->GetCurrentLevelNo());
        ExpectTheOrdersOnTheStrip(dataLevel);
        PutTheOrderedItemsOnTheBoard();
        ServeEveryOrder();
        const std::pair<long, long> experience{Reward("XP Level"), Reward("XP Point")};
        ClaimTheLevel();
        EXPECT_NE(std::make_pair(Reward("XP Level"), Reward("XP Point")), experience) << "the claim paid no experience";
    }
};

TEST_F(LevelWalkTest, ANewPlayerPlaysToLevel45WithARestartAt41) {
    log.emplace();
    BootOnTheBoard(Options());
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 1);

    // Levels 1 to 37: each served and claimed through the scene's level manager, as the strip
    // and the popup would report them.
    for (int level = 1; level <= 37; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Levels()->GetCurrentLevelNo(), level);
        ExpectTheOrdersOnTheStrip();
        for (const std::string& id : LevelOrderIds()) Levels()->OnOrderServed(id);
        ASSERT_TRUE(Levels()->IsLevelCompleted());
        Levels()->OnLevelCompleteWithSingleReward();
        Seconds(0.5);
    }
    for (int level = 38; level <= 40; ++level) PlayTheLevelByTaps();
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});

    // The game ends at level 41; the next start opens on it with its orders.
    StartAgain(Options());
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);

    for (int level = 41; level <= 45; ++level) PlayTheLevelByTaps();
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 46);
    ExpectTheOrdersOnTheStrip();
    EXPECT_EQ(SavedLevel(), 46);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

// Past the last line of a text too short to cycle, the last level's data stays current in the
// run that claimed on past it, and a start there finds the same data: its orders are on the
// strip, they can be served, and their claim starts the same level again.
TEST_F(LevelWalkTest, AStartPastTheLastLevelPlaysTheLastLevelsOrders) {
    const std::filesystem::path levels = Engine::DataPath::Persistent() / "forty_levels.txt";
    {
        const auto shipped = Engine::Files::ReadAllText(Engine::Assets::DataFolder() / "content/control_levels.txt");
        ASSERT_TRUE(shipped);
        std::ofstream out(levels);
        std::size_t at = 0;
        for (int line = 0; line < 40; ++line) {
            const std::size_t end = shipped->find('\n', at);
            ASSERT_NE(end, std::string::npos);
            out << shipped->substr(at, end + 1 - at);
            at = end + 1;
        }
    }
    auto options = Options();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own, levels](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        auto* content = parts.services->GetComponentInChildren<Orvyn::CoreGame::GameContentHandler>(true);
        ASSERT_NE(content, nullptr);
        content->controlLevelsJsonFile = levels.string();
    };
    log.emplace();
    SaveBoardAtLevel(40);
    BootOnTheBoard(options);
    PlayTheLevelByTaps();
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);
    ExpectTheOrdersOnTheStrip(40);

    StartAgain(options);
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);
    PlayTheLevelByTaps(40);
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 41) << "level 40's data was played, so level 41 starts again";
    ExpectTheOrdersOnTheStrip(40);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
