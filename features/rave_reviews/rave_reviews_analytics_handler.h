#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {
class AnalyticsManager;
}

namespace Orvyn::Feature::RaveReviews {

// The rave reviews' two analytics events, each as a key-value event and as a design path
// ("Smiley_Served:3"). The analytics manager is found once, when it starts.
class RaveReviewsAnalyticsHandler : public KestrunFramework::CustomBehaviour {
public:
    void Start() override;
    // A served order's smileys.
    void Smiley_Served(std::int32_t smileyCount);
    // A claimed round, with the core level.
    void Smiley_Round_Complete(std::int32_t levelNo);

private:
    Foundation::AnalyticsManager* Analytics();
    Engine::Ref<Foundation::AnalyticsManager> analytics_;
    bool looked_ = false;
};

}  // namespace Orvyn::Feature::RaveReviews
