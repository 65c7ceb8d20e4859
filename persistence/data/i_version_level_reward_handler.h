#pragma once

#include <string>

namespace Orvyn::Persistence {

// What the registry needs of the version reward handler (the owner of the "VersionDataManager"
// record): the text of a version record with last build version 0, used when a cloud copy
// carries no version record.
class IVersionLevelRewardHandler {
public:
    virtual ~IVersionLevelRewardHandler() = default;
    virtual std::string GetDefaultData() = 0;
};

}  // namespace Orvyn::Persistence
