#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Which links the game may hand to the system. Links come from remote configuration and
// mails, so anything but a web page, the store or a mail is refused.
struct LinkPolicy {
    // The scheme in lower case ("https"), or nullopt when the text has no valid scheme.
    static std::optional<std::string> Scheme(std::string_view url);
    // http and https with a host, or "market:" and "mailto:" with something after the
    // colon; never a link with spaces or control characters.
    static bool IsAllowed(std::string_view url);
    // The link as it may be logged: without its query, fragment and user name, which can
    // carry a player's id (a support mail's subject does).
    static std::string ForLog(std::string_view url);
};

}  // namespace Platform
