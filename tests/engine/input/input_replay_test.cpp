#include "engine/input/input_replay.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/time.h"
#include "tests/engine/input/pointer_test_support.h"

using namespace Engine;

namespace {

// Writes "frame:what" for the polled input it sees each frame.
class PollRecorder : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    void Update() override {
        const auto frame = std::to_string(Time::frameCount());
        if (Input::GetMouseButtonDown(0)) journal->push_back(frame + ":button down");
        if (Input::GetKeyDown(KeyCode::Escape)) journal->push_back(frame + ":back");
        if (Input::GetKey(KeyCode::Space)) journal->push_back(frame + ":space");
    }
};

class InputReplayTest : public PointerTest {
protected:
    ScopedTempDataPath data;

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        auto path = DataPath::Persistent() / name;
        EXPECT_TRUE(Files::WriteAllText(path, text));
        return path;
    }
};

TEST_F(InputReplayTest, ARecordingReplaysItsEventsInTheFramesTheirTimesFallIn) {
    GameObject* a = WorldBox("A", -2, 0);
    GameObject* b = WorldBox("B", 2, 0);
    Record<TapRecorder>(a, "A");
    Record<DragRecorder>(a, "A");
    Record<DragRecorder>(b, "B");
    auto* poll = GameObject::Create("Poll")->AddComponent<PollRecorder>();
    poll->journal = &journal2;

    // At 60 frames a second, frame n has the time n / 60.
    const auto file = Write("input.json", R"([
        {"t": 0.05, "type": "down", "x": 340, "y": 960, "pointer": 0},
        {"t": 0.06, "type": "move", "x": 540, "y": 960},
        {"t": 0.1, "type": "move", "x": 740, "y": 960},
        {"t": 0.1, "type": "up", "x": 740, "y": 960},
        {"t": 0.15, "type": "keydown", "key": "Space"},
        {"t": 0.1667, "type": "keyup", "key": "Space"},
        {"t": 0.2, "type": "key", "key": "Escape"}
    ])");
    ASSERT_TRUE(InputReplay::PlayFile(file));
    EXPECT_TRUE(InputReplay::isPlaying());
    EXPECT_EQ(InputReplay::remaining(), 7u);

    StepFrames(2);
    EXPECT_TRUE(journal.empty());
    Frame();  // frame 3, t = 0.05
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Down", "A.PotentialDrag"}));
    StepFrames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Down", "A.PotentialDrag", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up",
                                                 "B.Drop", "A.EndDrag"}));
    EXPECT_EQ(journal2, (std::vector<std::string>{"3:button down", "9:space", "10:space", "12:back"}));
    EXPECT_FALSE(InputReplay::isPlaying());
}

TEST_F(InputReplayTest, AMalformedRecordingIsRefusedWhole) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"[{\"t\": 0.1, \"type\": \"tap\", \"x\": 1, \"y\": 2}", "not valid JSON"},
        {"{\"t\": 0.1}", "must be a JSON array"},
        {"[5]", "event 0 is not an object"},
        {"[{\"type\": \"tap\", \"x\": 1, \"y\": 2}]", "event 0 has no \"t\""},
        {"[{\"t\": \"soon\", \"type\": \"tap\", \"x\": 1, \"y\": 2}]", "\"t\" that is not a finite number"},
        {"[{\"t\": -1, \"type\": \"tap\", \"x\": 1, \"y\": 2}]", "negative time"},
        {"[{\"t\": 0, \"type\": \"tap\", \"x\": 1, \"y\": 2}, {\"t\": 1, \"type\": \"swipe\"}]", "event 1 has the unknown type \"swipe\""},
        {"[{\"t\": 0, \"type\": \"down\", \"x\": 1}]", "has no \"y\""},
        {"[{\"t\": 0, \"type\": \"down\", \"x\": 1, \"y\": 2, \"pointer\": 0.5}]", "\"pointer\" that is not -1"},
        {"[1e400]", "not valid JSON"},
        {"[{\"t\": 1e400, \"type\": \"tap\", \"x\": 1, \"y\": 2}]", "not valid JSON"},
        {"[{\"t\": 0, \"type\": \"down\", \"x\": 1, \"y\": 2, \"pointer\": 18446744073709551615}]", "\"pointer\" that is not -1"},
        {"[{\"t\": 0, \"type\": \"down\", \"x\": 1, \"y\": 2, \"pointer\": 2147483648}]", "\"pointer\" that is not -1"},
        {"[{\"t\": 0, \"type\": \"down\", \"x\": 1, \"y\": 2, \"pointer\": -9223372036854775808}]", "\"pointer\" that is not -1"},
        {"[{\"t\": 0, \"type\": \"key\", \"key\": \"Back\"}]", "unknown key \"Back\""},
        {"[{\"t\": 0, \"type\": \"key\", \"key\": \"Escape\", \"x\": 3}]", "the member \"x\", which a \"key\" event does not take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(InputRecording::Parse(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // From a file: the error is logged and nothing replays, not even the valid first event.
    GameObject* a = WorldBox("A", 0, 0);
    Record<TapRecorder>(a, "A");
    const auto file = Write("bad.json", "[{\"t\": 0, \"type\": \"tap\", \"x\": 540, \"y\": 960}, {\"t\": 0.1}]");
    LogCapture log;
    EXPECT_FALSE(InputReplay::PlayFile(file));
    EXPECT_TRUE(log.Contains("bad.json: recorded input event 1 has no \"type\" text; no input is replayed", LogLevel::Error));
    EXPECT_FALSE(InputReplay::PlayFile(DataPath::Persistent() / "missing.json"));
    EXPECT_TRUE(log.Contains("cannot read the recorded input file", LogLevel::Error));
    StepFrames(10);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(InputReplay::isPlaying());
}

TEST_F(InputReplayTest, EventsOutOfOrderAreSortedAndPointersDefaultToTheFirstFinger) {
    std::string error;
    auto recording = InputRecording::Parse(R"([{"t": 1, "type": "up", "x": 1, "y": 2},
                                               {"t": 0.5, "type": "down", "x": 1, "y": 2},
                                               {"t": 1, "type": "scroll", "x": 3, "y": 4, "dy": -1}])",
                                           error);
    ASSERT_TRUE(recording) << error;
    const auto& events = recording->events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, RecordedInputEvent::Type::Down);
    EXPECT_EQ(events[0].pointer, 0);
    EXPECT_EQ(events[1].type, RecordedInputEvent::Type::Up);
    EXPECT_EQ(events[2].scroll, Vector2(0, -1));
    EXPECT_DOUBLE_EQ(recording->duration(), 1.0);
}

}  // namespace
