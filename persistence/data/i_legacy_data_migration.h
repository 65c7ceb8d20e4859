#pragma once

#include <string>

namespace Orvyn::Persistence {

// A manager that can import a record of the older key-value format. An import replaces or
// fills the manager's record in memory; it never saves (the importer saves and keeps track
// of which managers are done).
class ILegacyDataMigration {
public:
    virtual ~ILegacyDataMigration() = default;

    // The legacy record that was synced to the cloud.
    virtual void SetLegacySyncData(const std::string& legacySyncData) = 0;

    // The legacy record that stayed on the device.
    virtual void SetLegacyNotSyncData(const std::string& legacyNotSyncData) = 0;
};

}  // namespace Orvyn::Persistence
