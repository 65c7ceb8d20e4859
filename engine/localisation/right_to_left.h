#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Turns right-to-left text (Arabic, Hebrew) from logical order into the visual order a
// left-to-right text renderer draws, with Arabic letters in their joined forms, line by
// line, through the Unicode bidirectional algorithm. Latin words and numbers inside keep
// their own order. Text that is not valid UTF-8 comes back unchanged (logged).
std::string FixRightToLeft(std::string_view text);

}  // namespace Engine
