/*
 * Checks that the command line is either parsed whole into optional fields or refused with a
 * message, and that a chosen data folder is tested before use. Parse returns an empty result on
 * failure and explains it through its error argument; CheckDataFolder does the reverse and returns
 * text only when something is wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/io/temp_data_path.h"

#include "engine/app/command_line.h"
#include "engine/io/files.h"

using Engine::CommandLine;

TEST(CommandLineTest, ParsesEveryOption) {
    std::string error;
    auto line =
        CommandLine::Parse({"--data-dir", "/tmp/x", "--headless", "--frames", "30", "--screenshot", "s.png", "--input",
                            "in.json", "--config", "platform.json", "--drawn", "drawn.json", "--until-started", "--frame-times", "frames.json"},
                           error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(*line->dataDir, "/tmp/x");
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(*line->frames, 30);
    EXPECT_EQ(*line->screenshot, "s.png");
    EXPECT_EQ(*line->input, "in.json");
    EXPECT_EQ(*line->config, "platform.json");
    EXPECT_EQ(*line->drawn, "drawn.json");
    EXPECT_TRUE(line->untilStarted);
    EXPECT_EQ(*line->frameTimes, "frames.json");
    // A flag that is not given reads as false, even when other options are present.
    EXPECT_FALSE(CommandLine::Parse({"--headless"}, error)->untilStarted);
    auto scene = CommandLine::Parse({"--scene", "Render Sample"}, error);
    ASSERT_TRUE(scene);
    EXPECT_EQ(*scene->scene, "Render Sample");
    auto seconds = CommandLine::Parse({"--seconds", "2.5"}, error);
    ASSERT_TRUE(seconds);
    EXPECT_DOUBLE_EQ(*seconds->seconds, 2.5);
    auto clock = CommandLine::Parse({"--clock", "2026-06-01T09:30:00Z"}, error);
    ASSERT_TRUE(clock) << error;
    EXPECT_EQ(*clock->clock, Engine::DateTime(2026, 6, 1, 9, 30, 0, Engine::DateTimeKind::Utc));
}

// Each list must be refused as a whole: missing, malformed or negative values, an unknown option,
// empty names, and two limits for one run. The large seconds are refused because frames are
// counted in 64 bits: 1.6e17 s at 60 per second is 9.6e18, above the limit of about 9.2e18.
TEST(CommandLineTest, RejectsBadArguments) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--seconds", "nan"}, {"--frames", "1", "--seconds", "1"},
        {"--bogus"},  {"--data-dir", ""}, {"--scene", ""}, {"--seconds", "1.6e17"}, {"--seconds", "1e300"},
        // A clock needs its zone: a time without one would move with the host's.
        {"--clock", "2026-06-01T09:30:00"}, {"--clock", "tomorrow"}, {"--clock"},
    };
    for (const auto& args : bad) {
        // A new string for each list, so a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLineTest, TheLongestRunStillCountsItsFrames) {
    std::string error;
    auto line = CommandLine::Parse({"--seconds", "1e15"}, error);
    ASSERT_TRUE(line) << error;
    // 1e15 s makes 6e16 frames, which fits in 64 bits. A value too large for the cast would have
    // no defined result.
    EXPECT_GT(static_cast<int64_t>(std::ceil(*line->seconds * 60)), 0);
}

TEST(CommandLineTest, ADataFolderMustBeAFolderTheGameCanWriteIn) {
    Engine::ScopedTempDataPath temp;
    const std::filesystem::path file = temp.Path() / "a-file";
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before it is used as a bad folder.
    std::ofstream(file) << "x";
    // Missing parents are created along the way, and the write probe leaves nothing behind in the
    // new folder.
    EXPECT_EQ(CommandLine::CheckDataFolder(temp.Path() / "new" / "deeper"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "new" / "deeper"));
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path() / "new" / "deeper"));
    // A folder the player named may hold a file of the probe's plain name: it is left as it was.
    std::ofstream(temp.Path() / ".write-check") << "mine";
    EXPECT_EQ(CommandLine::CheckDataFolder(temp.Path()), std::nullopt);
    EXPECT_EQ(Engine::Files::ReadAllText(temp.Path() / ".write-check"), std::optional<std::string>("mine"));
    // A name longer than the file system takes is an error of the look-up itself, not "missing".
    const std::filesystem::path tooLong = temp.Path() / std::string(300, 'n');
    // Four different obstacles: a file in place of a folder, a path below a file, a place where
    // the system lets no folder be made, and an overlong name. Each message must name the path.
    for (const std::filesystem::path& bad :
         {file, file / "below", std::filesystem::path("/proc/no-such-folder"), tooLong}) {
        auto why = CommandLine::CheckDataFolder(bad);
        ASSERT_TRUE(why) << bad;
        EXPECT_NE(why->find(bad.string()), std::string::npos) << *why;
    }
}
