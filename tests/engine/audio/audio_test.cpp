#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/time.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

// Records what the system asks of the device.
struct RecordingBackend final : AudioBackend {
    std::vector<std::string>* calls;
    explicit RecordingBackend(std::vector<std::string>* journal) : calls(journal) {}
    const char* name() const override { return "recording"; }
    int Play(const std::filesystem::path& file, bool loop, float volume) override {
        calls->push_back("play " + file.filename().string() + (loop ? " loop " : " ") + std::to_string(volume));
        return ++voices;
    }
    void Stop(int voice, double fade) override {
        calls->push_back("stop " + std::to_string(voice) + " fade " + std::to_string(fade));
    }
    void SetVolume(int voice, float volume) override {
        calls->push_back("volume " + std::to_string(voice) + " " + std::to_string(volume));
    }
    void SetPaused(int voice, bool paused) override {
        calls->push_back(std::string(paused ? "pause " : "resume ") + std::to_string(voice));
    }
    int voices = 0;
};

class AudioTest : public EngineTest {
protected:
    std::vector<std::string> calls;
    ScopedTempDataPath folder;
    AudioSystem* audio = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        audio = &Audio::ResetForTesting(std::make_unique<RecordingBackend>(&calls));
        ASSERT_TRUE(Files::WriteAllText(folder.Path() / "merge.wav", "RIFF"));
        const std::string table = R"({
            "buses": ["bus:/Music", "bus:/SFX", "bus:/SFX/UI"],
            "events": [
                {"path": "event:/Music/Core", "id": "{6d1a}", "bus": "bus:/Music", "length": 30, "loop": true, "fadeOut": 0.5},
                {"path": "event:/SFX/Merge", "bus": "bus:/SFX", "length": 0.5, "file": "merge.wav",
                 "parameters": [{"name": "Tier", "min": 1, "max": 8, "default": 1}]},
                {"path": "event:/SFX/UI/Click", "bus": "bus:/SFX/UI", "length": 0.25, "fadeOut": 0},
                {"path": "event:/SFX/Whoosh", "bus": "bus:/SFX", "length": 1.0, "file": "missing.wav"}
            ]})";
        LogCapture log;
        ASSERT_TRUE(audio->LoadTableText(table, folder.Path(), "test table"));
        ASSERT_TRUE(log.Contains("no sound file", LogLevel::Warning));  // the whoosh runs silently
    }
    void TearDown() override {
        Audio::ResetForTesting();
        EngineTest::TearDown();
    }
};

TEST_F(AudioTest, EventsRunForTheirLengthWithOrWithoutAFile) {
    Time::SetTimeScale(0);  // sound keeps real time
    AudioEventInstance merge = Audio::CreateInstance("event:/SFX/Merge");
    AudioEventInstance whoosh = Audio::CreateInstance("event:/SFX/Whoosh");
    ASSERT_TRUE(merge.isValid() && whoosh.isValid());
    EXPECT_EQ(merge.getPlaybackState(), AudioPlaybackState::Stopped);
    merge.start();
    whoosh.start();
    EXPECT_EQ(merge.getPlaybackState(), AudioPlaybackState::Starting);
    EXPECT_EQ(calls, (std::vector<std::string>{"play merge.wav 1.000000"}));  // the silent one asks for nothing
    whoosh.release();

    std::vector<std::string> states;
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        states.push_back(std::string(AudioPlaybackStateName(merge.getPlaybackState())) + "/" +
                         AudioPlaybackStateName(whoosh.getPlaybackState()));
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Playing/Playing", "Stopped/Playing", "Stopped/Playing", "Stopped/Stopped"}));
    EXPECT_EQ(calls.back(), "stop 1 fade 0.000000");  // the voice ends with its timeline
    EXPECT_TRUE(merge.isValid());    // not released: can play again
    EXPECT_FALSE(whoosh.isValid());  // released and done: gone

    // Starting again restarts from the beginning, also while it plays.
    merge.start();
    Step(0.25);
    merge.start();
    EXPECT_DOUBLE_EQ(merge.getTimelinePosition(), 0.0);
    Step(0.25);
    EXPECT_DOUBLE_EQ(merge.getTimelinePosition(), 0.25);
    merge.setPaused(true);
    Step(1.0);
    EXPECT_EQ(merge.getPlaybackState(), AudioPlaybackState::Playing);
    EXPECT_DOUBLE_EQ(merge.getTimelinePosition(), 0.25);
    merge.setPaused(false);
    Step(0.25);
    EXPECT_EQ(merge.getPlaybackState(), AudioPlaybackState::Stopped);

    EXPECT_TRUE(Audio::PlayOneShot("{6d1a}"));  // by id, as a sound asset refers to its event
    EXPECT_EQ(audio->instanceCount(), 2u);
    Time::SetTimeScale(1);
}

