/*
 * Turns requests for a sound type into plays of the matching list entry, and player switches into
 * bus states. The sound list has to be filled before Init, which loads event tables if needed,
 * maps each type to its index in _soundSOs and then applies the switches. Until that map exists,
 * Find returns nullptr and requests play nothing.
 */
#include "ui/sound/sound_handler.h"

#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "ui/sound/sound_list_so.h"

namespace Orvyn::UI {

namespace {

Engine::AudioStopMode StopMode(bool isAllowFadeOut) {
    return isAllowFadeOut ? Engine::AudioStopMode::AllowFadeOut : Engine::AudioStopMode::Immediate;
}

// The buses are looked up at Init; a switch flipped before that still reaches them.
Engine::AudioBus& Looked(Engine::AudioBus& bus, const char* path) {
    if (!bus.isValid()) bus = Engine::Audio::GetBus(path);
    return bus;
}

}  // namespace

std::string SoundHandler::MissingSoundMessage(SoundType soundType) {
    return "No Sound Type Found Please Create SO and Event For " + SoundTypeName(soundType);
}

bool SoundHandler::UseSoundList(std::string_view address) {
    Engine::DataAssets::Register<SoundListSO>();
    Engine::Ref<SoundListSO> list = Engine::DataAssets::Load<SoundListSO>(address);
    // On failure the sounds and tables already held stay unchanged.
    if (!list) {
        Engine::Log::Error("SoundHandler: no sound list at \"" + std::string(address) + "\"; the game stays silent");
        return false;
    }
    UseSoundList(*list);
    return true;
}

void SoundHandler::UseSoundList(const SoundListSO& list) {
    _soundSOs = list.sounds;
    _eventTables = list.eventTables;
}

// One unknown event is enough to load all the tables. This has to run before Init creates the
// event instances, which are made from those events.
void SoundHandler::EnsureEventTables() {
    bool missing = false;
    for (const SoundSO& sound : _soundSOs)
        if (!Engine::Audio::System().FindEvent(sound._eventRefrence)) missing = true;
    if (!missing) return;
    for (const std::string& table : _eventTables) Engine::Audio::System().LoadTable(Engine::Assets::Root() / table);
}

void SoundHandler::Init() {
    EnsureEventTables();
    _soundDict.clear();
    for (size_t i = 0; i < _soundSOs.size(); ++i) {
        SoundSO& sound = _soundSOs[i];
        // emplace keeps the existing entry: if entries 0 and 3 share a type, the map holds 0, and
        // entry 3 gets no instance from Init.
        if (!_soundDict.emplace(sound.soundType, i).second) {
            Engine::Log::Error("SoundHandler: the sound type " + SoundTypeName(sound.soundType) +
                               " is listed more than once; the first entry plays");
            continue;
        }
        sound.CheckRefrence();
    }
    // Set before the music is started, because PlayBackgroundMusic reports a missing entry only
    // once this is true.
    _initialised = true;
    SetBusValue();
    PlayBackgroundMusic();
}

SoundSO* SoundHandler::Find(SoundType soundType) {
    auto it = _soundDict.find(soundType);
    // The map is rebuilt only by Init, so an index may lie beyond a list that was replaced by a
    // shorter one since.
    if (it == _soundDict.end() || it->second >= _soundSOs.size()) return nullptr;
    return &_soundSOs[it->second];
}

const SoundSO* SoundHandler::FindSound(SoundType soundType) const {
    return const_cast<SoundHandler*>(this)->Find(soundType);
}

void SoundHandler::PlaySound(SoundType soundType, const PlayResponse& soundPlayResponse) {
    SoundSO* sound = Find(soundType);
    // The response must not change _soundSOs: the pointer used on the next line points into that
    // vector.
    if (soundPlayResponse) soundPlayResponse(sound != nullptr);
    if (sound) sound->Play();
}

bool SoundHandler::StopSound(SoundType soundType) {
    SoundSO* sound = Find(soundType);
    if (!sound) {
        Engine::Log::Error(MissingSoundMessage(soundType));
        return false;
    }
    sound->Stop(false);
    return true;
}

void SoundHandler::PlayBackgroundMusic() {
    SoundSO* music = Find(SoundType::CoreBackgroundMusic);
    if (!music) {
        // A sound setup without background music is an authoring fault, not a reason to stop.
        if (_initialised) Engine::Log::Error(MissingSoundMessage(SoundType::CoreBackgroundMusic));
        return;
    }
    music->Play();
}

void SoundHandler::SetSFXBus(bool isMuted, bool isAllowFadeOut) {
    isSfxOn.SetValue(isMuted ? 0 : 1);
    Engine::AudioBus& bus = Looked(_sFXBus, SFX_BUS_PATH);
    if (isMuted) bus.stopAllEvents(StopMode(isAllowFadeOut));
    bus.setMute(isMuted);
}

// Switching the music on before Init stores the choice and unmutes the bus, but starts nothing and
// logs nothing, as no sound is mapped yet.
void SoundHandler::SetMusicBus(bool isMuted, bool isAllowFadeOut) {
    isMusicOn.SetValue(isMuted ? 0 : 1);
    Engine::AudioBus& bus = Looked(_musicBus, MUSIC_BUS_PATH);
    if (isMuted)
        bus.stopAllEvents(StopMode(isAllowFadeOut));
    else
        PlayBackgroundMusic();
    bus.setMute(isMuted);
}

SoundType SoundHandler::MergeSoundFor(std::int32_t levelNumber) {
    // Relies on the merge tiers having the consecutive values 7 to 14: level 1 gives 7 and level 8
    // gives 14. Levels 0 and 9 fall through to the last tier.
    if (levelNumber >= 1 && levelNumber <= 8) return static_cast<SoundType>(levelNumber + 6);
    return SoundType::Merge_8Tier;
}

void SoundHandler::PlayMergeSound(std::int32_t levelNumber) { PlaySound(MergeSoundFor(levelNumber)); }

void SoundHandler::SetBusValue() {
    _musicBus = Engine::Audio::GetBus(MUSIC_BUS_PATH);
    _sFXBus = Engine::Audio::GetBus(SFX_BUS_PATH);
    // The setters write the switch back as well, so a stored 5, which counts as off, becomes 0.
    SetMusicBus(isMusicOn.Value() != 1, false);
    SetSFXBus(isSfxOn.Value() != 1, false);
}

void SoundHandler::SetVolume(float volume, SoundType) { _volume = volume; }

}  // namespace Orvyn::UI
