#pragma once

#include <string>

#include "meta/areas/area_state.h"

namespace Orvyn::MetaGame {

// What the area pictures ask of the area manager: where an area stands in the player's
// chain, so that a completed area's content is kept on the device. Found in the scene
// library on use; without one no area counts as completed, as in a fresh record.
class IAreaProgressSource {
public:
    virtual ~IAreaProgressSource() = default;
    // True unless the area is the current one or a completed one.
    virtual bool IsAreaLocked(const std::string& areaId) = 0;
    virtual AreaState GetAreaState(const std::string& areaId) = 0;
};

}  // namespace Orvyn::MetaGame
