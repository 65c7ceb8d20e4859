#pragma once

namespace Engine {

// Where content sits inside a rectangle: text alignment and layout child alignment. The
// value's remainder by 3 is the column (left, centre, right), its quotient the row (upper,
// middle, lower).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

}  // namespace Engine
