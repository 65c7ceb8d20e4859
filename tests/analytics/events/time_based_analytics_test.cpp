// The time-based analytics outside the shipped start: the area summary, which has no caller
// until the areas land, and a start without the analytics record, which still counts.

#include "analytics_scene.h"
#include "analytics/events/time_based_analytics_handler.h"
#include "engine/core/log.h"

using namespace Orvyn::Analytics;
using AnalyticsScene::AnalyticsSceneTest;
using Lines = std::vector<std::string>;

namespace {

class TimeBasedAnalyticsTest : public AnalyticsSceneTest {
protected:
    TimeBasedAnalyticsHandler* handler = nullptr;
    void SetUp() override {
        AnalyticsSceneTest::SetUp();
        Build([this](Engine::GameObject*) { handler = Add<TimeBasedAnalyticsHandler>(); });
    }
};

}  // namespace

TEST_F(TimeBasedAnalyticsTest, AnAreaSendsItsLifetimeCountsWithoutDesignEvents) {
    Engine::LogCapture log;
    handler->AreaComplete("Area_2");
    EXPECT_EQ(Sent(), (Lines{"kv Total_IAP_Count_by_Area(AreaId=Area_2,IAPCount=0)",
                             "kv Total_RV_Count_by_Area(AreaId=Area_2,RVCount=0)"}));
    EXPECT_TRUE(log.Contains("No analytics record", Engine::LogLevel::Error));
}

// The counters matter to more features than the summaries do: a scene that lost its data
// handler still counts every start.
TEST_F(TimeBasedAnalyticsTest, WithoutTheRecordEveryStartIsStillCounted) {
    time->CalendarDayCount = 1;
    handler->Init();
    EXPECT_TRUE(Sent().empty());
    handler->Init();
    time->IsDayChanged = true;
    time->CalendarDayCount = 2;
    handler->Init();
    EXPECT_EQ(time->playerDayCount.Value(), 1);
    EXPECT_EQ(time->playerSessionCount.Value(), 3);
    EXPECT_EQ(time->playerDaySessionCount.Value(), 1);
    EXPECT_EQ(SentEvents::SentStartingWith("kv EnergySpentByDays"), (Lines{"kv EnergySpentByDays(DayCount=1,Energy=0)"}));
    EXPECT_EQ(SentEvents::SentStartingWith("kv LevelProgressBySessions"),
              (Lines{"kv LevelProgressBySessions(SessionCount=1,Level_No=0)",
                     "kv LevelProgressBySessions(SessionCount=2,Level_No=0)"}));
}
