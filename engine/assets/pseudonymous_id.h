#pragma once

#include <string>
#include <string_view>

namespace Engine {

// What a log line or an analytics record carries in place of an identifier that signs a
// player in (the install id, the cloud player and title ids): 16 hex digits of a hash of it,
// the same for the same id, so lines and records still tell players apart, while the id
// itself stays in the records that need it. The ids are random and far longer than the hash,
// so the hash cannot be turned back into the id. Empty for an empty id, so that "no id"
// still reads as none.
std::string PseudonymousId(std::string_view id);

}  // namespace Engine
