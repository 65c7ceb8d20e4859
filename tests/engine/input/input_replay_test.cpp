/*
 * Feeds recorded input back into the engine and checks that it takes effect in the right frames,
 * both for event handlers and for code that polls. Recordings come from JSON files, from JSON text
 * and from a live session that is written to JSON and parsed again. Handler events go to journal
 * and polled input to journal2, so each can be compared on its own. Malformed recordings must be
 * refused as a whole, with an error that tells what is wrong.
 */
#include "engine/input/input_replay.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/input/input_injector.h"
#include "engine/random/random.h"
#include "engine/loop/time.h"
#include "tests/engine/input/pointer_test_support.h"

using namespace Engine;

namespace {

// Writes "frame:what" for the polled input it sees each frame.
class PollRecorder : public Behaviour {
public:
    // Must be set before a frame in which input arrives, since Update writes through it without a
    // check.
    std::vector<std::string>* journal = nullptr;
    // The two "down" queries hold for one frame and give one line per press, while GetKey gives a
    // line for every frame the key is held.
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

    // A failed write marks the test as failed but still returns the path, so the test runs on.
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
    // Each array entry counts as one event, including the "key" entry that stands for a press and
    // release.
    EXPECT_EQ(InputReplay::remaining(), 7u);

    StepFrames(2);
    EXPECT_TRUE(journal.empty());
    Frame();  // frame 3, t = 0.05
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Down", "A.PotentialDrag"}));
    // The move at 0.06 falls between frames 3 and 4 and is delivered in frame 4, where the drag
    // begins. The move and the release at 0.1 share frame 6.
    StepFrames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Down", "A.PotentialDrag", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up",
                                                 "B.Drop", "A.EndDrag"}));
    // Space goes down at 0.15, which is frame 9. Its release at 0.1667 is just past frame 10
    // (0.16667), so it waits for frame 11 and the key still counts as held in frame 10.
    EXPECT_EQ(journal2, (std::vector<std::string>{"3:button down", "9:space", "10:space", "12:back"}));
    EXPECT_FALSE(InputReplay::isPlaying());
}

