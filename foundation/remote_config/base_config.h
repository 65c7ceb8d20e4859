#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/component/custom_behaviour.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/remote_config/ab_test.h"

namespace Orvyn::Foundation {

// A key asked for while the run's remote-configuration environment is None.
class RemoteConfigTypeNotSet : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Base of every remote-configuration component. Each carries its remote key and a default
// text and turns a value into its feature's settings. Its Init is the only way a feature
// learns its value: the remote-configuration manager calls it once the values are active,
// the update configuration first and every other component in the manager's list order.
// What Init does with a malformed value is the component's own business; it should log and
// fall back, but the manager still guards against one that throws.
class BaseConfig : public KestrunFramework::CustomBehaviour {
public:
    // ---- Editor data ----
    std::string defaultConfigString;
    // The remote key without the environment's prefix.
    std::string remoteConfingID;
    Foundation::ABTestConfigIDType _ABTestConfigIDType = Foundation::ABTestConfigIDType::None;
    // The id under which the component's A/B variant is resolved.
    std::string ABTestId;

    virtual void Init(const std::string& configString) = 0;

    Foundation::ABTestConfigIDType GetABTestConfigIDType() const { return _ABTestConfigIDType; }
    const std::string& GetDefaultString() const { return defaultConfigString; }

    // The key in that environment: "qa_" + id for QA, the bare id for Live. None has no keys
    // (RemoteConfigTypeNotSet): a run whose environment is not set must not read another's.
    std::string GetRemoteId(ConfigType type) const;

    // The A/B handler of the component's library, or nullptr.
    IABTestHandler* ABTestHandler() const;

protected:
    // For a value of variant rows: registers the component's A/B test ("None", then each
    // row's variant name in row order) unless it is registered already, so a second hand-out
    // lists it once, and returns the index of the first row named like the player's variant,
    // else 0. Without a handler the first row applies.
    std::size_t ChooseVariantRow(const std::vector<std::string>& rowVariants) const;
};

}  // namespace Orvyn::Foundation
