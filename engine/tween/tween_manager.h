#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/ease.h"

namespace Engine {

class RandomSource;
class Tween;

namespace TweenDetail {

// Owns every top-level tween, hands out the slots that handles check, and advances the
// tweens in the tween phase of each frame.
//
// Registration: the manager plugs itself into the frame loop on first use, and again on the
// first use after a ResetEngine (which clears the frame systems); tweens left from before
// the reset are then dropped without callbacks and their handles test false, and the
// settings (default ease, time scale, random source) go back to their defaults.
class Manager {
public:
    // Takes a new tween into the top level (playing) and returns it.
    static Tween* Add(std::unique_ptr<Tween> tween);
    static Tween* Lookup(uint32_t slot, uint32_t generation);
    // Takes a top-level tween out of the frame update to nest it; nullptr if it is not one.
    static std::unique_ptr<Tween> TakeForNesting(Tween* tween);
    // Makes the tween's handles test false.
    static void ReleaseSlot(Tween* tween);
    // Live top-level tweens, in creation order.
    static std::vector<Tween*> ActiveTweens();
    // What the frame system runs.
    static void Update();

    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);
    static bool defaultAutoKill();
    static void SetDefaultAutoKill(bool autoKill);
    static float timeScale();
    static void SetTimeScale(float scale);
    static RandomSource& random();
    static RandomSource* installedRandom();
    static void SetRandomSource(RandomSource* source);
};

}  // namespace TweenDetail
}  // namespace Engine