TEST_F(InputReplayTest, AMalformedRecordingIsRefusedWhole) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each error text is a fragment looked for in the full message. Several numbers are chosen to
    // look valid if narrowed: 4294967296 is 2^32 and would become seed 0, 18446744073709551615
    // would become pointer -1, and -9223372036854775808 would become pointer 0. 1e400 is too large
    // even for a double, so it already fails as JSON, whereas 5.5e101 parses and is refused by the
    // range check.
    const Case cases[] = {
        {"[{\"t\": 0.1, \"type\": \"tap\", \"x\": 1, \"y\": 2}", "not valid JSON"},
        {"{\"t\": 0.1}", "the member \"t\", which takes only \"seed\" and \"events\""},
        {"{\"seed\": 3}", "must be a JSON array"},
        {"{\"seed\": 0.5, \"events\": []}", "\"seed\" is not a whole number"},
        {"{\"seed\": 4294967296, \"events\": []}", "\"seed\" is not a whole number"},
        {"\"tap\"", "must be a JSON array"},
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
        // Past a float's range (found by the replay file's fuzz target): it would replay as an
        // infinite position and be written back as null.
        {"[{\"t\": 0.25, \"type\": \"tap\", \"x\": 5.5e101, \"y\": 80}]",
         "\"x\" outside the range of a screen coordinate"},
        {"[{\"t\": 0, \"type\": \"scroll\", \"x\": 1, \"y\": 2, \"dy\": -3.5e38}]", "\"dy\" outside the range"},
        {"[{\"t\": 0, \"type\": \"key\", \"key\": \"Back\"}]", "unknown key \"Back\""},
        {"[{\"t\": 0, \"type\": \"key\", \"key\": \"Escape\", \"x\": 3}]", "the member \"x\", which a \"key\" event does not take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // A refused recording converts to false, and the reason comes back through the error
        // argument.
        EXPECT_FALSE(InputRecording::Parse(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // From a file: the error is logged and nothing replays, not even the valid first event.
    GameObject* a = WorldBox("A", 0, 0);
    Record<TapRecorder>(a, "A");
    // The first event is a valid tap on A and the second lacks its type. If events were queued
    // while reading, A would record the tap.
    const auto file = Write("bad.json", "[{\"t\": 0, \"type\": \"tap\", \"x\": 540, \"y\": 960}, {\"t\": 0.1}]");
    LogCapture log;
    EXPECT_FALSE(InputReplay::PlayFile(file));
    EXPECT_TRUE(log.Contains("bad.json: recorded input event 1 has no \"type\" text; no input is replayed", LogLevel::Error));
    EXPECT_FALSE(InputReplay::PlayFile(DataPath::Persistent() / "missing.json"));
    EXPECT_TRUE(log.Contains("cannot read the recorded input file", LogLevel::Error));
    // The tap's time is 0, so these frames would have been more than enough to deliver it.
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
    // Down is second in the text but has the earlier time. Up and the scroll are both at 1 and
    // must keep their order in the text, so the sort has to be stable.
    EXPECT_EQ(events[0].type, RecordedInputEvent::Type::Down);
    EXPECT_EQ(events[0].pointer, 0);
    EXPECT_EQ(events[1].type, RecordedInputEvent::Type::Up);
    // The entry gives just "dy"; a missing "dx" reads as 0.
    EXPECT_EQ(events[2].scroll, Vector2(0, -1));
    // The duration is the time of the last event.
    EXPECT_DOUBLE_EQ(recording->duration(), 1.0);
}

// A session recorded as it is played (injected here, as a window would feed it) replays with
// every event in the frame it came in, and with the random draws it had.
TEST_F(InputReplayTest, ARecordedSessionReplaysInItsFramesWithItsDraws) {
    GameObject* a = WorldBox("A", -2, 0);
    GameObject* b = WorldBox("B", 2, 0);
    Record<TapRecorder>(a, "A");
    Record<DragRecorder>(a, "A");
    Record<DragRecorder>(b, "B");
    auto* poll = GameObject::Create("Poll")->AddComponent<PollRecorder>();
    poll->journal = &journal2;
    std::vector<float> draws;

    // Frame numbers are compared relative to the start, since the replay runs later in the same
    // engine.
    const int startFrame = Time::frameCount();
    InputRecorder::Start(41);
    StepFrames(2);
    // Injected between frames, so the tap arrives in the third frame after the start. The replay
    // must put it there too.
    InputInjector::Tap({340, 960});
    draws.push_back(Random::value());
    StepFrames(3);
    InputInjector::PointerDown({340, 960});
    Frame();
    InputInjector::PointerMove({540, 960});
    Frame();
    InputInjector::PointerMove({740, 960});
    InputInjector::PointerUp({740, 960});
    InputInjector::KeyPress(KeyCode::Escape);
    Frame();
    draws.push_back(Random::value());
    const InputRecording recorded = InputRecorder::Stop();
    EXPECT_FALSE(InputRecorder::isRecording());
    // Copied because journal is cleared before the replay.
    const std::vector<std::string> played = journal;
    std::vector<std::string> polled;
    // stoi stops at the colon, so the leading frame number is made relative and the rest of the
    // line is kept. With a start frame of 10, "13:button down" becomes "3:button down".
    for (const auto& line : journal2) polled.push_back(std::to_string(std::stoi(line) - startFrame) + line.substr(line.find(':')));
    // Without this check, two empty journals would compare equal and the test would prove nothing.
    ASSERT_FALSE(played.empty());
    // The tap gives 2 events, the drag a down, two moves and an up, and the Escape press 2 more.
    EXPECT_EQ(recorded.events().size(), 8u) << "a tap is a down and an up, a key press its down and up";
    EXPECT_EQ(recorded.seed(), 41);

    std::string error;
    auto back = InputRecording::Parse(recorded.ToJson(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed(), 41);
    journal.clear();
    journal2.clear();
    // A different seed puts the generator elsewhere, so equal draws later must come from the seed
    // stored in the recording.
    Random::InitState(5);
    // Idle frames move the replay to other absolute frame numbers and times than the recording
    // had.
    StepFrames(3);
    const int replayFrame = Time::frameCount();
    InputReplay::Play(*back);
    std::vector<float> replayDraws;
    // The draws must fall at the same points as in the recording: one after 2 frames, the other
    // after 6 more (3 + 1 + 1 + 1).
    StepFrames(2);
    replayDraws.push_back(Random::value());
    StepFrames(6);
    replayDraws.push_back(Random::value());
    EXPECT_EQ(journal, played);
    std::vector<std::string> replayPolled;
    for (const auto& line : journal2) replayPolled.push_back(std::to_string(std::stoi(line) - replayFrame) + line.substr(line.find(':')));
    EXPECT_EQ(replayPolled, polled);
    EXPECT_EQ(replayDraws, draws);
}

}  // namespace
