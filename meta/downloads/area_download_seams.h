#pragma once

#include <string>


namespace Orvyn::MetaGame {

// What the area downloads ask of the area manager: the player's current area of the area
// record. Found in the scene library on use; a scene without the manager (a test of the
// downloads alone) is a fresh player's, in the first area.
class IPlayerAreaSource {
public:
    virtual ~IPlayerAreaSource() = default;
    virtual std::string CurrentPlayerAreaId() const = 0;
};

}  // namespace Orvyn::MetaGame
