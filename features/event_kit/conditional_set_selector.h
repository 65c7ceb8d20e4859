#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/conditions/base_data_conditions.h"

namespace Orvyn::MetaGame::EventKit {

// The data set of an event chosen by condition, remembered by its id in the saved record (the
// goal lists of merge mania and dog rescue, balloon rise's milestone sets): a new window takes
// the first candidate whose condition passes, a started record keeps the set its id names, and
// the event's default set stands in when none applies. A Set has `dataId` (text) and
// `baseDataConditions` (a shared BaseDataConditions, none passing never); candidates may be
// held as the sets themselves, pointers or references of the asset store.
template <class Set>
class ConditionalSetSelector {
public:
    ConditionalSetSelector() = delete;

    // The first candidate whose condition passes, else the default.
    template <class Candidates>
    static const Set* ByCondition(const Candidates& candidates, const Set* defaultSet) {
        for (const auto& candidate : candidates) {
            const Set* set = SetOf(candidate);
            if (set && set->baseDataConditions && set->baseDataConditions->IsConditionPassed()) return set;
        }
        return defaultSet;
    }

    // The first candidate whose dataId equals the id (exactly; no id equals no set), else the
    // default: a saved id that no longer names a set gives the default.
    template <class Candidates>
    static const Set* ById(const Candidates& candidates, const std::optional<std::string>& id,
                           const Set* defaultSet) {
        if (!id) return defaultSet;
        for (const auto& candidate : candidates) {
            const Set* set = SetOf(candidate);
            if (set && set->dataId == *id) return set;
        }
        return defaultSet;
    }

    // keepSaved (the record is started or joined): the set of the saved id. Otherwise the set
    // by condition, whose dataId becomes the saved id.
    template <class Candidates>
    static const Set* Resolve(const Candidates& candidates, const Set* defaultSet, bool keepSaved,
                              std::optional<std::string>& savedId) {
        if (keepSaved) return ById(candidates, savedId, defaultSet);
        const Set* set = ByCondition(candidates, defaultSet);
        if (set) savedId = set->dataId;
        return set;
    }

private:
    static const Set* SetOf(const Set& set) { return &set; }
    static const Set* SetOf(const Set* set) { return set; }
    static const Set* SetOf(const std::shared_ptr<Set>& set) { return set.get(); }
    static const Set* SetOf(const std::shared_ptr<const Set>& set) { return set.get(); }
    // The asset store's references (Engine::Ref) and anything else with get().
    template <class Holder>
        requires requires(const Holder& h) { h.get(); }
    static const Set* SetOf(const Holder& holder) {
        return holder.get();
    }
};

}  // namespace Orvyn::MetaGame::EventKit
