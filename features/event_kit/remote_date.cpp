/*
 * Turns the text of a remote date into a DateTime by its shape. The character at index 4 picks one
 * of two readers, and a text the chosen one rejects is not tried with the other. Each reader
 * checks separators itself and leaves the final verdict on the date to DateTime, so a bad shape
 * and an impossible date both come out as nullopt.
 */
#include "features/event_kit/remote_date.h"

#include <string>

#include "engine/core/log.h"

namespace Orvyn::MetaGame::EventKit {

namespace {

// Succeeds only when exactly count digits stand from at on, so a sign or a space fails; out keeps
// its old value on failure.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

// "HH:mm" or "HH:mm:ss" as the whole text.
bool ReadTime(std::string_view text, int& hour, int& minute, int& second) {
    second = 0;
    if (text.size() != 5 && text.size() != 8) return false;
    if (!Digits(text, 0, 2, hour) || text[2] != ':' || !Digits(text, 3, 2, minute)) return false;
    if (text.size() == 8 && (text[5] != ':' || !Digits(text, 6, 2, second))) return false;
    return true;
}

std::optional<Engine::DateTime> ReadIso(std::string_view text) {
    if (text.size() < 10 || text[4] != '-') return std::nullopt;
    if (text.size() == 10) return Engine::DateTime::ParseIso(text);
    if (text[10] != 'T' && text[10] != ' ') return std::nullopt;
    std::string normal(text);
    normal[10] = 'T';
    // "yyyy-MM-ddTHH:mm" (seconds left out) is ISO too; the engine's reader wants the seconds.
    const bool minutesOnly =
        normal.size() >= 16 && normal[13] == ':' && (normal.size() == 16 || normal[16] != ':');
    // The seconds go in front of any zone: "2027-03-05T14:30Z" has its 'Z' at index 16 and becomes
    // "2027-03-05T14:30:00Z".
    if (minutesOnly) normal.insert(16, ":00");
    return Engine::DateTime::ParseIso(normal);
}

std::optional<Engine::DateTime> ReadDayFirst(std::string_view text) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (text.size() < 10) return std::nullopt;
    const char separator = text[2];
    if (separator != '/' && separator != '-') return std::nullopt;
    // The second separator has to match the first, so "05/03-2027" is rejected.
    if (!Digits(text, 0, 2, day) || !Digits(text, 3, 2, month) || text[5] != separator || !Digits(text, 6, 4, year))
        return std::nullopt;
    if (text.size() > 10) {
        // A lone trailing space leaves an empty time, which ReadTime rejects by its length.
        if (text[10] != ' ' || !ReadTime(text.substr(11), hour, minute, second)) return std::nullopt;
    }
    return Engine::DateTime::TryCreate(year, month, day, hour, minute, second);
}

}  // namespace

std::optional<Engine::DateTime> RemoteDate::Read(std::string_view text) {
    // "05-03-2027" has the digit '3' at index 4, so a day-first date with dashes is not taken for
    // ISO.
    if (text.size() >= 5 && text[4] == '-') return ReadIso(text);
    return ReadDayFirst(text);
}

std::optional<Engine::DateTime> RemoteDate::ReadOrWarn(std::string_view text, std::string_view feature,
                                                       std::string_view field) {
    std::optional<Engine::DateTime> value = Read(text);
    if (!value)
        Engine::Log::Warning(std::string(feature) + ": the remote " + std::string(field) + " \"" + std::string(text) +
                             "\" is no date (ISO 8601, dd/MM/yyyy or dd-MM-yyyy with an optional HH:mm[:ss]); "
                             "that run is switched off");
    return value;
}

}  // namespace Orvyn::MetaGame::EventKit
