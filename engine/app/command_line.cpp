/*
 * Turns the program's arguments into a settings object and checks that the data folder can be
 * used. Parse walks the arguments from left to right and stops at the first bad one with a message
 * in error and an empty result. CheckDataFolder works the other way round: it returns nothing when
 * all is well and a message when not. It also touches the disk, as it makes the folder if needed
 * and creates a short-lived file in it.
 */
#include "engine/app/command_line.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/io/files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
// The whole text must be the number: "12x" stops before its end, and an empty text, a leading plus
// or a value too large for T gives an error.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: merge-zelkin [--data-dir DIR] [--headless] [--frames N | --seconds S] [--until-started]\n"
           "                    [--screenshot FILE] [--drawn FILE] [--input FILE] [--config FILE]\n"
           "                    [--scene NAME] [--clock YYYY-MM-DDTHH:MM:SSZ] [--frame-times FILE]\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on, so the loop does not take the value for an option of its own; a still refers
        // to the option, which the messages name. The next argument is taken as it is, even one
        // that starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Reading goes on, so a bad argument after --help still makes the whole call fail.
            line.help = true;
        } else if (a == "--headless") {
            line.headless = true;
        } else if (a == "--until-started") {
            line.untilStarted = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            line.dataDir = v;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            int64_t n = 0;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, got '" + v + "'";
                return std::nullopt;
            }
            line.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            double s = 0;
            // from_chars also reads "inf" and "nan", and nan would pass the s < 0 test because
            // comparisons with it are false.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
                error = "--seconds needs a number of seconds, got '" + v + "'";
                return std::nullopt;
            }
            // Past this the frame count of a headless run no longer fits its integer.
            if (s > kMaxSeconds) {
                error = "--seconds may be at most 1e15, got '" + v + "'";
                return std::nullopt;
            }
            line.seconds = s;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            line.screenshot = v;
        } else if (a == "--drawn") {
            if (!value(v)) return std::nullopt;
            line.drawn = v;
        } else if (a == "--input") {
            if (!value(v)) return std::nullopt;
            line.input = v;
        } else if (a == "--config") {
            if (!value(v)) return std::nullopt;
            line.config = v;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--scene needs a scene name";
                return std::nullopt;
            }
            line.scene = v;
        } else if (a == "--frame-times") {
            if (!value(v)) return std::nullopt;
            line.frameTimes = v;
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            line.clock = DateTime::ParseIso(v);
            // A time that parses but is not marked as UTC is refused too. The clock is already
            // stored by then, but the half-filled line is dropped with the return.
            if (!line.clock || line.clock->Kind() != DateTimeKind::Utc) {
                error = "--clock needs a UTC time such as 2026-06-01T09:30:00Z, got '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (line.frames && line.seconds) {
        error = "--frames and --seconds cannot be used together";
        return std::nullopt;
    }
    return line;
}

std::optional<std::string> CommandLine::CheckDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A failure here does not decide anything yet; the look-up below does, and this error is kept
    // to explain it.
    Files::CreateDirectories(folder, ec);
    // The non-throwing look-up: a name too long or a parent the user may not enter would
    // otherwise end the start with an uncaught exception instead of this message.
    std::error_code lookUp;
    if (!fs::is_directory(folder, lookUp)) {
        if (!ec) ec = lookUp;
        return "the data folder '" + folder.string() + "' is not a folder and cannot be made one" +
               (ec ? " (" + ec.message() + ")" : std::string());
    }
    // Only a write shows that saving will work (a read-only mount, a folder of another user).
    // The probe is a new file of a name nothing else holds (O_EXCL), so a file of the
    // player's in a folder named on the command line is never written over or removed.
    std::string probe = (folder / ".write-check-XXXXXX").string();
    // mkstemp writes the real name over the X characters, which is why probe is not const and can
    // be used for the removal.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return "the data folder '" + folder.string() + "' cannot be written to";
    close(fd);
    // The result is ignored: the folder has already taken a new file, and one left behind does not
    // stop the start.
    fs::remove(probe, ec);
    return std::nullopt;
}

}  // namespace Engine
