#pragma once

#include <string>

#include "contracts/neighbours/neighbour.h"
#include "meta/areas/area_state.h"

namespace Orvyn::MetaGame {

// What the area pictures ask of the area manager: where an area stands in the player's
// chain, so that a completed area's content is kept on the device. Found in the scene
// library on use; without one, the placeholder answers as a fresh record would.
class IAreaProgressSource {
public:
    virtual ~IAreaProgressSource() = default;
    // True unless the area is the current one or a completed one.
    virtual bool IsAreaLocked(const std::string& areaId) = 0;
    virtual AreaState GetAreaState(const std::string& areaId) = 0;
};

// A fresh record: the first area is current, none is completed.
class PlaceholderAreaProgressSource final : public IAreaProgressSource {
public:
    bool IsAreaLocked(const std::string& areaId) override { return areaId != "A1"; }
    AreaState GetAreaState(const std::string& areaId) override {
        return areaId == "A1" ? AreaState::Running : AreaState::None;
    }
};

}  // namespace Orvyn::MetaGame

namespace Orvyn::CoreGame {
MZ_PLACEHOLDER_OF(MetaGame::IAreaProgressSource, MetaGame::PlaceholderAreaProgressSource);
}  // namespace Orvyn::CoreGame
