#pragma once

#include <string>
#include <vector>

#include "foundation/component/component_id.h"

namespace Orvyn::Foundation {

// How a remote configuration's A/B variant is resolved: by the developer override and the
// control group only, or by the in-house SDK's experiment of the same id.
enum class ABTestConfigIDType { None = 0, TSSDK = 2 };

// One A/B-tested configuration, for the developer pages: its id and its variant names
// ("None" first).
struct ABTest {
    std::string configId;
    std::vector<KestrunFramework::ComponentId> variants;
};

// What the remote configurations need of the A/B test handler. A component of the scene
// library implements it (ABTestHandler in the shipped game).
class IABTestHandler {
public:
    virtual ~IABTestHandler() = default;

    virtual void AddABTest(const ABTest& abTest) = 0;
    // The variant name for the configuration id ("CONTROL" when none is known).
    virtual std::string GetABTestType(const std::string& remoteConfigID, ABTestConfigIDType type) = 0;
    // Whether a test of the configuration id was added.
    virtual bool HasABTest(const std::string& configId) const {
        (void)configId;
        return false;
    }
    // The variant the developer pages forced for the configuration id; "None" when none is.
    virtual std::string GetABTestPlayerData(const std::string& configId) const {
        (void)configId;
        return KestrunFramework::ComponentId::None;
    }
};

}  // namespace Orvyn::Foundation
