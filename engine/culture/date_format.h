#pragma once

#include <optional>
#include <string>

// Shared by the culture's date formatter and its exact parser.
namespace Engine::DateFormat {

// The custom pattern of a one-letter standard date format ("G", "o", "r", ...), or nullopt
// when the letter is no standard format.
std::optional<std::string> ExpandStandard(char letter);

}  // namespace Engine::DateFormat
