#pragma once

#include <string>
#include <string_view>

namespace Orvyn::CoreGame {

// The mail the help button opens: to the support mailbox, with the version and the
// player's id in its subject so that support can find the player.
struct SupportMail {
    // "Merge Zelkin v" + version + "(ID - " + user id + ")".
    static std::string Subject(std::string_view appVersion, std::string_view userId);
    // "mailto:" + address + "?subject=" + the subject, percent-encoded: the system refuses
    // links with blanks, and a user id must not be able to add fields to the mail.
    static std::string Link(std::string_view address, std::string_view appVersion, std::string_view userId);
    // Every byte but letters, digits and "-._~@" as %XX ("@" stays, so an address reads
    // as one).
    static std::string PercentEncode(std::string_view text);
};

}  // namespace Orvyn::CoreGame
