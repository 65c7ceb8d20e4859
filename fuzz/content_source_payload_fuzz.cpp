// Content-source payloads as the SDK's runtime data and the shipped variants hand them over:
// any bytes through the payload reader and every value reader, with the invariants the
// grants and removals rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "content/formats/content_source_payload.h"

namespace {

using Orvyn::CoreGame::ContentSourcePayload;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsTrimmedAndFilled(const std::string& text) { return !text.empty() && ContentSourcePayload::Trim(text) == text; }

template <class Entries>
void RequireDistinctSources(const Entries& entries) {
    std::set<std::string> seen;
    for (const auto& [source, value] : entries) {
        (void)value;
        Require(IsTrimmedAndFilled(source));
        Require(seen.insert(source).second);
    }
}

void ReadValues(std::string_view raw) {
    const auto levels = ContentSourcePayload::ParseRemoveOnLevel(raw);
    RequireDistinctSources(levels);

    const auto rules = ContentSourcePayload::ParseGrantRules(raw);
    RequireDistinctSources(rules);
    for (const auto& [source, rule] : rules) {
        (void)source;
        Require(IsTrimmedAndFilled(rule));
        const auto milestones = ContentSourcePayload::ParseMilestones(rule);
        Require(!milestones.empty());
        for (std::int32_t completed : {0, 1, 15, 300, INT32_MAX}) {
            const std::int32_t tier = ContentSourcePayload::ExpectedTier(milestones, completed);
            Require(ContentSourcePayload::GetTierUnitCount(tier) >= 0);
        }
    }

    const auto removals = ContentSourcePayload::ParseRemoveItems(raw);
    RequireDistinctSources(removals);
    for (const auto& [source, ids] : removals) {
        (void)source;
        for (const auto& id : ids) Require(IsTrimmedAndFilled(id));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto payload = ContentSourcePayload::TryParse(text);
    if (payload) {
        // A payload counts only with a value under one of its three keys.
        Require(payload->removeOnLevel || payload->SourceItemsGrantByLevel || payload->RemoveItems);
        for (const auto* value : {&payload->removeOnLevel, &payload->SourceItemsGrantByLevel, &payload->RemoveItems}) {
            if (!*value) continue;
            Require(IsTrimmedAndFilled(**value));
            ReadValues(**value);
        }
    }
    // The value readers see raw values too (the saved state hands them over unchecked).
    ReadValues(text);
    return 0;
}
