#pragma once

namespace Orvyn::Feature::NewLeaderBoard {

// The map screen's or the board's event button.
class ILeaderBoardIcon {
public:
    virtual ~ILeaderBoardIcon() = default;
    virtual bool IsMetaIcon() const = 0;
    // Showing makes it read the status again.
    virtual void SetActive(bool active) = 0;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
