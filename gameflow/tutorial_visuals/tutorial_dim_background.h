#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Image;
}

namespace Orvyn::CoreGame {

class TutorialHighlighterMask;

// The dim over the whole screen. It is drawn as the rectangles left around the live masks
// that act on its sorting, so a highlighted board target shows through the dim; without such
// a mask it is one rectangle. The object's own (transparent) Image catches every touch that
// no highlighter above it takes.
class TutorialDimBackground : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<TutorialHighlighterMask>> masks;

    const Engine::Color& color() const { return color_; }
    void SetColor(const Engine::Color& color);

    // Rebuilds the drawn rectangles from the masks now (also done every frame).
    void Refresh();
    // The drawn rectangles in screen pixels, for tests and the screenshot check.
    const std::vector<Engine::Rect>& shades() const { return shades_; }

    // The rectangles of `area` that no hole covers, as vertical strips, into `out` (its
    // capacity is kept: a dim checked every frame allocates nothing once it has its shape).
    static void Subtract(const Engine::Rect& area, const std::vector<Engine::Rect>& holes, std::vector<Engine::Rect>& out);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Image* ShadeAt(size_t index);

    Engine::Color color_{0.0f, 0.0f, 0.0f, 0.8f};
    std::vector<Engine::Rect> shades_;
    // This frame's holes and shades, kept between frames for their capacity.
    std::vector<Engine::Rect> holes_;
    std::vector<Engine::Rect> nextShades_;
    // What the shades were last placed for: a frame that changes none of it writes nothing.
    std::optional<Engine::Rect> placedArea_;
    Engine::Vector3 placedScale_;
    std::vector<Engine::Ref<Engine::Image>> images_;
};

}  // namespace Orvyn::CoreGame
