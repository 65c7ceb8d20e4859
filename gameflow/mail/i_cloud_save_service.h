#pragma once

#include <functional>
#include <string>

#include "engine/json/ordered_map.h"

namespace Orvyn::CoreGame {

// What the mail box needs of the game's cloud save client (CloudSaveService): the entity
// objects of the signed-in player's title entity, where the back office leaves personal
// mails. A component of the scene library that implements this; without one the mail box
// lists no personal mails and deletes nothing in the cloud.
class ICloudSaveService {
public:
    // Object name to the object's data as JSON text, in the order the service returns them.
    using ObjectsData = Engine::OrderedMap<std::string, std::string>;

    virtual ~ICloudSaveService() = default;

    // Calls back later with every object of the player's title entity; with an empty map when
    // the read fails or nobody is signed in.
    virtual void GetTitlePlayerAccountObjectsData(std::function<void(const ObjectsData&)> value) = 0;
    // Writes one object, or removes it when isDeletObject is set (objectData is then
    // ignored). Calls back later with whether the service accepted it; not at all when nobody
    // is signed in.
    virtual void SetTitlePlayerAccountObjectsData(const std::string& objectName, const std::string& objectData,
                                                  std::function<void(bool)> value, bool isDeletObject) = 0;
};

}  // namespace Orvyn::CoreGame
