/*
 * Checks MailInfoUiButton::GetTimeAgo in two ways: the two-argument form gets an explicit now and
 * runs through a table of ages, while the one-argument form takes its now from the game clock. The
 * table pins the points where the wording changes: one minute, one hour, one day and two days.
 */
#include <gtest/gtest.h>

#include "gameflow/mail/mail_info_ui_button.h"
#include "gameflow/mail/mail_scene.h"

using namespace MailScene;
using Orvyn::CoreGame::MailInfoUiButton;

namespace {

class MailTimeAgoTest : public MailSceneTest {};

}  // namespace

TEST_F(MailTimeAgoTest, TextsByHowLongAgoTheMailStarted) {
    struct Case {
        Engine::TimeSpan ago;
        const char* text;
    };
    // Ages are cut down to whole units, so 5 h 50 min gives 5 hours, and the plural stays even for
    // 1. A negative age, a mail that starts 30 minutes ahead, reads as "just now".
    const Case cases[] = {
        {Engine::TimeSpan::FromSeconds(0), "just now"},
        {Engine::TimeSpan::FromSeconds(59), "just now"},
        {Engine::TimeSpan::FromMinutes(-30), "just now"},
        {Engine::TimeSpan::FromSeconds(60), "1 minutes ago"},
        {Engine::TimeSpan::FromSeconds(90), "1 minutes ago"},
        {Engine::TimeSpan::FromMinutes(59) + Engine::TimeSpan::FromSeconds(59), "59 minutes ago"},
        {Engine::TimeSpan::FromHours(1), "1 hours ago"},
        {Engine::TimeSpan::FromHours(5) + Engine::TimeSpan::FromMinutes(50), "5 hours ago"},
        {Engine::TimeSpan::FromHours(23) + Engine::TimeSpan::FromMinutes(59), "23 hours ago"},
        {Engine::TimeSpan::FromHours(24), "yesterday"},
        {Engine::TimeSpan::FromHours(30), "yesterday"},
        {Engine::TimeSpan::FromHours(47) + Engine::TimeSpan::FromMinutes(59), "yesterday"},
        {Engine::TimeSpan::FromDays(2), "2 days ago"},
        {Engine::TimeSpan::FromDays(3) + Engine::TimeSpan::FromHours(23), "3 days ago"},
        {Engine::TimeSpan::FromDays(400), "400 days ago"},
    };
    const Engine::DateTime now(2025, 3, 10, 12, 0, 0);
    for (const Case& c : cases)
        EXPECT_EQ(MailInfoUiButton::GetTimeAgo(now - c.ago, now), c.text) << c.ago.ToString();
}

TEST_F(MailTimeAgoTest, MeasuredOnTheGameClock) {
    // The device clock says 2031; the game clock 10 March 2025, 12:00.
    EXPECT_EQ(MailInfoUiButton::GetTimeAgo(Engine::DateTime(2025, 3, 7, 12, 0, 0)), "3 days ago");
    // From 10:30 to 12:00 is 90 minutes, cut down to 1 hour; the Utc kind does not change that.
    EXPECT_EQ(MailInfoUiButton::GetTimeAgo(Engine::DateTime(2025, 3, 10, 10, 30, 0, Engine::DateTimeKind::Utc)),
              "1 hours ago");
}
