#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace Engine {

// The look of a picture that has no image: a rounded tile whose colour comes from the name
// (the same name always gives the same colour, on every machine) with a short label from
// the first letters of the name's words.
class Placeholder {
public:
    // An opaque, mid-bright colour whose hue is a stable hash of the whole name.
    static Color ColorFor(std::string_view name);
    // Up to three characters: the initials of the words of the last path step, numbers
    // whole ("items/wood_1" gives "W1", "kind_12" gives "K12", "PlayButton" gives "PB"), or
    // the first two letters of a single word.
    static std::string LabelFor(std::string_view name);
    // Black or white, whichever reads better on the colour.
    static Color LabelColorOn(const Color& tile);
};

}  // namespace Engine
