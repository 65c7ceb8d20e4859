/*
 * Runs one SoundHandler on the shipped sound list and checks what it does to event instances,
 * buses and the stored on/off switches. Most tests call Build, then Init, then play, stop or mute
 * by SoundType, and read the outcome back from the instance that FindSound returns. The order
 * matters: Build hands the list over, but lookups find nothing until Init has registered it. Tests
 * that need a fade to end or a voice to advance step the engine themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/ui/widgets/button.h"
#include "ui/sound/library_scene.h"
#include "ui/sound/sound_clip_player.h"
#include "ui/sound/sound_handler.h"
#include "ui/sound/sound_list_so.h"

using Engine::AudioPlaybackState;
using Orvyn::UI::SoundHandler;
using Orvyn::UI::SoundType;

namespace {

// The shipped sound list on the engine's table and the game's own, on a silent system.
struct SoundHandlerTest : UiSceneTest {
    // Assigned while the scene is being built, so it may be used only after Build or a test's own
    // BuildScene call; StateOf and Sounding dereference it unchecked.
    SoundHandler* handler = nullptr;

    // The audio system is reset for each test, so instance counts start from zero and no voice
    // carries over.
    void SetUp() override {
        UiSceneTest::SetUp();
        Engine::Audio::ResetForTesting().LoadTable(Engine::Audio::DefaultTableFile());
    }

    // Init is left to the test, so that it can first edit _soundSOs or open a LogCapture. A failed
    // assertion in the lambda returns from the lambda alone; the calling test goes on.
    void Build() {
        BuildScene([&] {
            handler = Engine::GameObject::Create("Sound Handler")->AddComponent<SoundHandler>();
            ASSERT_TRUE(handler->UseSoundList(Orvyn::UI::SoundListSO::kDefaultAddress));
        });
    }

    // An unregistered type also reads as Stopped, so that answer alone does not prove that the
    // type has a sound.
    AudioPlaybackState StateOf(SoundType type) const {
        const auto* sound = handler->FindSound(type);
        return sound ? sound->eventInstance().getPlaybackState() : AudioPlaybackState::Stopped;
    }
    // Starting counts as well, because tests ask right after a play with no step in between.
    // Stopping, a fade-out still under way, does not count.
    bool Sounding(SoundType type) const {
        AudioPlaybackState s = StateOf(type);
        return s == AudioPlaybackState::Starting || s == AudioPlaybackState::Playing;
    }
};

}  // namespace

TEST_F(SoundHandlerTest, TheShippedListRegistersEveryTypeOnceOnAKnownEvent) {
    Build();
    Engine::LogCapture log;
    handler->Init();
    std::set<SoundType> listed;
    // insert gives second == false for a type already in the set, so a repeated entry fails here
    // with its name.
    for (const auto& sound : handler->_soundSOs) EXPECT_TRUE(listed.insert(sound.soundType).second) << SoundTypeName(sound.soundType);
    // The opposite direction: a type missing from the list fails here. The null check must be an
    // ASSERT, since the following line dereferences the result.
    for (SoundType type : Orvyn::UI::AllSoundTypes()) {
        ASSERT_NE(handler->FindSound(type), nullptr) << SoundTypeName(type);
        EXPECT_TRUE(handler->FindSound(type)->eventInstance().isValid()) << SoundTypeName(type);
    }
    // The capture was opened before Init, so an entry logged while registering or looking up fails
    // the test.
    EXPECT_EQ(log.Entries().size(), 0u);
    // Music and effects go through their own buses.
    EXPECT_EQ(Engine::Audio::System().FindEvent(handler->FindSound(SoundType::CoreBackgroundMusic)->_eventRefrence)->bus, "bus:/Music");
    EXPECT_EQ(Engine::Audio::System().FindEvent(handler->FindSound(SoundType::Merge_3Tier)->_eventRefrence)->bus, "bus:/SFX");
}

TEST_F(SoundHandlerTest, BeforeInitNothingIsRegistered) {
    Build();
    std::vector<bool> answers;
    // The callback is answered within the call, with no step needed, and the refused play creates
    // no instance.
    handler->PlaySound(SoundType::ButtonClick, [&](bool found) { answers.push_back(found); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Engine::Audio::System().instanceCount(), 0u);
}

TEST_F(SoundHandlerTest, InitAppliesTheStoredSwitchesOnlyOneMeansOn) {
    struct Case {
        int music, sfx;
        bool musicMuted, sfxMuted;
    };
    // The value 2 shows that the switch is not read as "non-zero is on": music 2 mutes the music
    // bus and is written back as 0.
    for (const Case& c : {Case{1, 1, false, false}, Case{2, 1, true, false}, Case{1, 0, false, true}, Case{0, 2, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "music " << c.music << " sfx " << c.sfx);
        // Each round gets a new scene and audio system. The first TearDown closes what gtest's own
        // SetUp opened, and gtest's final TearDown closes the last round. The switches are written
        // before Init, which reads them.
        TearDown();
        SetUp();
        Engine::PlayerPrefs::SetInt("isMusicOn", c.music);
        Engine::PlayerPrefs::SetInt("isSFXOn", c.sfx);
        Build();
        handler->Init();
        EXPECT_EQ(handler->musicBus().getMute(), c.musicMuted);
        EXPECT_EQ(handler->sfxBus().getMute(), c.sfxMuted);
        // Stored back as 0 or 1.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("isMusicOn"), c.musicMuted ? 0 : 1);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("isSFXOn"), c.sfxMuted ? 0 : 1);
        // The background music is started either way; a muted bus keeps it silent.
        EXPECT_TRUE(Sounding(SoundType::CoreBackgroundMusic));
    }
}

TEST_F(SoundHandlerTest, MutingStopsTheBusAndUnmutingMusicRestartsIt) {
    Build();
    handler->Init();
    handler->PlaySound(SoundType::OrderComplete);
    handler->PlaySound(SoundType::ItemSpawn);
    // One step takes the voices from Starting to Playing, so the mute below acts on sounds that
    // are really under way.
    Engine::Step(0.05);
    ASSERT_EQ(StateOf(SoundType::OrderComplete), AudioPlaybackState::Playing);

    // From the settings popup: with fade-out.
    handler->SetSFXBus(true, true);
    EXPECT_EQ(StateOf(SoundType::OrderComplete), AudioPlaybackState::Stopping);
    EXPECT_TRUE(handler->sfxBus().getMute());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isSFXOn"), 0);
    // Long enough for the fade-out to end; before this step the state was still Stopping.
    Engine::Step(0.3);
    EXPECT_EQ(StateOf(SoundType::OrderComplete), AudioPlaybackState::Stopped);
    EXPECT_EQ(StateOf(SoundType::ItemSpawn), AudioPlaybackState::Stopped);
    EXPECT_EQ(StateOf(SoundType::CoreBackgroundMusic), AudioPlaybackState::Playing);  // other bus

    // The second argument allows the fade. With false the music is Stopped without a step in
    // between.
    handler->SetMusicBus(true, false);
    EXPECT_EQ(StateOf(SoundType::CoreBackgroundMusic), AudioPlaybackState::Stopped);  // at once
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isMusicOn"), 0);
    handler->SetMusicBus(false, true);
    EXPECT_FALSE(handler->musicBus().getMute());
    EXPECT_TRUE(Sounding(SoundType::CoreBackgroundMusic));
    EXPECT_TRUE(handler->IsMusicSwitchOn());

    // Unmuting effects plays nothing by itself.
    handler->SetSFXBus(false, true);
    EXPECT_FALSE(handler->sfxBus().getMute());
    EXPECT_EQ(StateOf(SoundType::OrderComplete), AudioPlaybackState::Stopped);
}

// Levels 1 to 8 have a sound each. Whatever lies outside, be it 9, 1000, 0 or negative, falls to
// Merge_8Tier rather than to silence.
TEST_F(SoundHandlerTest, MergeSoundByTier) {
    struct Case {
        int level;
        SoundType expected;
    };
    const Case cases[] = {{1, SoundType::Merge_1Tier}, {2, SoundType::Merge_2Tier}, {5, SoundType::Merge_5Tier},
                          {8, SoundType::Merge_8Tier}, {9, SoundType::Merge_8Tier}, {0, SoundType::Merge_8Tier},
                          {-3, SoundType::Merge_8Tier}, {1000, SoundType::Merge_8Tier}};
    for (const Case& c : cases) EXPECT_EQ(SoundHandler::MergeSoundFor(c.level), c.expected) << c.level;

    Build();
    handler->Init();
    handler->PlayMergeSound(3);
    EXPECT_TRUE(Sounding(SoundType::Merge_3Tier));
    // Checked before level 0 is played, since that play starts this very sound through the
    // fallback.
    EXPECT_FALSE(Sounding(SoundType::Merge_8Tier));
    handler->PlayMergeSound(0);
    EXPECT_TRUE(Sounding(SoundType::Merge_8Tier));
}

TEST_F(SoundHandlerTest, OneInstanceATypeAndTheResponseComesFirst) {
    Build();
    handler->Init();
    // A handle kept from before the first play, to prove later that both plays used this same
    // instance.
    const auto instance = handler->FindSound(SoundType::Popup)->eventInstance();
    const size_t instances = Engine::Audio::System().instanceCount();
    std::vector<std::string> journal;
    // The state is read inside the callback, so the journal shows that the answer arrives before
    // the voice starts.
    handler->PlaySound(SoundType::Popup, [&](bool found) {
        journal.push_back(found ? "found" : "missing");
        journal.push_back(instance.getPlaybackState() == AudioPlaybackState::Stopped ? "not yet playing" : "playing");
    });
    // The timeline must move forward first, or the restart could not be seen as a smaller
    // position.
    Engine::Step(0.1);
    const double before = instance.getTimelinePosition();
    handler->PlaySound(SoundType::Popup);  // again while it plays: restarts the same voice
    EXPECT_EQ(journal, (std::vector<std::string>{"found", "not yet playing"}));
    EXPECT_EQ(Engine::Audio::System().instanceCount(), instances);
    EXPECT_TRUE(handler->FindSound(SoundType::Popup)->eventInstance() == instance);
    EXPECT_LT(instance.getTimelinePosition(), before);

    std::vector<bool> unknown;
    // A value with no registered sound is answered with false, like a play before Init.
    handler->PlaySound(static_cast<SoundType>(5), [&](bool found) { unknown.push_back(found); });
    EXPECT_EQ(unknown, std::vector<bool>{false});
}

TEST_F(SoundHandlerTest, AReleasedInstanceIsMadeAgainOnTheNextPlay) {
    Build();
    handler->Init();
    auto old = handler->FindSound(SoundType::Reward)->eventInstance();
    // Release and immediate stop together leave the handle invalid at once. It stays dead, so the
    // checks after the play ask FindSound for the new instance.
    old.release();
    old.stop(Engine::AudioStopMode::Immediate);
    ASSERT_FALSE(old.isValid());
    handler->PlaySound(SoundType::Reward);
    EXPECT_TRUE(handler->FindSound(SoundType::Reward)->eventInstance().isValid());
    EXPECT_TRUE(Sounding(SoundType::Reward));
}

TEST_F(SoundHandlerTest, StoppingAnUnregisteredTypeNamesIt) {
    Build();
    // Removed before Init, which therefore has no AlbumOpen to register.
    std::erase_if(handler->_soundSOs, [](const Orvyn::UI::SoundSO& s) { return s.soundType == SoundType::AlbumOpen; });
    handler->Init();
    // The counterpart: a registered type stops, returns true and reads Stopped with no step.
    handler->PlaySound(SoundType::WaterLoop);
    EXPECT_TRUE(handler->StopSound(SoundType::WaterLoop));
    EXPECT_EQ(StateOf(SoundType::WaterLoop), AudioPlaybackState::Stopped);

    Engine::LogCapture log;
    EXPECT_FALSE(handler->StopSound(SoundType::AlbumOpen));
    EXPECT_TRUE(log.Contains("No Sound Type Found Please Create SO and Event For AlbumOpen", Engine::LogLevel::Error));
}

TEST_F(SoundHandlerTest, ARepeatedTypeKeepsTheFirstEntry) {
    Build();
    Orvyn::UI::SoundSO second;
    second.soundType = SoundType::Popup;
    // A different event from the shipped entry's, so that the one kept can be told by its
    // reference.
    second._eventRefrence = "event:/SFX/ButtonClick";
    handler->_soundSOs.push_back(second);
    Engine::LogCapture log;
    handler->Init();
    EXPECT_TRUE(log.Contains("Popup is listed more than once", Engine::LogLevel::Error));
    EXPECT_EQ(handler->FindSound(SoundType::Popup)->_eventRefrence, "event:/SFX/Popup");
}

TEST_F(SoundHandlerTest, ButtonsAndClipPlayersFindTheServiceThroughTheLibrary) {
    Engine::Button* button = nullptr;
    Orvyn::UI::SoundClipPlayer* player = nullptr;
    // Neither the button nor the clip player is handed the handler; both only share the scene with
    // it.
    BuildScene([&] {
        handler = Engine::GameObject::Create("Sound Handler")->AddComponent<SoundHandler>();
        handler->UseSoundList(Orvyn::UI::SoundListSO::kDefaultAddress);
        auto* go = Engine::GameObject::Create("Button");
        button = go->AddComponent<Engine::Button>();
        go->AddComponent<Orvyn::UI::ButtonClickSound>();
        player = Engine::GameObject::Create("Clip")->AddComponent<Orvyn::UI::SoundClipPlayer>();
        player->soundType = SoundType::PackOpen;
    });
    handler->Init();
    button->Press();
    EXPECT_TRUE(Sounding(SoundType::ButtonClick));
    player->PlaySound();
    // This method plays its own fixed type whatever soundType holds, so PackOpen and TaskComplete2
    // sound side by side.
    player->PlayTaskComplete2Sound();
    EXPECT_TRUE(Sounding(SoundType::PackOpen));
    EXPECT_TRUE(Sounding(SoundType::TaskComplete2));
    EXPECT_FALSE(Sounding(SoundType::TaskComplete1));
}