TEST_F(AudioTest, BusesScaleMuteAndStopWhatRoutesThroughThem) {
    AudioBus master = Audio::GetBus("bus:/");
    AudioBus sfx = Audio::GetBus("bus:/SFX");
    AudioBus music = Audio::GetBus("bus:/Music/");  // a trailing slash names the same bus
    ASSERT_TRUE(master.isValid() && sfx.isValid() && music.isValid());
    {
        LogCapture log;
        EXPECT_FALSE(Audio::GetBus("bus:/Voices").isValid());
        EXPECT_FALSE(Audio::GetBus("bus:/Voices").setVolume(0.5f));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);  // once per name
    }

    AudioEventInstance song = Audio::CreateInstance("event:/Music/Core");
    AudioEventInstance merge = Audio::CreateInstance("event:/SFX/Merge");
    AudioEventInstance click = Audio::CreateInstance("event:/SFX/UI/Click");
    song.start();
    merge.start();
    click.start();
    master.setVolume(0.5f);
    sfx.setVolume(0.5f);
    Step(0.125);
    EXPECT_EQ(calls.back(), "volume 1 0.250000");
    sfx.setMute(true);
    Step(0.125);
    EXPECT_EQ(calls.back(), "volume 1 0.000000");
    EXPECT_TRUE(sfx.getMute());
    EXPECT_FLOAT_EQ(sfx.getVolume(), 0.5f);
    EXPECT_EQ(merge.getPlaybackState(), AudioPlaybackState::Playing);  // muted events keep time

    // Stopping a bus stops its children's events too, and nothing on other buses.
    sfx.stopAllEvents(AudioStopMode::Immediate);
    EXPECT_EQ(merge.getPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_EQ(click.getPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_EQ(song.getPlaybackState(), AudioPlaybackState::Playing);

    // A fade-out passes through Stopping for the event's fade-out time.
    music.stopAllEvents(AudioStopMode::AllowFadeOut);
    EXPECT_EQ(song.getPlaybackState(), AudioPlaybackState::Stopping);
    Step(0.25);
    EXPECT_EQ(song.getPlaybackState(), AudioPlaybackState::Stopping);
    Step(0.25);
    EXPECT_EQ(song.getPlaybackState(), AudioPlaybackState::Stopped);
    // An event without a fade-out stops at once even when a fade is allowed.
    click.start();
    click.stop(AudioStopMode::AllowFadeOut);
    EXPECT_EQ(click.getPlaybackState(), AudioPlaybackState::Stopped);
}

TEST_F(AudioTest, ParametersUnknownNamesAndEngineResets) {
    AudioEventInstance merge = Audio::CreateInstance("event:/SFX/Merge");
    EXPECT_EQ(merge.getParameterByName("Tier"), 1.0f);
    EXPECT_TRUE(merge.setParameterByName("Tier", 12));
    EXPECT_EQ(merge.getParameterByName("Tier"), 8.0f);  // clamped to the declared range
    LogCapture log;
    EXPECT_FALSE(merge.setParameterByName("Pitch", 1));
    EXPECT_EQ(merge.getParameterByName("Pitch"), std::nullopt);
    EXPECT_TRUE(log.Contains("no parameter \"Pitch\"", LogLevel::Warning));
    EXPECT_FALSE(Audio::CreateInstance("event:/SFX/Nothing").isValid());
    EXPECT_FALSE(Audio::PlayOneShot("event:/SFX/Nothing"));
    EXPECT_TRUE(log.Contains("no event \"event:/SFX/Nothing\"", LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);

    // A reset engine is a fresh start for sound: instances die, buses come back to normal.
    merge.start();
    Audio::GetBus("bus:/SFX").setMute(true);
    Engine::ResetEngine();
    // The sound system notices the reset at its next use.
    EXPECT_FALSE(Audio::GetBus("bus:/SFX").getMute());
    EXPECT_FALSE(merge.isValid());
    AudioEventInstance again = Audio::CreateInstance("event:/SFX/UI/Click");
    again.start();
    Step(0.25);
    EXPECT_EQ(again.getPlaybackState(), AudioPlaybackState::Stopped);  // the frame hook is back
}

TEST(AudioTableTest, TheShippedTableHasTheGameBuses) {
    AudioSystem system;
    ASSERT_TRUE(system.LoadTable(Audio::DefaultTableFile()));
    EXPECT_TRUE(system.GetBus("bus:/Music").isValid());
    EXPECT_TRUE(system.GetBus("bus:/SFX").isValid());
    ASSERT_NE(system.FindEvent("event:/Music/CoreBackground"), nullptr);
    EXPECT_TRUE(system.FindEvent("event:/Music/CoreBackground")->loop);

    LogCapture log;
    EXPECT_FALSE(system.LoadTableText("[1, 2]", {}, "bad table"));
    EXPECT_TRUE(system.LoadTableText(R"({"events": [{"bus": "bus:/SFX"}, {"path": "event:/x", "length": "long", "bus": "sfx"}]})",
                                     {}, "odd table"));
    EXPECT_TRUE(log.Contains("not a JSON object", LogLevel::Error));
    EXPECT_TRUE(log.Contains("without a path", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("wrong kind", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("not a bus path", LogLevel::Warning));
    ASSERT_NE(system.FindEvent("event:/x"), nullptr);
    EXPECT_EQ(system.FindEvent("event:/x")->bus, "bus:/");
}

// Whether the mixer's shared library is mapped into this process.
bool MixerLibraryLoaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && std::string_view(info->dlpi_name).find("libSDL2_mixer") != std::string_view::npos)
                *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

// Headless runs never play sound: the mixer is opened when a window asks for it, not at load.
TEST(MixerBackendTest, TheMixerLibraryIsLoadedOnlyWhenTheDeviceBackendIsMade) {
    // No test before this one in the file's order makes the device backend.
    ASSERT_FALSE(MixerLibraryLoaded());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = CreateMixerAudioBackend();
    EXPECT_TRUE(MixerLibraryLoaded());
}

// The device backend against SDL's dummy driver: no sound card needed, nothing heard.
TEST(MixerBackendTest, PlaysAndStopsAFileOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = CreateMixerAudioBackend();
    if (!backend) GTEST_SKIP() << "no dummy audio driver here";
    ScopedTempDataPath folder;
    // 0.1 s of 8-bit mono silence.
    std::string wav = "RIFF";
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](uint16_t v) { wav += static_cast<char>(v & 0xFF); wav += static_cast<char>(v >> 8); };
    const uint32_t samples = 2205;
    put32(36 + samples);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(22050);
    put16(1);
    put16(8);
    wav += "data";
    put32(samples);
    wav += std::string(samples, static_cast<char>(128));
    const auto file = folder.Path() / "tick.wav";
    ASSERT_TRUE(Files::WriteAllText(file, wav));

    const int voice = backend->Play(file, false, 0.5f);
    EXPECT_GT(voice, 0);
    backend->SetVolume(voice, 0.25f);
    backend->Stop(voice, 0);
    LogCapture log;
    EXPECT_EQ(backend->Play(folder.Path() / "none.wav", false, 1), 0);
    EXPECT_TRUE(log.Contains("cannot read", LogLevel::Warning));
}

}  // namespace
