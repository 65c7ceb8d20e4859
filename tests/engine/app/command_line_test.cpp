#include <gtest/gtest.h>

#include "engine/app/command_line.h"

using Engine::CommandLine;

TEST(CommandLineTest, ParsesEveryOption) {
    std::string error;
    auto line = CommandLine::Parse({"--data-dir", "/tmp/x", "--headless", "--frames", "30", "--screenshot", "s.png", "--input",
                                    "in.json", "--config", "platform.json", "--drawn", "drawn.json"},
                                   error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(*line->dataDir, "/tmp/x");
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(*line->frames, 30);
    EXPECT_EQ(*line->screenshot, "s.png");
    EXPECT_EQ(*line->input, "in.json");
    EXPECT_EQ(*line->config, "platform.json");
    EXPECT_EQ(*line->drawn, "drawn.json");
    auto scene = CommandLine::Parse({"--scene", "Render Sample"}, error);
    ASSERT_TRUE(scene);
    EXPECT_EQ(*scene->scene, "Render Sample");
    auto seconds = CommandLine::Parse({"--seconds", "2.5"}, error);
    ASSERT_TRUE(seconds);
    EXPECT_DOUBLE_EQ(*seconds->seconds, 2.5);
}

TEST(CommandLineTest, RejectsBadArguments) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--seconds", "nan"}, {"--frames", "1", "--seconds", "1"},
        {"--bogus"},  {"--data-dir", ""}, {"--scene", ""},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}
