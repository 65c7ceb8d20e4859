#pragma once

#include <string>
#include <vector>

#include "features/collection/base_album_unlock_condition.h"

namespace Orvyn::Collections {

// Available once the map area is the current one or a completed one. Without an area source
// in the scene library every album of this kind is locked (logged once per ask).
class AreaAlbumUnlockCondition final : public BaseAlbumUnlockCondition {
public:
    static constexpr const char* kTypeTag = "AreaAlbumUnlockCondition";
    static constexpr const char* kToastTerm = "Reach Area to Unlock";

    AreaAlbumUnlockCondition() = default;
    explicit AreaAlbumUnlockCondition(std::string area) : areaId(std::move(area)) {}

    // "A" followed by the area number.
    std::string areaId;

    bool IsLocked() const override;
    // The area's number in decimal as the one parameter.
    void ToastMessage(std::string& text, std::vector<std::string>& parameters) const override;
};

}  // namespace Orvyn::Collections
