#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// A set of the 32 object layers, one bit each (bit n is layer n), as ray tests and cameras
// take them. Layer names are project settings: the built-in ones are 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the game names the others
// (SetLayerName) when it boots. They survive ResetEngine.
struct LayerMask {
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t bits) : value(bits) {}  // NOLINT: implicit, as masks are written as numbers
    constexpr operator int32_t() const { return value; }  // NOLINT

    static constexpr int32_t kEverything = -1;
    static constexpr int32_t kNothing = 0;

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(value) >> layer & 1u) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing (a warning names them).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // Names (or with an empty name, unnames) a layer 0..31; anything else is refused with an
    // error line.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only.
    static void ResetLayerNames();
};

}  // namespace Engine
