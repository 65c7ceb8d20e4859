#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "meta/animation/animator_play_behaviour.h"
#include "meta/animation/base_animator_play_behaviour.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/decore_item_with_option.h"
#include "meta/areas/simple_decore_item.h"

namespace Orvyn::MetaGame {

// The drawn look of a decor object while no art exists: a colour glyph of the sprite
// catalogue standing on a simple shape, so a bench reads apart from a tree.
struct DecorGlyphs {
    std::string base;   // sprite id of the shape under it
    std::string glyph;  // sprite id of the object
    // The skeleton (by name in the animation library) that animates the object; empty for the
    // decor controller's clips.
    std::string skeleton;
};

// Builds the parts of an area as its template would hold them: decor objects animated by
// the decor controller, simple items and items with options with their icon, and area
// edit mode with its toggle, back button and long-press ring.
struct DecorPrefabs {
    // The decor objects' clip set: "Hidden" (the rest state), "Reveal", "On", "Off", "Idle".
    static constexpr const char* kDecorController = "meta/DecorObject";
    static constexpr const char* kIconSprite = "meta/decor/icon_edit";
    static constexpr const char* kSparklesSprite = "meta/decor/sparkles";
    static constexpr const char* kRingSprite = "meta/long_press_ring";
    static constexpr const char* kToggleSprite = "meta/decor/icons_toggle";
    static constexpr const char* kBackSprite = "meta/decor/back";
    // World units of a decor's look.
    static constexpr float kDecorSize = 1.2f;
    static constexpr int kDecorOrder = 20;
    static constexpr int kIconOrder = 40;
    // The shadow of a decor whose task is next: its look, dark and see-through, under where
    // the placed decor draws.
    static constexpr const char* kPlaceholderName = "NextDecor";
    static constexpr const char* kPlaceholderGlyphName = "NextDecorShadow";
    static constexpr Engine::Color kPlaceholderTint{0.12f, 0.14f, 0.2f, 0.45f};
    // Seconds the completion sparkles emit, and how long the last may live on.
    static constexpr float kSparkleDuration = 0.6f;
    static constexpr float kSparkleLifetime = 0.4f;

    // The animations a decor skeleton has: "reveal", "on", "off", "idle" (looping).
    static constexpr const char* kSkeletonReveal = "reveal";
    static constexpr const char* kSkeletonOn = "on";
    static constexpr const char* kSkeletonOff = "off";
    static constexpr const char* kSkeletonIdle = "idle";

    // A decor object under the parent: its animator (or the look's skeleton), look, behaviour
    // and completion effect.
    static Animation::BaseAnimatorPlayBehaviour* BuildDecorObject(Engine::Transform* parent, const std::string& name,
                                                              const DecorGlyphs& glyphs);
    static SimpleDecoreItem* BuildSimpleItem(Engine::Transform* parent, const std::string& taskId,
                                             Engine::Vector3 position, const DecorGlyphs& glyphs);
    // Option i looks as options[i]; the icon floats above the item.
    static DecoreItemWithOption* BuildOptionItem(Engine::Transform* parent, const std::string& taskId,
                                                 Engine::Vector3 position, const std::vector<DecorGlyphs>& options,
                                                 Engine::Ref<DecoreOptionDataSO> optionData);

    struct EditModeParts {
        AreaEditMode* editMode = nullptr;
        DecoreIconToggle* toggle = nullptr;
        Engine::Button* backButton = nullptr;
        Animation::LongPressAnimatipn* longPress = nullptr;
    };
    // The collider covers `areaSize` world units around the world parent's origin; the toggle,
    // the back button and the ring go on the overlay canvas.
    static EditModeParts BuildAreaEditMode(Engine::Transform* worldParent, Engine::Transform* canvas,
                                           Engine::Vector2 areaSize);
};

}  // namespace Orvyn::MetaGame
