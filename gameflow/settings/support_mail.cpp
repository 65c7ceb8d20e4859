/*
 * Builds the support mail link in two steps: the subject is joined as plain text, then address and
 * subject are encoded separately, so the "?" and "=" of the link itself stay literal.
 */
#include "gameflow/settings/support_mail.h"

namespace Orvyn::CoreGame {

std::string SupportMail::Subject(std::string_view appVersion, std::string_view userId) {
    return "Merge Zelkin v" + std::string(appVersion) + "(ID - " + std::string(userId) + ")";
}

std::string SupportMail::Link(std::string_view address, std::string_view appVersion, std::string_view userId) {
    return "mailto:" + PercentEncode(address) + "?subject=" + PercentEncode(Subject(appVersion, userId));
}

std::string SupportMail::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        // A plain char can be negative for bytes above 127, and the shift below would then index
        // outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~' || byte == '@';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            // High half first: a blank is 0x20 and becomes "%20", "(" is 0x28 and becomes "%28".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace Orvyn::CoreGame
