#pragma once

namespace Engine {
class Sprite;
}

namespace Orvyn::Feature::WaveRush {

// The player's own picture on the race screen and the podium: the player profile's, which the
// scene's wave rush views answer (found in the scene library; none: no picture).
class IWaveRushPlayerPicture {
public:
    virtual ~IWaveRushPlayerPicture() = default;
    virtual Engine::Sprite* PlayerPicture() const = 0;
};

}  // namespace Orvyn::Feature::WaveRush
