/*
 * Splits http and https addresses by hand and answers questions about them. Parse works from left
 * to right and returns nullopt at the first part that breaks a rule. IsTrustedClockEndpoint builds
 * on Parse and IsLoopbackHost, while RedactUrl works on the raw text, so it can also shorten an
 * address that Parse refuses.
 */
#include "platform/http/url.h"

#include <charconv>

#include "platform/http/http_types.h"

namespace Platform {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool ParseUnsigned(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end must be reached too, since from_chars stops quietly at the first foreign character:
    // "80a" would otherwise pass as 80.
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    Url url;
    url.scheme = Lower(text.substr(0, schemeEnd));
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(schemeEnd + 3);
    const size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    // Looks at the authority alone, so an '@' in a path or query is allowed.
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view portText;
    // The brackets mark which colons belong to the host: "[::1]:8080" gives host "::1" and port
    // text "8080".
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
            if (portText.empty()) return std::nullopt;
        }
    } else {
        const size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }
    if (url.host.empty()) return std::nullopt;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // refused as control characters.
    for (char c : url.host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '\\') return std::nullopt;
    url.host = Lower(url.host);
    url.port = url.IsHttps() ? 443 : 80;
    if (!portText.empty() && (!ParseUnsigned(portText, url.port) || url.port < 1 || url.port > 65535)) return std::nullopt;

    // The fragment never leaves the client.
    tail = tail.substr(0, tail.find('#'));
    url.target = std::string(tail);
    if (url.target.empty() || url.target.front() == '?') url.target.insert(0, "/");
    for (char c : url.target)
        if (static_cast<unsigned char>(c) <= ' ') return std::nullopt;
    return url;
}

std::string Url::Origin() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    // Parse took the brackets off, and without them the port would run into the IPv6 address.
    return scheme + "://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

bool IsLoopbackHost(std::string_view host) {
    if (EqualsIgnoringCase(host, "localhost") || host == "::1") return true;
    // 127.x.y.z, four decimal parts.
    int parts = 0;
    size_t start = 0;
    // The equal sign gives a trailing dot one more, empty part, which fails to parse; "127.0.0.1."
    // would pass with a plain less-than.
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        std::string_view part = host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = 0;
        if (part.size() > 3 || !ParseUnsigned(part, value) || value > 255) return false;
        if (parts == 0 && value != 127) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Short forms such as "127.1" end with two parts and do not count.
    return parts == 4;
}

std::string RedactUrl(std::string_view text) {
    std::string_view kept = text.substr(0, text.find_first_of("?#"));
    const size_t schemeEnd = kept.find("://");
    const size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    const size_t authorityEnd = kept.find('/', authorityStart);
    const size_t at = kept.substr(0, authorityEnd).rfind('@');
    if (at != std::string_view::npos && at >= authorityStart)
        return std::string(kept.substr(0, authorityStart)) + std::string(kept.substr(at + 1));
    return std::string(kept);
}

bool IsTrustedClockEndpoint(std::string_view url) {
    auto parsed = Url::Parse(url);
    return parsed && (parsed->IsHttps() || IsLoopbackHost(parsed->host));
}

}  // namespace Platform
