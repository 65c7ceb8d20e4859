#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/rave_reviews/rave_reviews_config_data.h"
#include "features/rave_reviews/rave_reviews_data_so.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::RemoteConfig {

// The rave reviews' remote configuration: a JSON list of A/B variant rows, each with a block
// for paying players and one for the others. The handler asks SetDataToSO for its payer group
// at every Init and round end; the block of the player's variant is copied into the data asset.
// No row of the variant, or no block of the group, switches the feature off (there is no fall
// back to the first row).
//
// A value that does not parse (no JSON list) is logged once and leaves the data asset as it is,
// with its shipped values; a blank value reads the default text. A row that is no object is
// left out; a value of a row that does not read, wherever it sits, keeps the default text's value
// of its place in the row of the same variant (a block that is no object, the default's block of
// its place), each logged. A round that needs
// no smiley, a smiley row that gives none, an order count below 1 and a range upside down keep
// the data asset's value of their place (an entry with no asset entry of its place is left
// out), each with one warning.
class RaveReviewsRemoteConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "RaveReviewsConfig";
    static constexpr const char* kABTestId = "RaveReviews";

    RaveReviewsRemoteConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kABTestId;
    }

    std::vector<RaveReviewsConfigData> raveReviewsConfigDataList;
    Engine::Ref<Feature::RaveReviews::RaveReviewsDataSO> raveReviewsDataSO;
    std::string aBTestType;

    void Init(const std::string& configString) override;

    // The block of the chosen variant's row for the payer group; null when none.
    const RaveReviewsPayerWiseData* GetConfigData(bool isPayingUser) const;
    void SetDataToSO(bool isPayingUser);
    // The row of that variant, else the first; null for an empty list.
    const RaveReviewsConfigData* GetConfigData(const std::string& aBTestType) const;
    // "None" and then each row's variant, as registered with the A/B handler.
    std::vector<KestrunFramework::ComponentId> GetABTestType() const;

    // Editor authoring: "CONTROL" without blocks and "AB1" with the asset's values for both
    // groups; the list as the default text; a text into the list.
    void LoadFromSO();
    void GetStringData();
    void SetStringData(const std::string& configString);

    // Whether the last Init's value parsed (false also before Init).
    bool HasParsedValue() const { return parsed_; }

private:
    // None when the text is no JSON list; each row read over the default text's row of its variant.
    std::optional<std::vector<RaveReviewsConfigData>> Parse(const std::string& text, std::string& failure) const;

    bool parsed_ = false;
    bool failureLogged_ = false;
};

}  // namespace Orvyn::CoreGame::RemoteConfig
