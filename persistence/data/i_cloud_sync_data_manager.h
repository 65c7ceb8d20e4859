#pragma once

#include <string>

#include "persistence/data/i_game_data_manager.h"

namespace Orvyn::Persistence {

// A data manager whose record, or part of it, goes to the cloud.
class ICloudSyncDataManager : public virtual IGameDataManager {
public:
    // The part of the record that goes to the cloud; empty means nothing to upload.
    virtual std::string GetCloudSyncData() = 0;

    // Replaces the cloud part of the record by the given text; a manager that also keeps
    // local-only data keeps that part.
    //
    // Returns false when the text could not be read; the manager then keeps its record as it
    // was (a damaged cloud entry must not reset the player's progress), and the caller does
    // not save it.
    virtual bool SetCloudSyncData(const std::string& cloudSyncData) = 0;
};

}  // namespace Orvyn::Persistence
