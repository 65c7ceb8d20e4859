#pragma once

#include <string>

namespace Orvyn::Foundation {

// Whether a live event or data set may run now. Conditions open a little early by their
// pre-buffer, so that an event can be announced or downloaded before it starts.
class SystemConditionBase {
public:
    virtual ~SystemConditionBase() = default;
    virtual bool IsMet() const = 0;
    // For log lines.
    virtual std::string GetDescription() const = 0;
};

}  // namespace Orvyn::Foundation
