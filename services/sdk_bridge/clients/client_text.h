#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Orvyn::TessaraSdk::ClientText {

// How the SDK's messages and the bridge's logs write a flag.
inline const char* Flag(bool value) { return value ? "True" : "False"; }

// "type_quantity" with the quantity a strict whole number (white space and a sign allowed);
// throws std::invalid_argument naming the entry otherwise.
std::pair<std::string, std::int32_t> ParseTypedQuantity(std::string_view entry);

// The words true and false in any case, blanks around allowed; nullopt otherwise.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Orvyn::TessaraSdk::ClientText
