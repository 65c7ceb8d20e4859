#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_scene.h"
#include "content/levels/core_level_manager.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "persistence/gameplay/core_game_play_data_manager.h"

namespace content_test {
namespace {

using Orvyn::CoreGame::ServeKind;
using Orvyn::Persistence::CoreGamePlayDataManager;
using Orvyn::Persistence::LevelPlayerData;

// Level 1 reads, level 2 does not, and the text has no level 3.
class CoreLevelManagerTest : public ContentSceneTest {
protected:
    CoreGamePlayDataManager* saved = nullptr;
    CoreLevelManager* levels = nullptr;
    std::vector<std::int32_t> changes;

    void SetUp() override {
        ContentSceneTest::SetUp();
        Write("levels/control.txt", "1@9.11_1_1&2@9.11_1_2;1.1_1\n7\n");
    }
    void Build(std::optional<LevelPlayerData> progress) {
        BuildScene(1, [&](GameContentHandler& handler) {
            handler.controlLevelsJsonFile = "levels/control.txt";
            saved = Engine::GameObject::Create("CoreGamePlayDataManager")->AddComponent<CoreGamePlayDataManager>();
            if (progress) saved->SetLevelData(progress);
            levels = Engine::GameObject::Create("CoreLevelManager")->AddComponent<CoreLevelManager>();
        });
        content->Init();
        levels->Init();
        levels->RegisterOnLevelChangeAction(levels, [this](std::int32_t level) { changes.push_back(level); },
                                            {this, 1});
    }
    void ServeAll() {
        for (const auto& order : levels->GetCurrentLevelDataSO()->orderDatas)
            levels->Serve(order.orderId, ServeKind::Normal);
    }
};

TEST_F(CoreLevelManagerTest, ANewPlayerStartsAtLevelOneAndAReturningOneKeepsTheSavedProgress) {
    Build(std::nullopt);
    EXPECT_EQ(levels->GetCurrentLevelNo(), 1);
    ASSERT_NE(levels->GetCurrentLevelDataSO(), nullptr);
    EXPECT_EQ(levels->GetCurrentLevelDataSO()->orderDatas.size(), 2u);
    EXPECT_FALSE(saved->GetLevelData()) << "a start that changed nothing saves nothing";
    levels->Serve("L1_O1", ServeKind::Normal);
    ASSERT_TRUE(saved->GetLevelData());
    EXPECT_EQ(saved->GetLevelData()->levelNo, 1);

    TearDown();
    SetUp();
    Build(LevelPlayerData{1, {"L1_O1"}});
    EXPECT_TRUE(levels->IsOrderServed("L1_O1"));
    EXPECT_EQ(levels->GetPendingOrders().size(), 1u);
    EXPECT_EQ(levels->GetPendingOrders().front().orderId, "L1_O2");
}

TEST_F(CoreLevelManagerTest, AServeIsRecordedOnceAndTheLastCompletesTheLevel) {
    Build(std::nullopt);
    EXPECT_FALSE(levels->IsLevelCompleted());
    levels->Serve("L1_O1", ServeKind::Normal);
    levels->Serve("L1_O1", ServeKind::Normal);
    EXPECT_EQ(saved->GetLevelData()->servedOrderIdList, (std::vector<std::string>{"L1_O1"}));
    EXPECT_FALSE(levels->IsLevelCompleted());
    levels->Serve("L1_O2", ServeKind::Normal);
    EXPECT_TRUE(levels->IsLevelCompleted());
}

TEST_F(CoreLevelManagerTest, AClaimBeforeTheLastServeChangesNothing) {
    Build(std::nullopt);
    levels->Serve("L1_O1", ServeKind::Normal);
    Engine::LogCapture log;
    levels->ClaimLevel(1);
    EXPECT_EQ(levels->GetCurrentLevelNo(), 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(log.Contains("claimed before its orders were all served", Engine::LogLevel::Error));
}

// Level 2 does not read and level 3 has no line: the claim moves on from the level data that
// was played, so past the content the last data that read stays current and its claim starts
// the same level again; each subscriber hears each change once, and neither a removed one nor
// one whose owner is gone hears any.
TEST_F(CoreLevelManagerTest, LevelsThatDoNotReadKeepThePreviousDataAndItsClaimCountsOnFromIt) {
    Build(std::nullopt);
    std::vector<std::int32_t> removed;
    levels->RegisterOnLevelChangeAction(levels, [&](std::int32_t level) { removed.push_back(level); }, {&removed, 1});
    levels->DeRegisterOnLevelChangeAction({&removed, 1});
    Engine::GameObject* gone = Engine::GameObject::Create("Gone");
    levels->RegisterOnLevelChangeAction(gone, [&](std::int32_t level) { removed.push_back(level); }, {&removed, 2});
    Engine::Destroy(gone);
    ServeAll();
    Engine::LogCapture log;
    levels->ClaimLevel(1);
    EXPECT_TRUE(log.Contains("Failed to parse compact level data for level 2: ", Engine::LogLevel::Error));
    EXPECT_EQ(levels->GetCurrentLevelNo(), 2);
    EXPECT_EQ(saved->GetLevelData()->levelNo, 2);
    EXPECT_TRUE(saved->GetLevelData()->servedOrderIdList.empty());
    EXPECT_EQ(levels->GetCurrentLevelDataSO()->levelNo, 1);
    EXPECT_EQ(changes, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(removed.empty());

    EXPECT_FALSE(levels->IsLevelCompleted()) << "the stale level's orders are to be served again";
    ServeAll();
    levels->ClaimLevel(1);
    EXPECT_EQ(levels->GetCurrentLevelNo(), 2) << "level 1's data was played, so level 2 starts again";
    EXPECT_EQ(levels->GetCurrentLevelDataSO()->levelNo, 1);
    EXPECT_EQ(changes, (std::vector<std::int32_t>{2, 2}));
    EXPECT_TRUE(levels->GetUpcomingLevelOrders(1).empty()) << "past the content there are no orders";
}

// A start on a level past the content (saved there by a run that claimed on past it, or by
// an older build) finds the data that run would have had: the last level below that reads.
// No claim goes past the level after the last one, so a level above it (an older build's,
// or a damaged record's) is brought down to it.
TEST_F(CoreLevelManagerTest, AStartPastTheContentMakesTheLastReadableLevelsDataCurrent) {
    for (const std::int32_t start : {3, 40}) {
        SCOPED_TRACE(start);
        TearDown();
        SetUp();
        changes.clear();
        Build(LevelPlayerData{start, {"L1_O2"}});
        EXPECT_EQ(levels->GetCurrentLevelNo(), 3) << "the level after the content's two";
        ASSERT_NE(levels->GetCurrentLevelDataSO(), nullptr);
        EXPECT_EQ(levels->GetCurrentLevelDataSO()->levelNo, 1);
        EXPECT_EQ(levels->GetPendingOrders().size(), 1u) << "what was served of it stays served";
        Engine::LogCapture log;
        EXPECT_FALSE(levels->IsLevelCompleted());
        ServeAll();
        EXPECT_TRUE(levels->IsLevelCompleted());
        EXPECT_FALSE(log.Contains("called before current level data is available", Engine::LogLevel::Error));
        levels->ClaimLevel(1);
        EXPECT_EQ(levels->GetCurrentLevelNo(), 2);
        EXPECT_EQ(changes, (std::vector<std::int32_t>{2}));
    }
}

}  // namespace
}  // namespace content_test
