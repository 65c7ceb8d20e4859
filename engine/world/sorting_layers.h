#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The project's sorting layers in drawing order (earlier layers are drawn first, below the
// later ones). "Default" always exists and has id 0; other layers get ids in the order they
// are added, which stay theirs when the order changes. Project settings: they survive
// ResetEngine.
class SortingLayers {
public:
    struct Layer {
        int id = 0;
        std::string name;
    };

    // The layers in drawing order.
    static const std::vector<Layer>& layers();

    // Replaces the order: the names in drawing order. "Default" is kept (at the front when the
    // list leaves it out); a repeated or empty name is skipped with a warning.
    static void SetLayers(const std::vector<std::string>& names);
    // Appends a layer on top of the others (nothing when it exists); returns its id.
    static int Add(std::string_view name);
    // Back to "Default" alone.
    static void Reset();

    // The id of a named layer; 0 (Default) with a warning for an unknown name.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The position in drawing order (0 for Default at the bottom); 0 for an unknown layer.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace Engine
