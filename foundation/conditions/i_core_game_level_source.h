#pragma once

#include <cstdint>

namespace Orvyn::Foundation {

// The player's current core level, as the game manager keeps it. The component that owns it
// implements this interface and is found through the component library.
class ICoreGameLevelSource {
public:
    virtual ~ICoreGameLevelSource() = default;
    virtual std::int32_t CurrentCoreGameLevel() const = 0;
};

}  // namespace Orvyn::Foundation
