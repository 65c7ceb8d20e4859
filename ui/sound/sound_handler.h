#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_system.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "ui/sound/sound_so.h"
#include "ui/sound/sound_type.h"

namespace Orvyn::UI {

class SoundListSO;

// The game's one sound service: callers ask for a SoundType and never touch the audio
// system. Two buses carry every sound; the player's two switches in the preferences store
// mute them. One instance in the main scene, found through the component library.
class SoundHandler : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* MUSIC_BUS_PATH = "bus:/Music";
    static constexpr const char* SFX_BUS_PATH = "bus:/SFX";
    static constexpr const char* kSfxSwitchKey = "isSFXOn";
    static constexpr const char* kMusicSwitchKey = "isMusicOn";

    using PlayResponse = std::function<void(bool)>;

    // Exactly 1 means on; any other stored value means off.
    Foundation::PersistantVariable<std::int32_t> isSfxOn{kSfxSwitchKey, 1};
    Foundation::PersistantVariable<std::int32_t> isMusicOn{kMusicSwitchKey, 1};

    // Every sound of the game, each type at most once (a repeat is logged and ignored).
    std::vector<SoundSO> _soundSOs;
    // Event tables (below the assets root) read at Init when a sound names an event the
    // audio system does not know yet.
    std::vector<std::string> _eventTables;
    // Kept for a switch between map and board music that the game does not make.
    SoundType _metaBackgroundSoundType = SoundType::MetaBackgroundMusic;
    SoundType _coreBackgroundSoundType = SoundType::CoreBackgroundMusic;

    // Fills _soundSOs and _eventTables from the sound list asset; false (logged) when the
    // asset cannot be read.
    bool UseSoundList(std::string_view address);
    void UseSoundList(const SoundListSO& list);

    // Once, when loading completes: registers the sounds, applies the stored switches to
    // the buses and starts the background music.
    void Init();
    bool IsInitialised() const { return _initialised; }

    // The response, when given, hears first whether the type is registered; a registered
    // type then plays.
    void PlaySound(SoundType soundType, const PlayResponse& soundPlayResponse = {});
    // Stops at once, without fade-out. An unregistered type logs
    // "No Sound Type Found Please Create SO and Event For <name>" and gives false.
    bool StopSound(SoundType soundType);
    void PlayBackgroundMusic();
    // The one background music keeps playing on every screen.
    void PlayMetaMusic() {}
    void PlayCoreBackgroundMusic() {}

    // Stores the switch; muting stops the bus's events (with fade-out when allowed) before
    // the bus is muted. Unmuting the music restarts the background music.
    void SetSFXBus(bool isMuted, bool isAllowFadeOut);
    void SetMusicBus(bool isMuted, bool isAllowFadeOut);

    // Merge_1Tier .. Merge_8Tier for item levels 1 to 8, Merge_8Tier for any other level.
    void PlayMergeSound(std::int32_t levelNumber);
    static SoundType MergeSoundFor(std::int32_t levelNumber);

    // Looks the two buses up and applies the stored switches (music first).
    void SetBusValue();
    // Stored only; it has no audible effect.
    void SetVolume(float volume, SoundType soundType);

    bool IsSfxSwitchOn() const { return isSfxOn.Value() == 1; }
    bool IsMusicSwitchOn() const { return isMusicOn.Value() == 1; }
    // The registered sound of a type, or nullptr.
    const SoundSO* FindSound(SoundType soundType) const;
    const Engine::AudioBus& musicBus() const { return _musicBus; }
    const Engine::AudioBus& sfxBus() const { return _sFXBus; }
    float volume() const { return _volume; }

    static std::string MissingSoundMessage(SoundType soundType);

private:
    SoundSO* Find(SoundType soundType);
    void EnsureEventTables();

    std::unordered_map<SoundType, size_t> _soundDict;
    Engine::AudioBus _musicBus;
    Engine::AudioBus _sFXBus;
    float _volume = 0;
    bool _initialised = false;
};

}  // namespace Orvyn::UI
