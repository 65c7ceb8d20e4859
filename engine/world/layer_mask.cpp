/*
 * Holds one table of 32 layer names for the whole process and turns names into layer numbers and
 * bit masks. Lookups and renames share that table, which is filled with the built-in names on
 * first use.
 */
#include "engine/world/layer_mask.h"

#include <array>

#include "engine/core/log.h"

namespace Engine {

namespace {

std::array<std::string, 32> BuiltInNames() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask.GetMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // "Default" and "UI" give 1 | 32 = 33. The shift is unsigned because layer 31 uses the
        // sign bit of the final value.
        bits |= 1u << layer;
    }
    return LayerMask(static_cast<int32_t>(bits));
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("Layer " + std::to_string(layer) + " does not exist (layers are 0 to 31); '" + name + "' was not named");
        return;
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() { Names() = BuiltInNames(); }

}  // namespace Engine
