// Reward token lists as remote configuration and SDK data hand them over: any bytes, any
// separator, both parse modes, and the token writer on the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/formats/common_reward_parser.h"
#include "content/formats/level_data_string_parser.h"

namespace {

using Orvyn::CoreGame::CommonRewardParser;
using Orvyn::CoreGame::LevelDataStringParser;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool SameRewards(const Orvyn::CoreGame::RewardListParseResult& a, const Orvyn::CoreGame::RewardListParseResult& b) {
    if (a.rewards.size() != b.rewards.size()) return false;
    for (std::size_t i = 0; i < a.rewards.size(); ++i) {
        if (a.rewards[i].rewardId.stringId != b.rewards[i].rewardId.stringId ||
            a.rewards[i].quantity != b.rewards[i].quantity || a.rewards[i].duration != b.rewards[i].duration) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr char kSeparators[] = {'#', '*', '&', '@'};
    const char separator = kSeparators[data[0] % sizeof(kSeparators)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto lenient = CommonRewardParser::TryParseRewardStringToList(text, separator, true);
    const auto strict = CommonRewardParser::TryParseRewardStringToList(text, separator, false);
    // A failed list is always empty, and the strict mode only ever drops what the lenient one
    // would have read differently.
    Require(!strict.failed || (strict.rewards.empty() && !strict.error.empty()));
    Require(!lenient.failed || lenient.rewards.empty());
    if (!strict.failed) Require(SameRewards(lenient, strict));
    Require(lenient.rewards.size() <= CommonRewardParser::MaxRewardTokenCount);

    // Reverse look-up and writer on the text as a string id.
    std::int32_t tier = 0;
    const std::string rewardId = CommonRewardParser::ConvertStringIdToRewardId(text, tier);
    Require(rewardId == CommonRewardParser::DEFAULT_ID || CommonRewardParser::ConvertRewardIdToStringId(rewardId) !=
                                                              CommonRewardParser::DEFAULT_ID);
    std::string token;
    std::string error;
    if (LevelDataStringParser::TryConvertStringIdToRewardToken(text, 1, token, error)) {
        // What the writer writes reads back strictly as one known reward of that quantity.
        const auto back = CommonRewardParser::TryParseRewardStringToList(token, '#', false);
        Require(!back.failed && back.rewards.size() == 1);
        Require(back.rewards[0].rewardId.stringId != CommonRewardParser::DEFAULT_ID);
    } else {
        Require(!error.empty() && token.empty());
    }
    return 0;
}
