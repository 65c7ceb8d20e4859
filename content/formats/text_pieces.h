#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvyn::CoreGame::TextPieces {

// The content formats split their text at single characters and keep empty pieces, so that
// "a##b" reports the empty token between the two separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// White space is ASCII blank, tab, line feed, vertical tab, form feed and carriage return;
// content files never carry other blanks around their separators.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

// A decimal integer with optional blanks around it and an optional sign; none for anything
// else, including a value beyond 32 bits.
std::optional<std::int32_t> ParseInt(std::string_view text);

}  // namespace Orvyn::CoreGame::TextPieces
