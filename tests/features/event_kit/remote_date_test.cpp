// The dates of the dated events' remote rows: the two families the configuration team writes,
// and everything else refused so that the run can be switched off.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/time/date_time.h"
#include "features/event_kit/remote_date.h"

namespace {

using Engine::DateTime;
using Orvyn::MetaGame::EventKit::RemoteDate;

// The kind is cleared before formatting, so a value read with Z or an offset compares with a plain
// expected date by its ticks alone.
std::string Plain(DateTime moment) { return DateTime::SpecifyKind(moment, Engine::DateTimeKind::Unspecified).ToIsoString(); }

TEST(RemoteDateTest, ReadsIsoAndDayFirstForms) {
    // The offset row pins the conversion to UTC: 13:45:07 at +02:00 becomes 11:45:07, while Z
    // leaves the clock time as it is. In the slash and dash forms the day leads, so 02/01/2027 is
    // 2 January, and 29/02 reads because 2028 is a leap year.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"2027-01-02", "2027-01-02T00:00:00"},
        {"2027-01-02T13:45", "2027-01-02T13:45:00"},
        {"2027-01-02T13:45:07", "2027-01-02T13:45:07"},
        {"2027-01-02 13:45:07", "2027-01-02T13:45:07"},
        {"2027-01-02T13:45:07Z", "2027-01-02T13:45:07"},
        {"2027-01-02T13:45:07+02:00", "2027-01-02T11:45:07"},
        {"02/01/2027", "2027-01-02T00:00:00"},
        {"02-01-2027", "2027-01-02T00:00:00"},
        {"02/01/2027 13:45", "2027-01-02T13:45:00"},
        {"02-01-2027 13:45:07", "2027-01-02T13:45:07"},
        {"29/02/2028", "2028-02-29T00:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<DateTime> value = RemoteDate::Read(text);
        // A refused form ends the test here, because the next line dereferences the value.
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(Plain(*value), Plain(*DateTime::ParseIso(expected))) << text;
    }
}

TEST(RemoteDateTest, RefusesEverythingElse) {
    // Near misses of the accepted forms: one-digit parts, mixed separators, a T after a day-first
    // date, hours without minutes, outer blanks. Others have the right shape but no such moment,
    // such as 29/02 in 2027 or hour 24.
    for (const char* text : {"", "tomorrow", "2/1/2027", "02.01.2027", "02/01-2027", "2027/01/02", "2 Jan 2027",
                             "02/01/2027T13:45", "02/01/2027 13", "02/01/2027 13:45:07.5", " 02/01/2027",
                             "02/01/2027 ", "31/02/2027", "29/02/2027", "02/13/2027", "02/01/2027 24:00",
                             "2027-01-02T13", "2027-01-02X13:45", "2027-1-2", "01/02/2027 1:45"}) {
        EXPECT_FALSE(RemoteDate::Read(text)) << text;
    }
}

TEST(RemoteDateTest, ARefusedDateWarnsOnceNamingTheField) {
    Engine::LogCapture capture;
    EXPECT_FALSE(RemoteDate::ReadOrWarn("32/01/2027", "DiceRollRemoteConfig", "startDate"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("DiceRollRemoteConfig: the remote startDate \"32/01/2027\" is no date",
                                 Engine::LogLevel::Warning));
    EXPECT_TRUE(RemoteDate::ReadOrWarn("01/02/2027", "DiceRollRemoteConfig", "startDate"));
    // Still the one entry from the refused date: a date that reads adds nothing to the capture.
    EXPECT_EQ(capture.Entries().size(), 1u);
}

}  // namespace
