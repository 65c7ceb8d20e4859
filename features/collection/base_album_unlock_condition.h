#pragma once

#include <string>
#include <vector>

namespace Orvyn::Collections {

// When an album is available; asked each time a list of available albums is needed, so the
// answer is never stored.
class BaseAlbumUnlockCondition {
public:
    virtual ~BaseAlbumUnlockCondition() = default;
    virtual bool IsLocked() const = 0;
    // The toast shown when a locked album is tapped: a text table term and its parameters.
    virtual void ToastMessage(std::string& text, std::vector<std::string>& parameters) const = 0;
};

}  // namespace Orvyn::Collections
