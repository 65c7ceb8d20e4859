#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "features/event_kit/ab_row_selector.h"
#include "features/event_kit/remote_row.h"
#include "foundation/remote_config/ab_test.h"
#include "foundation/values/event_activate_data.h"

namespace Orvyn::MetaGame::EventKit {

// The calls an event's configuration makes on its remote value, so that bad input costs the
// same everywhere:
// - a value that does not parse, or a list that holds no row for the player's variant, keeps
//   the data asset's authored values, with one warning ("<feature>: the remote value ...; the
//   data asset's authored values are kept");
// - a schedule whose startDay lies outside 0 to 6, whose startOffset is negative, whose
//   duration is 0 or below, or one of whose values is not a finite number (or did not read),
//   switches the event off, with one warning naming the value; so does an opening at 24 hours
//   or later and a window longer than a week (168 hours), which the weekly rule cannot place.
// Keys are read without regard to case; a field that does not read is listed in the row's
// unreadFields and keeps the authored value.
class EventRemoteValue {
public:
    EventRemoteValue() = delete;

    // One JSON object (merge mania, balloon rise, treasure hunt).
    template <class T>
    static std::optional<RemoteRow<T>> ReadObject(const std::string& text, std::string_view feature) {
        std::string failure;
        const std::optional<Engine::JsonDetail::Json> json = Engine::JsonDetail::TryParse(text, false, failure);
        if (!json || !json->is_object()) {
            KeepAuthored(feature, json ? "is no JSON object" : "does not parse (" + failure + ")");
            return std::nullopt;
        }
        return ReadRow<T>(*json);
    }

    // A JSON list of rows chosen by variant (ABRowSelector). `variantOf` gives a row's variant.
    template <class Row>
    static std::optional<RemoteRow<Row>> ChooseRow(const std::string& text, std::string_view feature,
                                                   Foundation::IABTestHandler* handler, const std::string& abTestId,
                                                   Foundation::ABTestConfigIDType idType, VariantFallback fallback,
                                                   const std::function<std::string(const Row&)>& variantOf) {
        std::string failure;
        const std::optional<std::vector<RemoteRow<Row>>> rows = ReadRows<Row>(text, failure);
        if (!rows) {
            KeepAuthored(feature, "does not parse (" + failure + ")");
            return std::nullopt;
        }
        std::vector<std::string> variants;
        for (const RemoteRow<Row>& row : *rows) variants.push_back(variantOf(row.value));
        const std::optional<std::size_t> chosen = ABRowSelector::Choose(handler, abTestId, idType, variants, fallback);
        if (!chosen) {
            KeepAuthored(feature, "holds no row for the player's variant");
            return std::nullopt;
        }
        return (*rows)[*chosen];
    }

    // The rows of a JSON list, each read field by field; an entry that is no object is left
    // out. None, with the reason, when the text is no JSON list.
    template <class Row>
    static std::optional<std::vector<RemoteRow<Row>>> ReadRows(const std::string& text, std::string& failure) {
        const std::optional<Engine::JsonDetail::Json> json = Engine::JsonDetail::TryParse(text, false, failure);
        if (!json) return std::nullopt;
        if (!json->is_array()) {
            failure = "the value is no list of rows";
            return std::nullopt;
        }
        std::vector<RemoteRow<Row>> rows;
        for (const Engine::JsonDetail::Json& entry : *json)
            if (entry.is_object()) rows.push_back(ReadRow<Row>(entry));
        return rows;
    }

    // The one call of an event whose remote value is its schedule as one object (merge mania,
    // balloon rise): a value that does not parse leaves `schedule` as authored (false, one
    // warning); otherwise the value replaces it and is checked (CheckSchedule), so a bad or
    // unreadable value switches the event off. True when the remote value was applied.
    static bool ApplySchedule(const std::string& text, std::string_view feature,
                              Foundation::EventActivateData& schedule);

    // True when the schedule may run. Otherwise its isEnable is cleared and one warning names
    // the first bad value. `unreadFields`: the schedule's fields that did not read.
    static bool CheckSchedule(Foundation::EventActivateData& schedule, std::string_view feature,
                              const std::vector<std::string>& unreadFields = {});

    static constexpr float kHoursOfAWeek = 168.0f;

    // The one warning of a remote value that is not used.
    static void KeepAuthored(std::string_view feature, std::string_view why);

private:
    template <class T>
    static RemoteRow<T> ReadRow(const Engine::JsonDetail::Json& object) {
        RemoteRow<T> row;
        for (const Engine::FieldReadFailure& failed : Engine::ReadFieldByField(object, row.value))
            row.unreadFields.push_back(failed.field);
        return row;
    }
};

}  // namespace Orvyn::MetaGame::EventKit
