#include <gtest/gtest.h>

#include <string>

#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "iap_offer_manager_scene.h"

namespace {

using namespace IAPOfferManagerScene;

using IAPOfferRuntimeHandlerTest = IAPOfferSceneTest;

// D = 24, C = 12, the window started at 10:00 on 1 May: each start rebuilds the right timer from
// the saved start time, the window hands over to the cooldown at 10:00 the next day, and the
// cooldown ends at 22:00; the next window then waits for a completed level.
TEST_F(IAPOfferRuntimeHandlerTest, WindowsAndCooldownsResumeFromTheSavedStartAcrossRestarts) {
    AddOffer("A");
    Start();
    ASSERT_EQ(Saved("A").durationStartTime, May(1, 10));
    EXPECT_TRUE(Icon("A")->shown);

    SetClock(May(2, 9, 59, 30));
    Restart();
    EXPECT_TRUE(timers->IsOfferInDuration("A"));
    EXPECT_TRUE(timers->IsDurationTimerRunning("A"));
    Pass(1);
    EXPECT_EQ(Icon("A")->lastTick, "00:29");
    Pass(30);
    EXPECT_FALSE(timers->IsDurationTimerRunning("A"));
    EXPECT_TRUE(timers->IsCooldownTimerRunning("A"));
    EXPECT_TRUE(Journaled("icon.hide A"));
    EXPECT_TRUE(Journaled("icon.cooldown A"));

    SetClock(May(2, 21, 59, 50));
    Restart();
    EXPECT_TRUE(timers->IsOfferInCooldown("A"));
    EXPECT_TRUE(timers->IsCooldownTimerRunning("A"));
    EXPECT_FALSE(Icon("A")->shown);
    Pass(11);
    EXPECT_FALSE(timers->IsCooldownTimerRunning("A"));
    // The window started at level 10: the next one waits for a level above it.
    EXPECT_FALSE(timers->IsDurationTimerRunning("A"));
    EXPECT_EQ(Saved("A").durationStartTime, May(1, 10));

    around->level = 11;
    manager->OnLevelComplete();
    EXPECT_EQ(Saved("A").durationStartTime, May(2, 22, 0, 1));
    EXPECT_TRUE(timers->IsDurationTimerRunning("A"));
    EXPECT_TRUE(Icon("A")->shown);
}

// With no cooldown to enter, the window still ends with its hours: the icon hides and no timer
// keeps counting "00:00" over a window that is gone.
TEST_F(IAPOfferRuntimeHandlerTest, AWindowWithoutCooldownEndsWithItsHours) {
    for (const int cooldown : {0, -1}) {
        SCOPED_TRACE(cooldown);
        offers.clear();
        configRow.offers.clear();
        SetClock(May(1, 10));
        OfferConfigData& row = AddOffer("A");
        row.durationHours = 1;
        row.cooldownHours = cooldown;
        Restart();
        ASSERT_TRUE(timers->IsDurationTimerRunning("A"));
        Pass(3590);
        EXPECT_EQ(Icon("A")->lastTick, "00:10");
        Pass(11);
        EXPECT_FALSE(timers->IsDurationTimerRunning("A"));
        EXPECT_FALSE(Icon("A")->shown);
        EXPECT_EQ(timers->GetRemainingSeconds("A"), 0);
        GameDataStorage::DeleteAllData();
    }
}

TEST_F(IAPOfferRuntimeHandlerTest, RemainingTimeTextShowsHoursFromAnHourOn) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "00:00"},       {59, "00:59"},       {3599, "59:59"},
                                                          {3600, "01:00:00"}, {90000, "25:00:00"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(IAPOfferRuntimeHandler::GetFormattedTime(seconds), text);
}

// L = 3: a window started at level 5 holds its level cooldown up to level 8; one started below
// level 2 never does.
TEST_F(IAPOfferRuntimeHandlerTest, LevelCooldownHoldsUpToStartLevelPlusCooldownLevels) {
    AddOffer("A").cooldownLevels = 3;
    Start();
    struct Case {
        std::int32_t startLevel, level;
        bool inCooldown;
    };
    for (const Case& c : {Case{5, 8, true}, Case{5, 9, false}, Case{1, 1, false}, Case{1, 3, false}}) {
        manager->GetOfferProgress("A").lastStartLevel = c.startLevel;
        around->level = c.level;
        EXPECT_EQ(timers->IsOfferInLevelCooldown("A"), c.inCooldown) << c.startLevel << " " << c.level;
        EXPECT_EQ(timers->IsLevelOverCooldownLevels(*manager->TryGetOffer("A")), !c.inCooldown);
    }
    EXPECT_FALSE(timers->IsOfferInLevelCooldown("missing"));
    EXPECT_FALSE(timers->IsOfferInDuration("missing"));
    EXPECT_EQ(timers->GetRemainingSeconds("missing"), 0);
}

// A listener added twice hears twice; its key takes one of them away; a second StartTimer
// replaces the running window timer and raises the start again.
TEST_F(IAPOfferRuntimeHandlerTest, ListenersByKeyAndARestartedWindowTimer) {
    AddOffer("A");
    Start();
    int starts = 0;
    const Engine::SignalKey key{&starts, 1};
    timers->RegisterOnDurationStart(
        "A", manager, [&] { ++starts; }, key);
    timers->RegisterOnDurationStart(
        "A", manager, [&] { ++starts; }, key);
    timers->StartTimer("A", true);
    EXPECT_EQ(starts, 2);
    timers->DeRegisterOnDurationStart("A", key);
    timers->StartTimer("A", false);
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(timers->IsDurationTimerRunning("A"));
}

}  // namespace
