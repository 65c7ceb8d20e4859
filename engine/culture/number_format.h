#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number formatting behind Culture (see culture.h for the rules). nullopt = invalid format.
namespace Engine::NumberFormat {

std::optional<std::string> FormatSigned(int64_t value, std::string_view format);
std::optional<std::string> FormatUnsigned(uint64_t value, std::string_view format);
std::optional<std::string> FormatDouble(double value, std::string_view format);
std::optional<std::string> FormatFloat(float value, std::string_view format);

// Shortest round-trip text.
std::string Shortest(double value);
std::string Shortest(float value);

}  // namespace Engine::NumberFormat
