#pragma once

#include <string_view>

namespace Orvyn::CoreGame {

// The links a mail may open. Mail content comes from remote configuration and from objects
// on the player's account, so only secure web pages and the store's own links are handed to
// the phone; plain http, mail links and every other scheme are refused.
struct MailLinks {
    MailLinks() = delete;

    static bool CanOpen(std::string_view url);
    // Opens an allowed link through the phone's services; false, with a log line, for a
    // refused link or when the phone does not open it. An empty link opens nothing silently.
    static bool Open(std::string_view url);
};

}  // namespace Orvyn::CoreGame
