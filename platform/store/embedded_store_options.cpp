/*
 * Reads the embedded store's behaviour switches from a JSON object and converts purchase outcomes
 * to and from their names. FromJson begins with default options and gives each key to Field with a
 * small lambda that checks and stores the value; when the lambda refuses, Field warns and the
 * default remains. Product entries take the same route one level down. OutcomeFor later combines
 * the two levels, preferring the product's outcome to the store-wide one.
 */
#include "platform/store/embedded_store_options.h"

#include <array>
#include <utility>

#include "engine/core/log.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// Both conversions search this table. The count must match the entries: a larger one would compile
// but leave a null name for ParsePurchaseOutcome to compare with.
constexpr std::array<std::pair<PurchaseOutcome, const char*>, 7> kOutcomeNames{{
    {PurchaseOutcome::Success, "success"},
    {PurchaseOutcome::Cancel, "cancel"},
    {PurchaseOutcome::Declined, "declined"},
    {PurchaseOutcome::Unavailable, "unavailable"},
    {PurchaseOutcome::NeverAnswer, "neverAnswer"},
    {PurchaseOutcome::PendingOnly, "pendingOnly"},
    {PurchaseOutcome::ConfirmationFails, "confirmationFails"},
}};

// Shown in warnings only and kept in step with kOutcomeNames by hand.
constexpr const char* kOutcomeChoice =
    "one of success, cancel, declined, unavailable, neverAnswer, pendingOnly, confirmationFails";

void Warn(const std::string& path, const char* expected) {
    Engine::Log::Warning("Platform settings: store." + path + " must be " + expected + "; the default stays");
}

// Reads section[key] into the target when `read` accepts it; otherwise warns and leaves it.
template <class Read>
void Field(const Json& section, const char* key, const std::string& prefix, const char* expected, Read read) {
    // A missing key is normal and silent. A key holding null is present, so it reaches the check
    // and brings a warning.
    auto it = section.find(key);
    if (it == section.end()) return;
    if (!read(*it)) Warn(prefix + key, expected);
}

// Both ends are accepted, 0 and 3600, and out is untouched on refusal.
bool Seconds(const Json& j, double& out) {
    if (!j.is_number() || j.get<double>() < 0 || j.get<double>() > 3600) return false;
    out = j.get<double>();
    return true;
}

// The match is exact, including case: "Cancel" is refused where "cancel" is taken.
bool Outcome(const Json& j, PurchaseOutcome& out) {
    if (!j.is_string()) return false;
    std::optional<PurchaseOutcome> parsed = ParsePurchaseOutcome(j.get<std::string>());
    if (parsed) out = *parsed;
    return parsed.has_value();
}

}  // namespace

const char* PurchaseOutcomeName(PurchaseOutcome outcome) {
    for (const auto& [value, name] : kOutcomeNames)
        if (value == outcome) return name;
    // Reached only for an enum value that the table does not list.
    return "success";
}

std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view text) {
    for (const auto& [value, name] : kOutcomeNames)
        if (text == name) return value;
    return std::nullopt;
}

// An entry without its own outcome falls back to the store-wide one: with "cancel" set for the
// store, a product that sets just latencySeconds is cancelled too.
PurchaseOutcome EmbeddedStoreOptions::OutcomeFor(std::string_view productId) const {
    auto it = products.find(productId);
    return it != products.end() && it->second.outcome ? *it->second.outcome : outcome;
}

EmbeddedStoreOptions EmbeddedStoreOptions::FromJson(const Json& section) {
    EmbeddedStoreOptions o;
    // Defaults without a warning, whatever the other type is.
    if (!section.is_object()) return o;
    Field(section, "catalogueFile", "", "a file path", [&](const Json& j) {
        if (!j.is_string() || j.get<std::string>().empty()) return false;
        o.catalogueFile = j.get<std::string>();
        return true;
    });
    Field(section, "latencyFrames", "", "a whole number from 1 to 3600", [&](const Json& j) {
        // Checked in 64 bits before the narrower get<int>, so a huge number cannot wrap into the
        // range.
        if (!j.is_number_integer() || j.get<int64_t>() < 1 || j.get<int64_t>() > 3600) return false;
        o.latency.frames = j.get<int>();
        return true;
    });
    Field(section, "latencySeconds", "", "a number of seconds from 0 to 3600",
          [&](const Json& j) { return Seconds(j, o.latency.seconds); });
    Field(section, "connectFails", "", "true or false", [&](const Json& j) {
        if (!j.is_boolean()) return false;
        o.connectFails = j.get<bool>();
        return true;
    });
    Field(section, "connectFailureMessage", "", "a text", [&](const Json& j) {
        if (!j.is_string()) return false;
        o.connectFailureMessage = j.get<std::string>();
        return true;
    });
    Field(section, "gamingServicesFail", "", "true or false", [&](const Json& j) {
        if (!j.is_boolean()) return false;
        o.gamingServicesFail = j.get<bool>();
        return true;
    });
    Field(section, "confirmationSheet", "", "true or false", [&](const Json& j) {
        if (!j.is_boolean()) return false;
        o.confirmationSheet = j.get<bool>();
        return true;
    });
    Field(section, "outcome", "", kOutcomeChoice, [&](const Json& j) { return Outcome(j, o.outcome); });
    Field(section, "products", "", "an object of product ids", [&](const Json& products) {
        if (!products.is_object()) return false;
        for (const auto& [id, entry] : products.items()) {
            // Builds the full path for warnings: a bad outcome for product "gold" is reported as
            // store.products.gold.outcome.
            const std::string prefix = "products." + id + ".";
            // A bad entry is skipped by itself; the products after it are still read.
            if (id.empty() || !entry.is_object()) {
                Warn("products." + id, "an object");
                continue;
            }
            StoreProductBehaviour behaviour;
            Field(entry, "outcome", prefix, kOutcomeChoice, [&](const Json& j) {
                // Outcome fills a plain enum, while the field is optional and must stay empty
                // unless a valid name was given.
                PurchaseOutcome outcome{};
                if (!Outcome(j, outcome)) return false;
                behaviour.outcome = outcome;
                return true;
            });
            Field(entry, "failFetches", prefix, "a whole number from 0 to 1000", [&](const Json& j) {
                if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() > 1000) return false;
                behaviour.failFetches = j.get<int>();
                return true;
            });
            Field(entry, "latencySeconds", prefix, "a number of seconds from 0 to 3600", [&](const Json& j) {
                double seconds = 0;
                if (!Seconds(j, seconds)) return false;
                behaviour.latencySeconds = seconds;
                return true;
            });
            // Stored even when none of its fields was usable; such an entry leaves the store-wide
            // outcome in force.
            o.products[id] = behaviour;
        }
        // True even if entries were refused, since each has had its own warning; false would add
        // one claiming that "products" itself is not an object.
        return true;
    });
    return o;
}

}  // namespace Platform
