#pragma once

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/json/json_record.h"
#include "ui/sound/sound_type.h"

namespace Orvyn::UI {

// One sound: the type callers ask for and the authored event that sounds it (an event path
// such as "event:/SFX/Popup", or an event id). Each owns exactly one event instance, so a
// type played again while it still plays restarts on that same instance: one voice a type.
class SoundSO {
public:
    SoundType soundType = SoundType::None;
    std::string _eventRefrence;

    // Creates a new instance of the event and keeps it.
    void CheckRefrence();
    // Re-creates the instance when it has become invalid, then starts it.
    void Play();
    void Stop(bool isAllowFadeOut);
    void Init() { CheckRefrence(); }

    const Engine::AudioEventInstance& eventInstance() const { return _eventInstance; }

    MZ_JSON_RECORD_INTRUSIVE(SoundSO, soundType, _eventRefrence)

private:
    Engine::AudioEventInstance _eventInstance;
};

}  // namespace Orvyn::UI
