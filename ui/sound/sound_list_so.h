#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "ui/sound/sound_so.h"

namespace Orvyn::UI {

// The game's sound list as authored: every sound, and the event tables (paths below the
// assets root) that describe the events they name beside the engine's own table.
//
//     {"$type": "SoundListSO", "eventTables": ["audio/game_sounds.json"],
//      "sounds": [{"soundType": 3, "_eventRefrence": "event:/SFX/ButtonClick"}, ...]}
class SoundListSO : public Engine::DataAsset {
public:
    static constexpr const char* kDefaultAddress = "audio/SoundList";

    std::vector<std::string> eventTables;
    std::vector<SoundSO> sounds;

    MZ_JSON_RECORD_INTRUSIVE(SoundListSO, eventTables, sounds)
};

}  // namespace Orvyn::UI
