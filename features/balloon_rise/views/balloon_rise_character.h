#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Events::BalloonRise {

// The character that rides the popup's road: one of its animations at a time (seated, idling in
// flight, flying), looping or not. Drawn as a glyph; the animation is the state the road sets.
class BalloonRiseCharacter : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set: the drawn glyph.
    Engine::Ref<Engine::Image> graphic;

    void PlayAnimation(const std::string& name, bool loop);
    const std::string& CurrentAnimation() const { return current_; }
    bool IsLooping() const { return loop_; }

private:
    std::string current_;
    bool loop_ = false;
};

}  // namespace Orvyn::Events::BalloonRise
