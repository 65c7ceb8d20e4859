#pragma once

#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::MetaGame {

// What the area downloads ask of the area manager: the player's current area of the area
// record. Found in the scene library on use; a scene without the manager (a test of the
// downloads alone) gets the placeholder's answer.
class IPlayerAreaSource {
public:
    virtual ~IPlayerAreaSource() = default;
    virtual std::string CurrentPlayerAreaId() const = 0;
};

// The area record's default: a fresh player starts in the first area.
class PlaceholderPlayerAreaSource final : public IPlayerAreaSource {
public:
    std::string CurrentPlayerAreaId() const override { return "A1"; }
};

}  // namespace Orvyn::MetaGame

namespace Orvyn::CoreGame {
MZ_PLACEHOLDER_OF(MetaGame::IPlayerAreaSource, MetaGame::PlaceholderPlayerAreaSource);
}  // namespace Orvyn::CoreGame
