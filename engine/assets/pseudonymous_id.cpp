#include "engine/assets/pseudonymous_id.h"

#include "engine/assets/content_hash.h"

namespace Engine {

std::string PseudonymousId(std::string_view id) {
    if (id.empty()) return {};
    // Prefixed, so that the result is not the content hash some file name or check already
    // makes of the same id.
    std::string keyed = "mz-pseudonym:";
    keyed += id;
    return ContentHash::ToHex(ContentHash::Fnv1a64(keyed));
}

}  // namespace Engine
