#pragma once

#include <string>

namespace Orvyn::KestrunFramework {

// The key of a scene library in the root library.
struct SceneId {
    std::string id;
    bool operator==(const SceneId&) const = default;
};

}  // namespace Orvyn::KestrunFramework
