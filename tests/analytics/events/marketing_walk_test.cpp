// The marketing milestones of the shipped build: a new install is a new user, so clearing a
// listed level and coming back on a listed day are reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/events/sent_events.h"
#include "engine/prefs/preferences.h"
#include "engine/time/date_time.h"
#include "foundation/development/i_development_manager.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;
using Lines = std::vector<std::string>;
using SentEvents::SentStartingWith;

namespace {

class MarketingWalkTest : public LevelLoopTest {
protected:
    // The server's answer carries the moment; the device clock shows the same.
    void StartAt(const Engine::DateTime& utc, const std::string& httpDate) {
        clock->SetDeviceUtc(utc);
        http->SetResponder([httpDate](const Platform::HttpRequest&) {
            return Platform::HttpResponse::Ok({}, Platform::HttpHeaders{{"Date", httpDate}});
        });
    }
    // The shipped build's own version, not the fixture's.
    Orvyn::CoreGame::GameSceneOptions ShippedBuild() {
        auto options = Options();
        options.applicationVersion = Orvyn::Foundation::kShippedApplicationVersion;
        return options;
    }
};

}  // namespace

TEST_F(MarketingWalkTest, ANewInstallOfTheShippedBuildReportsTheFirstLevelClearAndTheNextDaysReturn) {
    static_assert(Orvyn::Foundation::kShippedApplicationVersion > 51, "the shipped build would make old users");
    SaveBoardAtLevel(1);
    StartAt(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:00:00 GMT");
    BootOnTheBoard(ShippedBuild());
    EXPECT_EQ(ReadGameData("VersionDataManager").value_or(nlohmann::json{})["lastBuildVersion"],
              Orvyn::Foundation::kShippedApplicationVersion);
    const auto record = nlohmann::json::parse(Engine::PlayerPrefs::GetString("MarketingAnalyticsPlayerData", "{}"));
    EXPECT_EQ(record.value("isItOldUser", true), false) << record.dump();
    EXPECT_TRUE(SentStartingWith("kv Retained_").empty()) << "day 0 is no retention day";

    ServeEveryOrder();
    ClaimTheLevel();
    EXPECT_EQ(SentStartingWith("kv LevelClear_"), (Lines{"kv LevelClear_1()"}));

    StartAt(Engine::DateTime(2026, 3, 3, 10, 0, 0, Engine::DateTimeKind::Utc), "Tue, 03 Mar 2026 10:00:00 GMT");
    Restart(ShippedBuild());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_EQ(SentStartingWith("kv Retained_"), (Lines{"kv Retained_1()"}));
}
