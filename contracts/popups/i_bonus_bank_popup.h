#pragma once

namespace Orvyn::CoreGame {

// The bonus bank popup; when it shows it stamps "BonusBankPopup" on the rotation itself.
class IBonusBankPopup {
public:
    virtual ~IBonusBankPopup() = default;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::CoreGame
