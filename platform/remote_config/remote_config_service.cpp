/*
 * Turns the remote configuration enums into text, and dependency statuses back from text. The
 * dependency names sit in one table searched in both directions, so writing and parsing agree; the
 * other enums are only written and use plain switches.
 */
#include "platform/remote_config/remote_config_service.h"

#include <array>

namespace Platform {

namespace {
// The size must match the rows: a spare element would be zero-filled and leave a null name for
// ParseDependencyStatus to compare with.
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kDependencyNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : kDependencyNames)
        if (value == status) return name;
    return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
    // The match is exact, including case: "Available" parses, "available" gives nullopt.
    for (const auto& [value, text] : kDependencyNames)
        if (name == text) return value;
    return std::nullopt;
}

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::NoFetchYet: return "NoFetchYet";
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    // Reached only by a value outside the enum, as the switch covers each enumerator.
    return "NoFetchYet";
}

const char* FetchTaskResultName(FetchTaskResult result) {
    switch (result) {
        case FetchTaskResult::Completed: return "Completed";
        case FetchTaskResult::Faulted: return "Faulted";
        case FetchTaskResult::Canceled: return "Canceled";
    }
    return "Faulted";
}

}  // namespace Platform
