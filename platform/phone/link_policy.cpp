/*
 * Judges links before they reach the system and shortens them for the log. IsAllowed builds on
 * Scheme, then applies the rules of that scheme; a scheme it does not name is refused.
 */
#include "platform/phone/link_policy.h"

#include <algorithm>

namespace Platform {

namespace {

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::string> LinkPolicy::Scheme(std::string_view url) {
    size_t colon = url.find(':');
    // An empty text has no colon, so url[0] is not read for it.
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiAlpha(url[0])) return std::nullopt;
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        scheme += Lower(c);
    }
    return scheme;
}

bool LinkPolicy::IsAllowed(std::string_view url) {
    bool clean = std::all_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // The unsigned comparison lets bytes from 0x80 up pass; as negative chars they would fail.
        return u > 0x20 && u != 0x7F;
    });
    if (!clean) return false;
    std::optional<std::string> scheme = Scheme(url);
    if (!scheme) return false;
    std::string_view rest = url.substr(scheme->size() + 1);
    if (*scheme == "http" || *scheme == "https") {
        if (rest.substr(0, 2) != "//") return false;
        // With "//user@host/x" the slash is at 11, so 9 characters are taken and the host is
        // "host". Without a delimiter the huge count runs to the end.
        std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        size_t at = authority.rfind('@');
        std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
        return !host.empty() && host[0] != ':';
    }
    if (*scheme == "market" || *scheme == "mailto") return !rest.empty();
    return false;
}

// Must cope with any text, since OpenUrl calls it before the link is checked.
std::string LinkPolicy::ForLog(std::string_view url) {
    std::string_view kept = url.substr(0, url.find_first_of("?#"));
    std::string text(kept);
    if (size_t slashes = text.find("://"); slashes != std::string::npos) {
        size_t start = slashes + 3;
        size_t end = text.find('/', start);
        // The search stops at the first slash of the path, so an @ further on is left alone. For
        // http with user@host/a, start is 7 and the @ is at 11, so 5 characters are erased.
        size_t at = text.rfind('@', end == std::string::npos ? text.size() : end);
        if (at != std::string::npos && at >= start) text.erase(start, at + 1 - start);
    }
    // Control characters would let a link forge log lines.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

}  // namespace Platform
