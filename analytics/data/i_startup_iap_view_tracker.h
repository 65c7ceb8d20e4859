#pragma once

#include <string>

namespace Orvyn::Analytics {

// The start-up popups' record of the purchase views seen; the snapshot window data passes
// each purchase view on to it. Found in the scene library; without one the view is only
// counted into the snapshot window.
class IStartupIapViewTracker {
public:
    virtual ~IStartupIapViewTracker() = default;
    virtual void AddIapView(const std::string& viewName) = 0;
};

}  // namespace Orvyn::Analytics
