#pragma once

#include <concepts>
#include <string_view>

namespace Orvyn::Foundation {

// What the delayed calls and the clip-length helper need of an animator: the length in
// seconds of the first clip of its controller with this name, 0 when there is none.
// Engine::Animator offers exactly this; other players of clips (and test stand-ins) can too.
template <class A>
concept AnimatorClipSource = requires(const A& animator, std::string_view clipName) {
    { animator.GetClipLength(clipName) } -> std::convertible_to<float>;
};

}  // namespace Orvyn::Foundation
