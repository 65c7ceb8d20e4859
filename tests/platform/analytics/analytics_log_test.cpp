#include "platform/analytics/analytics_log.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_detail.h"
#include "engine/time/clock.h"

namespace {

using Platform::AnalyticsLog;
using Platform::AnalyticsStream;
namespace fs = std::filesystem;

size_t SizeOf(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<size_t>(size);
}

TEST(AnalyticsLogTest, AFullFileBecomesThePreviousOneAndOnlyTwoAreKept) {
    Engine::ScopedTempDataPath data;
    Engine::LogCapture log;
    const std::string padding(100 * 1024, 'p');
    // Two full files and a few lines more: two rotations.
    const int events = 2 * static_cast<int>(AnalyticsLog::kMaxFileBytes / padding.size()) + 3;
    for (int i = 0; i < events; ++i)
        ASSERT_TRUE(AnalyticsLog::Append(AnalyticsStream::Design, {{"n", i}, {"padding", padding}}));

    const fs::path current = AnalyticsLog::Path(AnalyticsStream::Design);
    const fs::path previous = AnalyticsLog::PreviousPath(AnalyticsStream::Design);
    EXPECT_EQ(previous.filename(), "design_analytics.previous.jsonl");
    EXPECT_LE(SizeOf(current), AnalyticsLog::kMaxFileBytes);
    EXPECT_LE(SizeOf(previous), AnalyticsLog::kMaxFileBytes);
    // Each file is filled before it rotates: the two hold more than a file's worth together.
    EXPECT_GT(SizeOf(current) + SizeOf(previous), AnalyticsLog::kMaxFileBytes);
    EXPECT_EQ(Engine::Files::ListFiles(current.parent_path(), "*").size(), 2u);

    // The newest lines are in the current file, the ones just before them in the previous.
    const auto lines = AnalyticsLog::Read(AnalyticsStream::Design);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["n"], events - 1);
    const auto previousText = Engine::Files::ReadAllText(previous);
    ASSERT_TRUE(previousText);
    const int firstCurrent = lines.front()["n"].get<int>();
    EXPECT_NE(previousText->find("\"n\":" + std::to_string(firstCurrent - 1) + ","), std::string::npos);
    // The first file went with the second rotation.
    EXPECT_EQ(previousText->find("\"n\":0,"), std::string::npos);

    size_t rotations = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("its lines so far are kept as design_analytics.previous.jsonl") != std::string::npos)
            ++rotations;
    EXPECT_EQ(rotations, 2u);

    for (const fs::path& file : {current, previous}) {
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u) << file;
    }

    AnalyticsLog::Clear(AnalyticsStream::Design);
    EXPECT_TRUE(Engine::Files::ListFiles(current.parent_path(), "*").empty());
}

// A start sends dozens of events into a log of up to two megabytes: each costs its own line,
// and while the writer batches the lines of a batch go to the file together.
TEST(AnalyticsLogTest, AnEventWritesItsLineWhateverTheLogsSize) {
    Engine::ScopedTempDataPath data;
    const fs::path path = AnalyticsLog::Path(AnalyticsStream::KeyValue);
    ASSERT_TRUE(Engine::Files::CreateDirectories(path.parent_path()));
    std::string big;
    for (int i = 0; big.size() < AnalyticsLog::kMaxFileBytes / 2; ++i) big += "{\"n\":" + std::to_string(i) + "}\n";
    ASSERT_TRUE(Engine::Files::WriteAllText(path, big));

    size_t before = Engine::Files::BytesWrittenForTesting();
    ASSERT_TRUE(AnalyticsLog::Append(AnalyticsStream::KeyValue, {{"event", "alone"}}));
    const size_t line = Engine::Files::BytesWrittenForTesting() - before;
    EXPECT_GT(line, 10u);
    EXPECT_LT(line, 100u);

    Engine::SaveWriter::Start(std::chrono::hours(1));
    before = Engine::Files::BytesWrittenForTesting();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(AnalyticsLog::Append(AnalyticsStream::KeyValue, {{"event", "batched"}}));
    EXPECT_EQ(Engine::Files::BytesWrittenForTesting(), before) << "the lines wait for the writer's batch";
    Engine::SaveWriter::BuildChangedRecords();
    const size_t batched = Engine::Files::BytesWrittenForTesting() - before;
    EXPECT_GT(batched, 20 * line);
    EXPECT_LT(batched, 20 * (line + 10));
    Engine::SaveWriter::Stop();

    const auto events = AnalyticsLog::Read(AnalyticsStream::KeyValue);
    ASSERT_GE(events.size(), 22u);
    EXPECT_EQ(events[events.size() - 21]["event"], "alone");
    EXPECT_EQ(events.back()["event"], "batched");
    EXPECT_EQ(Engine::Files::ReadAllText(path)->size(), big.size() + line + batched) << "nothing rewritten";
}

// A line is written out field by field: it must read as the tree the event was copied into
// used to write, the time first, nested values whole, a time of the event's own kept in first
// place and bad UTF-8 repaired rather than thrown.
TEST(AnalyticsLogTest, ALineIsTheEventWithTheTimeFirst) {
    Engine::ScopedTempDataPath data;
    Engine::ScopedClock clock{Engine::DateTime(2027, 1, 2, 3, 4, 5, Engine::DateTimeKind::Utc)};
    using Json = Engine::JsonDetail::Json;
    const Json withParameters = {{"type", "event"},
                                 {"name", "merge \"x\"\n"},
                                 {"parameters", Json::array({Json{{"name", "level"}, {"type", "int"}, {"value", 7}}})}};
    Json withItsOwnTime = Json::object();
    withItsOwnTime["type"] = "userId";
    withItsOwnTime["time"] = "earlier";
    const Json badText = {{"name", std::string("caf\xC3")}, {"n", 1.5}};
    for (const Json& event : {withParameters, withItsOwnTime, badText, Json::object()}) {
        const fs::path path = AnalyticsLog::Path(AnalyticsStream::Social);
        const size_t before = SizeOf(path);
        ASSERT_TRUE(AnalyticsLog::Append(AnalyticsStream::Social, event));
        Json line = Json::object();
        line["time"] = Engine::Clocks::Device().UtcNow().ToIsoString();
        for (const auto& [key, value] : event.items()) line[key] = value;
        const std::optional<std::string> text = Engine::Files::ReadAllText(path);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->substr(before), Engine::JsonDetail::Dump(line, -1) + "\n") << Engine::JsonDetail::Dump(event, -1);
    }
}

// A kill cut the last line short: the reader leaves it out and the next start's first line
// does not run on from it.
TEST(AnalyticsLogTest, ALineCutShortByAKillCostsOnlyItself) {
    Engine::ScopedTempDataPath data;
    Engine::LogCapture log;
    const fs::path path = AnalyticsLog::Path(AnalyticsStream::Design);
    ASSERT_TRUE(Engine::Files::CreateDirectories(path.parent_path()));
    ASSERT_TRUE(Engine::Files::WriteAllText(path, "{\"n\":1}\n{\"n\":2,\"cut"));
    ASSERT_TRUE(AnalyticsLog::Append(AnalyticsStream::Design, {{"n", 3}}));
    const auto events = AnalyticsLog::Read(AnalyticsStream::Design);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["n"], 1);
    EXPECT_EQ(events[1]["n"], 3);
    EXPECT_TRUE(log.Contains("1 unreadable line(s) skipped in design_analytics.jsonl"));
}

}  // namespace
