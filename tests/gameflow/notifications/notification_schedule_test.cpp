/*
 * Checks what each generator posts when the game goes to the background: title, body, order and
 * fire time. A table of cases runs one generator at a time: the scene is built with the case's
 * features, the other generators are dropped, time passes, and a pause triggers the schedule.
 * Delays are worked out on the game clock but must arrive as times on the phone's clock, so the
 * expectations hold delays and the fixture turns them into phone times. Separate tests cover the
 * cool-down list, the icons and the fire time itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameflow/notifications/feature_notifications.h"
#include "gameflow/notifications/order_complete_notification.h"
#include "gameflow/notifications/source_cool_down_notification.h"
#include "gameflow/notifications/time_rule_notifications.h"
#include "notification_scene.h"

using namespace Orvyn::CoreGame;
using namespace NotificationScene;

namespace {

// The delay counts from the moment the game goes to the background, not from the start of the
// test.
struct Expected {
    std::string title;
    std::string body;
    std::int64_t delaySeconds;
};

struct ScheduleCase {
    std::string name;
    // The generator under test, by its object name in the template.
    std::string generator;
    // Feature scripts added to the scene.
    std::function<void(Engine::GameObject*)> features;
    // Seconds of game (and phone) time before the game goes to the background.
    std::int64_t elapsed;
    // In the order of posting, which need not be the order of firing; an empty list means that
    // nothing may be posted.
    std::vector<Expected> expected;
    // Run on the built scene before scheduling.
    std::function<void(LocalNotificationManager*)> prepare;

    // The defaults let a case stop after the generator's name, as the tests at the end do, and
    // leave out the preparation that few cases need.
    ScheduleCase(std::string name, std::string generator, std::function<void(Engine::GameObject*)> features = {},
                 std::int64_t elapsed = 0, std::vector<Expected> expected = {},
                 std::function<void(LocalNotificationManager*)> prepare = {})
        : name(std::move(name)),
          generator(std::move(generator)),
          features(std::move(features)),
          elapsed(elapsed),
          expected(std::move(expected)),
          prepare(std::move(prepare)) {}
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name and not
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const ScheduleCase& c) { return out << c.name; }

// Turns a script for one feature type into the general form that Build takes: it adds the
// component to the host and then lets the script fill it. The script is held by value because the
// table outlives the expression that creates it.
template <class T>
std::function<void(Engine::GameObject*)> With(std::function<void(T&)> script) {
    return [script](Engine::GameObject* host) { script(*host->AddComponent<T>()); };
}

// Seconds in an hour. The cases start at 09:00 game time, so 15 * H is the next midnight, and 15 *
// H + 9 * H is 09:00 the next day, when the daily reward is announced.
constexpr std::int64_t H = 3600;

// Does the same as the fixture's Generator, but needs just the manager, since the preparation
// steps in the table have no fixture to call.
template <class T>
T* Find(LocalNotificationManager* manager) {
    for (const auto& generator : manager->_baseNotifications)
        if (auto* typed = dynamic_cast<T*>(generator.get())) return typed;
    return nullptr;
}

// The texts carry a delay of 0 as a placeholder that At replaces. They are defined before the
// table because globals of one file are initialised from top to bottom and the table copies them.
const Expected kEnergy{"Energy is full!", "Your energy is full again. Come back and keep merging!", 0};
// Takes its argument by value, so the shared constant keeps its 0 and can be used for several
// delays.
Expected At(Expected e, std::int64_t delay) {
    e.delaySeconds = delay;
    return e;
}
// Without a deals feature this falls on game midnight, 15 hours after 09:00. With one, its own
// remaining time counts: 2 h 30 min gives 9000 seconds.
const Expected kDeal{"New daily deals!", "Fresh deals are waiting in the shop.", 0};
// The two nudges belong to 10:00 and 19:00 game time. After 80 minutes it is 10:20, so the morning
// one moves to tomorrow, 24 h less 20 min away, and the evening one is 8 h 40 min away. At exactly
// 10:00 the morning nudge is neither posted at once nor moved to tomorrow.
const Expected kMorning{"Good morning!", "The garden is waiting for you.", 0};
const Expected kEvening{"Time to relax!", "Unwind with a few merges.", 0};
const Expected kReward{"Your daily reward is here!", "Open the game to collect today's reward.", 0};
const Expected kTaskRefresh{"New daily tasks!", "A new set of daily tasks has started.", 0};
// Posted for exactly two running tasks; the cases with one and three expect just the refresh
// reminder.
const Expected kAlmost{"Almost there!", "Only two daily tasks left before they refresh.", 0};
// Needs no task running, at least one unclaimed and the final reward not yet collected. One task
// running with three unclaimed does not bring it.
const Expected kUnclaimed{"Rewards unclaimed!", "Claim your daily task rewards before they are gone.", 0};
// Posted while the start is still ahead. The second text follows 24 hours after the start and the
// third 4 hours before the end: a start at -10 h and an end at 100 h give 14 h and 96 h. Times
// already past are left out.
const Expected kDogStart{"Dog rescue has started!", "The puppies need your help.", 0};
const Expected kDogAttention{"The puppies miss you!", "Come back and rescue more dogs.", 0};
const Expected kDogEnding{"Dog rescue ends soon!", "Only four hours left to rescue the puppies.", 0};
// Belongs to 12:00 game time, so from 09:00 the delays are 3, 27 and 51 hours. While the free
// plate is cooling down the three days begin tomorrow, at 27. At 13:00 today's slot is gone and is
// not made up for, which leaves 23 and 47.
const Expected kHotPlate{"The hot plate is ready!", "Your free hot plate is waiting.", 0};
// Comes two hours after the pause. A live order feature decides if there is one, even against a
// saved flag that says ready; the flag counts when the feature is absent.
const Expected kOrder{"An order is ready!", "A customer is waiting: serve the order you can complete.", 0};

// The refresh is the same 20 hours for every task case, so a second reminder, three hours before
// it, lands at 17 hours. The cases differ in the three arguments alone.
auto Tasks(std::int32_t running, std::int32_t unclaimed, bool finalCollected) {
    return With<ScriptedDailyTasks>([=](ScriptedDailyTasks& t) {
        t.running = running;
        t.unclaimed = unclaimed;
        t.finalCollected = finalCollected;
        t.refresh = Engine::TimeSpan(20, 0, 0) + Engine::TimeSpan(5'000'000);  // half a second is dropped
    });
}
// Start and end are seconds from now, as ScriptedDogRescue returns them.
auto Dog(bool unlocked, std::int64_t start, std::int64_t end) {
    return With<ScriptedDogRescue>([=](ScriptedDogRescue& d) {
        d.unlocked = unlocked;
        d.start = start;
        d.end = end;
    });
}
auto HotPlate(bool available, bool freePlate) {
    return With<ScriptedHotPlate>([=](ScriptedHotPlate& h) {
        h.available = available;
        h.freePlate = freePlate;
    });
}

// The game clock reads 09:00 on 15 June when the game goes to the background (plus `elapsed`).
const std::vector<ScheduleCase> kCases = {
    {"EnergyBelowMaximum", "EnergyRefillNotification",
     With<ScriptedEnergy>([](ScriptedEnergy& e) { e.seconds = 5400.75; }), 0, {At(kEnergy, 5400)}},
    {"EnergyFull", "EnergyRefillNotification", With<ScriptedEnergy>([](ScriptedEnergy& e) { e.seconds = 0; }), 0, {}},
    {"NoEnergyHandler", "EnergyRefillNotification", {}, 0, {}},
    {"DealsAtGameMidnight", "DailyDealNotification", {}, 0, {At(kDeal, 15 * H)}},
    {"DealsOwnRefresh", "DailyDealNotification",
     With<ScriptedDeals>([](ScriptedDeals& d) { d.refresh = Engine::TimeSpan(2, 30, 0); }), 0, {At(kDeal, 9000)}},
    {"NudgesLaterToday", "DailyNudgeNotification", {}, 0, {At(kMorning, 1 * H), At(kEvening, 10 * H)}},
    {"NudgeHourPassedFiresTomorrow", "DailyNudgeNotification", {}, 80 * 60,
     {At(kMorning, 24 * H - 20 * 60), At(kEvening, 9 * H - 20 * 60)}},
    {"NudgeAtItsExactSecondPostsNothing", "DailyNudgeNotification", {}, 1 * H, {At(kEvening, 9 * H)}},
    {"DailyRewardReady", "DailyRewardNotification",
     With<ScriptedDailyReward>([](ScriptedDailyReward& r) { r.ready = true; }), 0, {At(kReward, 15 * H + 9 * H)}},
    {"DailyRewardNotReady", "DailyRewardNotification", With<ScriptedDailyReward>([](ScriptedDailyReward&) {}), 0, {}},
    {"TwoTasksRunning", "DailyTaskNotification", Tasks(2, 0, false), 0,
     {At(kTaskRefresh, 20 * H), At(kAlmost, 17 * H)}},
    {"OneTaskRunning", "DailyTaskNotification", Tasks(1, 3, false), 0, {At(kTaskRefresh, 20 * H)}},
    {"ThreeTasksRunning", "DailyTaskNotification", Tasks(3, 0, false), 0, {At(kTaskRefresh, 20 * H)}},
    {"TasksDoneUnclaimed", "DailyTaskNotification", Tasks(0, 1, false), 0,
     {At(kTaskRefresh, 20 * H), At(kUnclaimed, 17 * H)}},
    {"TasksDoneFinalCollected", "DailyTaskNotification", Tasks(0, 1, true), 0, {At(kTaskRefresh, 20 * H)}},
    {"TasksDoneAllClaimed", "DailyTaskNotification", Tasks(0, 0, false), 0, {At(kTaskRefresh, 20 * H)}},
    {"DogRescueStartedTenHoursAgo", "DogRescueNotification", Dog(true, -10 * H, 100 * H), 0,
     {At(kDogAttention, 14 * H), At(kDogEnding, 96 * H)}},
    {"DogRescueAhead", "DogRescueNotification", Dog(true, 2 * H, 50 * H), 0,
     {At(kDogStart, 2 * H), At(kDogAttention, 26 * H), At(kDogEnding, 46 * H)}},
    {"DogRescueEndingPassed", "DogRescueNotification", Dog(true, -30 * H, 3 * H), 0, {}},
    // An end two centuries ahead is refused, not posted decades early.
    {"DogRescueEndingFarAhead", "DogRescueNotification", Dog(true, -10 * H, 200 * 365 * 24 * H), 0,
     {At(kDogAttention, 14 * H)}},
    {"DogRescueLocked", "DogRescueNotification", Dog(false, 2 * H, 50 * H), 0, {}},
    {"HotPlateFreeToday", "HotPlateNotification", HotPlate(true, true), 0,
     {At(kHotPlate, 3 * H), At(kHotPlate, 27 * H), At(kHotPlate, 51 * H)}},
    {"HotPlateCoolingDown", "HotPlateNotification", HotPlate(true, false), 0,
     {At(kHotPlate, 27 * H), At(kHotPlate, 51 * H), At(kHotPlate, 75 * H)}},
    {"HotPlateHourPassedToday", "HotPlateNotification", HotPlate(true, true), 4 * H,
     {At(kHotPlate, 23 * H), At(kHotPlate, 47 * H)}},
    {"HotPlateUnavailable", "HotPlateNotification", HotPlate(false, true), 0, {}},
    {"FixHours", "FixHourNotification", {}, 0,
     {{"We miss you!", "Your garden has grown while you were away.", 24 * H},
      {"Come back!", "New surprises are waiting in the garden.", 72 * H}}},
    {"OrderFlagSet", "OrderCompleteNotification", {}, 0, {At(kOrder, 2 * H)},
     [](LocalNotificationManager* m) { Find<OrderCompleteNotification>(m)->SetNotificationTime(true); }},
    {"OrderFlagClear", "OrderCompleteNotification", {}, 0, {}},
    {"OrderHandlerHasReadyOrder", "OrderCompleteNotification",
     With<ScriptedOrders>([](ScriptedOrders& o) { o.ready = true; }), 0, {At(kOrder, 2 * H)}},
    {"OrderHandlerOverridesStaleFlag", "OrderCompleteNotification", With<ScriptedOrders>([](ScriptedOrders&) {}), 0, {},
     [](LocalNotificationManager* m) { Find<OrderCompleteNotification>(m)->SetNotificationTime(true); }},
};

// Serves the table through TEST_P and single tests through TEST_F. GetParam is valid in the former
// alone, so the helpers take what they need as arguments.
class NotificationScheduleTest : public NotificationSceneTest, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    // Runs only the named generator as the game goes to the background.
    void Schedule(const ScheduleCase& c) {
        Build(c.features);
        manager->Init();
        // Init has to see the whole template, so the others are dropped after it. Their reminders
        // would otherwise mix into the expected list.
        std::erase_if(manager->_baseNotifications, [&](const auto& g) { return g->name() != c.generator; });
        // Guards the cases that expect nothing: a misspelt generator name would leave the list
        // empty and let them pass without testing anything.
        ASSERT_EQ(manager->_baseNotifications.size(), 1u) << c.generator;
        // Runs before time passes, so records made here are dated from the 09:00 start, and after
        // Init, so its clean-up cannot touch them.
        if (c.prepare) c.prepare(manager);
        Pass(c.elapsed);
        Engine::SendApplicationPause(true);
    }

    void ExpectSchedule(const std::vector<Expected>& expected) {
        // Stops here on a different count, because the loop indexes the service's list by the
        // expected size.
        ASSERT_EQ(service->scheduled.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const Platform::LocalNotification& n = service->scheduled[i].notification;
            // Names the position in the list, since several entries can share one text, as the hot
            // plate's three do.
            SCOPED_TRACE("notification " + std::to_string(i));
            EXPECT_EQ(n.title, expected[i].title);
            EXPECT_EQ(n.body, expected[i].body);
            // On the phone's clock and zone, whatever the game clock says.
            EXPECT_EQ(n.fireTime, PhoneFireTime(expected[i].delaySeconds))
                << n.fireTime.ToIsoString() << " vs " << PhoneFireTime(expected[i].delaySeconds).ToIsoString();
            // The time must also be marked as local to the phone, not just show the right numbers.
            EXPECT_EQ(n.fireTime.Kind(), Engine::DateTimeKind::Local);
            EXPECT_EQ(n.channelId, "Notifications");
            EXPECT_EQ(n.largeIcon, "ic_push_large");
            EXPECT_TRUE(n.autoCancel);
        }
    }
};

}  // namespace

// Runs once for each entry of the table.
TEST_P(NotificationScheduleTest, PostsTheGeneratorsReminders) {
    Schedule(GetParam());
    ExpectSchedule(GetParam().expected);
}

// The case names become test names, so they must be unique and made of letters and digits, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Generators, NotificationScheduleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Each cooling generator gets its own reminder with its name, and the list one more when
// the last of them is ready.
TEST_F(NotificationScheduleTest, CoolingGeneratorsAndTheirSummary) {
    ScriptedSourceItem* crate = nullptr;
    ScriptedSourceItem* pot = nullptr;
    // The items are null until Build runs this function; the preparation below uses them and runs
    // later. Capturing by reference is fine, as both functions are called before the test returns.
    ScheduleCase c{"", "SourceCoolDownNotification", [&](Engine::GameObject* host) {
                       crate = host->AddComponent<ScriptedSourceItem>();
                       crate->itemName = "Wood Crate";
                       pot = Engine::GameObject::Create("pot")->AddComponent<ScriptedSourceItem>();
                       pot->itemName = "Flower Pot";
                   }};
    c.prepare = [&](LocalNotificationManager* m) {
        auto* cooling = Find<SourceCoolDownNotification>(m);
        // The pot is listed first though it is ready last, so the test can tell listing order from
        // order of time.
        cooling->SetNotificationData(GameNow().AddHours(2), pot);
        cooling->SetNotificationData(GameNow().AddMinutes(30), crate);
        // Were this to replace the crate's entry, its time would be an hour in the past and the 30
        // * 60 reminder expected below could not appear.
        cooling->SetNotificationData(GameNow().AddHours(-1), crate);  // listed already
    };
    Schedule(c);
    // Reminders follow the listing order, with the summary at the end. Its delay is the latest of
    // the entries, max(7200, 1800) = 7200, and not that of the entry listed last.
    ExpectSchedule({{"Generators are ready!", "Your Flower Pot is ready to use! ", 2 * H},
                    {"Generators are ready!", "Your Wood Crate is ready to use! ", 30 * 60},
                    {"Generators are ready!", "All your generators are ready to use again.", 2 * H}});
}

TEST_F(NotificationScheduleTest, AnEmptyCoolDownListPostsNothing) {
    // No entries must mean no summary either, as there is no last generator to wait for.
    Schedule({"", "SourceCoolDownNotification"});
    EXPECT_TRUE(service->scheduled.empty());
}

// Before level 29 of the platform the small icon is its own; from 29 the large one serves.
TEST_F(NotificationScheduleTest, SmallIconByApiLevel) {
    // Leaves a single generator in the manager; the loop then repeats just the pause for each
    // level.
    Schedule({"", "FixHourNotification"});
    for (auto [level, icon] : {std::pair{28, "ic_push_small"}, std::pair{29, "ic_push_large"}}) {
        service->apiLevel = level;
        // The pause clears the earlier schedule before posting, so the front entry was made under
        // the level set above.
        Engine::SendApplicationPause(true);
        ASSERT_FALSE(service->scheduled.empty());
        EXPECT_EQ(service->scheduled.front().notification.smallIcon, icon) << level;
        EXPECT_EQ(service->scheduled.front().notification.largeIcon, "ic_push_large");
    }
}

// The fire time is the phone's now plus the delay the game clock measured: read on the phone,
// the one-day reminder shows one day after the game went away, not at the game clock's
// "tomorrow 09:00" read as a phone time (sixteen and a half hours early here).
TEST_F(NotificationScheduleTest, FireTimeIsThePhonesNowPlusTheDelay) {
    Schedule({"", "FixHourNotification"});
    ASSERT_EQ(service->scheduled.size(), 2u);
    // The front entry is the one-day reminder; the other is due after 72 hours.
    const Engine::DateTime fire = service->scheduled.front().notification.fireTime;
    // The phone reads 01:30 on 16 June, and one day more gives 01:30 on 17 June.
    EXPECT_EQ(fire, Engine::DateTime(2024, 6, 17, 1, 30, 0, Engine::DateTimeKind::Local));
    // The game clock's reading would be 09:00 on 16 June. Ticks are compared so that the bare
    // readings count, whatever kind each value has.
    EXPECT_NE(fire.Ticks(), GameNow().AddHours(24).Ticks());
}
