#pragma once

#include <optional>
#include <string_view>

#include "engine/time/date_time.h"

namespace Orvyn::MetaGame::EventKit {

// The dates of the dated events' remote rows. The culture's lenient parser took texts that the
// configuration team never writes (month names, year-first slashes) and gave no sign for one it
// rejected, so a run with a mistyped date went on with the minimum date. Only two families are
// read, whole text, no white space around:
// - ISO 8601: "yyyy-MM-dd", "yyyy-MM-ddTHH:mm", "yyyy-MM-ddTHH:mm:ss" with an optional fraction
//   and zone ("Z" or an offset, converted to UTC), a space allowed in place of the 'T';
// - day first: "dd/MM/yyyy" or "dd-MM-yyyy" (two-digit day and month), optionally followed by a
//   space and "HH:mm" or "HH:mm:ss".
// Anything else, or a date that does not exist (31/02/2027, 24:00), gives nullopt: the caller
// switches that run off with one warning (RemoteDate::ReadOrWarn).
class RemoteDate {
public:
    RemoteDate() = delete;

    static std::optional<Engine::DateTime> Read(std::string_view text);

    // Read, and on failure one warning: "<feature>: the remote <field> \"<text>\" is no date
    // (ISO 8601, dd/MM/yyyy or dd-MM-yyyy with an optional HH:mm[:ss]); that run is switched off".
    static std::optional<Engine::DateTime> ReadOrWarn(std::string_view text, std::string_view feature,
                                                      std::string_view field);
};

}  // namespace Orvyn::MetaGame::EventKit
