#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/log_outputs.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

class LogFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        LogOutputs::CloseFile();
        Log::SetMinimumLevel(LogLevel::Info);
        LogOutputs::SetConsoleLevel(LogLevel::Info);
    }
    std::string Read(const char* name) const { return Files::ReadAllText(temp_.Path() / name).value_or("<missing>"); }

    ScopedTempDataPath temp_;
};

// The console of a release build shows warnings and errors and the filter may hold back even
// those; the file still has every line, each with its time and level.
TEST_F(LogFileTest, TheFileHasEveryLineWhateverTheFilterAndTheConsoleLevel) {
    ASSERT_TRUE(LogOutputs::OpenFile(temp_.Path() / "game.log"));
    LogOutputs::SetConsoleLevel(LogLevel::Warning);
    Log::Info("an info line");
    Log::SetMinimumLevel(LogLevel::Error);
    {
        LogCapture capture;
        Log::Info("a filtered info line");
        Log::Warning("a filtered warning");
        Log::Error("an error line");
        EXPECT_EQ(capture.Entries().size(), 1u) << "the filter still holds for the log's readers";
    }
    LogOutputs::CloseFile();
    const std::string text = Read("game.log");
    for (const char* line : {"[info] an info line\n", "[info] a filtered info line\n", "[warning] a filtered warning\n",
                             "[error] an error line\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " is missing from\n" << text;
    // "2026-12-29 23:40:01.123 [info] ..."
    EXPECT_EQ(text.find(" [info] an info line"), 23u) << text;
}

// Each start begins an empty file and keeps the last run's beside it, so the log never grows
// past two runs.
TEST_F(LogFileTest, EachOpenStartsEmptyAndKeepsOnlyTheRunBefore) {
    for (const char* run : {"first run", "second run", "third run"}) {
        ASSERT_TRUE(LogOutputs::OpenFile(temp_.Path() / "game.log"));
        Log::Info(run);
        LogOutputs::CloseFile();
    }
    EXPECT_NE(Read("game.log").find("third run"), std::string::npos);
    EXPECT_EQ(Read("game.log").find("second run"), std::string::npos);
    EXPECT_NE(Read("game.previous.log").find("second run"), std::string::npos);
    EXPECT_EQ(Read("game.previous.log").find("first run"), std::string::npos);
}

// The screen's markup some lines carry is no use in a terminal or a file: the text stays, the
// tags go, and a "<" that opens no tag is kept as written.
TEST_F(LogFileTest, TheConsoleAndTheFileShowALineWithoutItsMarkup) {
    struct Case {
        const char* written;
        const char* shown;
    };
    const Case cases[] = {
        {" <color=red>Error in GetPackId: bad id</color>", " Error in GetPackId: bad id"},
        {"AddToSaveQueue-<color=red>key : </color>Coins<color=\"#FF0000\">\nvalue : </color>3",
         "AddToSaveQueue-key : Coins\nvalue : 3"},
        {"<b>bold</b> <i>tilted</i> <size=40>big</size>", "bold tilted big"},
        {"level < 5 and <3 <color> <colour=red> <b", "level < 5 and <3 <color> <colour=red> <b"},
    };
    ASSERT_TRUE(LogOutputs::OpenFile(temp_.Path() / "game.log"));
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        Log::Error(c.written);
        LogOutputs::Flush();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("[error] ") + c.shown + "\n");
    }
    LogOutputs::CloseFile();
    const std::string text = Read("game.log");
    for (const Case& c : cases)
        EXPECT_NE(text.find(std::string("[error] ") + c.shown + "\n"), std::string::npos) << c.shown << " in\n" << text;
    EXPECT_EQ(text.find("color=red"), std::string::npos) << text;
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsAWarningAndTheLogGoesOn) {
    LogCapture capture;
    EXPECT_FALSE(LogOutputs::OpenFile(temp_.Path() / "missing" / "game.log"));
    EXPECT_TRUE(capture.Contains("cannot be written", LogLevel::Warning));
    Log::Info("still logged");
    EXPECT_TRUE(capture.Contains("still logged", LogLevel::Info));
}

}  // namespace
}  // namespace Engine
