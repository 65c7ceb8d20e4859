/*
 * Finds and parses the heads of HTTP/1.x messages already in memory, touching no socket and
 * sharing no state between calls. A server's buffer grows until HeadEnd gives an offset; the bytes
 * before that offset go to ParseRequestHead, and ContentLength then tells how much body follows.
 * ParseRequestHead and ParseStatusHead each take the first line themselves and leave the rest to
 * ParseFields. When a parser fails it puts the reason in `why`, which BoundedServer logs while the
 * client sees just the status. The output may be partly filled by then, so a caller should drop
 * it.
 */
#include "platform/http/http_message.h"

#include <algorithm>
#include <charconv>

namespace Platform::HttpWire {

namespace {

// Splits off the next line, CRLF or bare LF ended; false when no line end is left.
bool NextLine(std::string_view& rest, std::string_view& line) {
    // Text after the last newline still comes back as a final line, and the call after that
    // returns false. Such a line keeps a trailing CR, since that is stripped only before a
    // newline.
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        if (rest.empty()) return false;
        line = rest;
        rest = {};
        return true;
    }
    line = rest.substr(0, end);
    // One CR at most goes: "a\r\r\n" yields "a\r", and ParseFields then refuses the CR left in a
    // value as a control character.
    if (line.ends_with('\r')) line.remove_suffix(1);
    rest.remove_prefix(end + 1);
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "HTTP/1.0" or "HTTP/1.1"; the minor version, or -1.
int MinorVersion(std::string_view version) {
    if (version == "HTTP/1.1") return 1;
    if (version == "HTTP/1.0") return 0;
    return -1;
}

// Reads fields up to the blank line or the end of the text, so a head without its blank line
// passes too. Fields before a bad line are already in `headers` when this returns false.
bool ParseFields(std::string_view rest, HttpHeaders& headers, std::string& why) {
    std::string_view line;
    size_t count = 0;
    while (NextLine(rest, line)) {
        // The blank line must be the last thing in the head. The comma expression sets the reason
        // and yields false in one go.
        if (line.empty()) return rest.empty() || (why = "bytes after the end of the head", false);
        if (line.front() == ' ' || line.front() == '\t') {
            why = "a folded header line";
            return false;
        }
        const size_t colon = line.find(':');
        // The name must be a token right up to the colon, so "Host : x" is refused for the blank
        // before the colon, and ": x" for its empty name.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
            why = "a header line that is no field";
            return false;
        }
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        for (char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes from 0x80 up pass; the cast keeps them from comparing as negative where char
            // is signed.
            if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
                why = "a control character in a header value";
                return false;
            }
        }
        // Counted before the field is added, so exactly kMaxHeaderFields fields are accepted and
        // the next one fails.
        if (++count > kMaxHeaderFields) {
            why = "more than " + std::to_string(kMaxHeaderFields) + " header fields";
            return false;
        }
        headers.Add(std::string(line.substr(0, colon)), std::string(value));
    }
    return true;
}

}  // namespace

// Returns the offset just past the first blank line, or npos while that has not fully arrived. For
// "GET / HTTP/1.1\r\n\r\n" the first newline is at 15, CR and LF follow at 16 and 17, and the
// result is 18. It takes the same line ends as NextLine; were the two to differ, the head cut here
// would not be the one parsed.
size_t HeadEnd(std::string_view bytes) {
    for (size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        if (at + 1 < bytes.size() && bytes[at + 1] == '\n') return at + 2;
        if (at + 2 < bytes.size() && bytes[at + 1] == '\r' && bytes[at + 2] == '\n') return at + 3;
    }
    return std::string_view::npos;
}

bool IsToken(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool IsFieldValue(std::string_view text) {
    // The explicit length 3 keeps the NUL in the set; without it the view would stop before it. A
    // CR or LF let through here would end the line early in a reply and begin a field of its own.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool ParseRequestHead(std::string_view head, RequestHead& out, int& failStatus, std::string& why) {
    failStatus = 400;
    std::string_view line;
    if (!NextLine(head, line) || line.empty()) {
        why = "no request line";
        return false;
    }
    // method SP target SP version, single spaces: anything else is read differently by
    // different servers.
    const size_t first = line.find(' ');
    // With "GET /a?b=1 HTTP/1.1" the blanks are at 3 and 10, so the target is the 6 bytes from 4.
    // A doubled blank makes a third one and is refused.
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) {
        why = "a request line that is not method, target and version";
        return false;
    }
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!IsToken(method)) {
        why = "a method that is no token";
        return false;
    }
    if (!version.starts_with("HTTP/")) {
        why = "no HTTP version";
        return false;
    }
    out.minorVersion = MinorVersion(version);
    if (out.minorVersion < 0) {
        failStatus = 505;
        why = "an HTTP version other than 1.0 and 1.1";
        return false;
    }
    if (!target.starts_with('/')) {
        why = "a target that is no path";
        return false;
    }
    for (char c : target) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) {
            why = "a target with a blank, control or non-ASCII byte";
            return false;
        }
    }
    // The split comes before decoding, so an escaped "%3F" stays part of the path instead of
    // starting a query. The query is stored undecoded. The byte check above saw the raw target:
    // the decoded path can hold bytes it refuses, such as a blank from "%20".
    const size_t queryAt = target.find('?');
    auto path = PercentDecode(target.substr(0, queryAt));
    if (!path) {
        why = "a target with a broken %-escape";
        return false;
    }
    out.method = std::string(method);
    out.target = std::string(target);
    out.path = std::move(*path);
    out.query = queryAt == std::string_view::npos ? std::string() : std::string(target.substr(queryAt + 1));
    if (!ParseFields(head, out.headers, why)) {
        // The status hangs on the wording ParseFields uses for too many fields; changing that text
        // turns the 431 into a 400. The Host message below also begins with "more than", but is
        // set after this test and keeps 400.
        if (why.starts_with("more than")) failStatus = 431;
        return false;
    }
    // Which of two Host fields counts differs from reader to reader: a check that sees the
    // first could let through a request that another part answers for the second.
    const auto& fields = out.headers.Fields();
    if (std::count_if(fields.begin(), fields.end(), [](const auto& f) { return EqualsIgnoringCase(f.first, "Host"); }) >
        1) {
        why = "more than one Host field";
        return false;
    }
    return true;
}

bool ParseStatusHead(std::string_view head, StatusHead& out, std::string& why) {
    std::string_view line;
    // "HTTP/1.1 200" and then an optional reason, which may hold anything printable.
    if (!NextLine(head, line) || line.size() < 12 || line[8] != ' ' || (line.size() > 12 && line[12] != ' ')) {
        why = "no status line";
        return false;
    }
    out.minorVersion = MinorVersion(line.substr(0, 8));
    const std::string_view code = line.substr(9, 3);
    int status = 0;
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), status);
    // from_chars stops at the first non-digit, so "2x0" parses as 2 and fails because `end` falls
    // short. It also takes a minus sign, which the lower bound of 100 rules out.
    if (out.minorVersion < 0 || ec != std::errc() || end != code.data() + code.size() || status < 100 || status > 599) {
        why = "a status line that is not HTTP/1.x with a status code";
        return false;
    }
    out.status = status;
    return ParseFields(head, out.headers, why);
}

// An empty result has two meanings: no such field if `why` is still empty, a bad one if it is set.
// `why` must therefore be empty on entry, or a request without a body looks broken to the caller.
std::optional<size_t> ContentLength(const HttpHeaders& headers, std::string& why) {
    std::optional<size_t> length;
    for (const auto& [name, value] : headers.Fields()) {
        if (!EqualsIgnoringCase(name, "Content-Length")) continue;
        size_t parsed = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // The whole value must be digits. "-1" and "+5" do not parse for an unsigned type, and "5,
        // 5" stops at the comma.
        if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
            why = ec == std::errc::result_out_of_range ? "a Content-Length too large to count"
                                                       : "a Content-Length that is not a number";
            return std::nullopt;
        }
        // Repeats that agree as numbers are accepted, "5" and "05" included. Differing ones leave
        // the end of the body open, and a wrong guess would read body bytes as the next request.
        if (length && *length != parsed) {
            why = "two different Content-Length values";
            return std::nullopt;
        }
        length = parsed;
    }
    return length;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: in "%4" i + 2 is 2, equal to the size, so it fails, while
        // "%41" has size 3 and gives "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex(text[i + 1]);
        const int low = hex(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // Decoded once, with no second look at the result: "%2541" becomes "%41", not "A".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

const char* ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 421: return "Misdirected Request";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 505: return "HTTP Version Not Supported";
        // Keeps the status line well formed for a code a handler picks that is not in the list.
        default: return "Unknown";
    }
}

// Looks through each field of that name as a comma-separated list, ignoring case. For "keep-alive,
// Close" the first piece ends at 10, 11 bytes are dropped, and " Close" is trimmed and matches
// "close". Whole pieces are compared, so "closed" does not match.
bool HasOption(const HttpHeaders& headers, std::string_view name, std::string_view option) {
    for (const auto& [field, value] : headers.Fields()) {
        if (!EqualsIgnoringCase(field, name)) continue;
        std::string_view rest = value;
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            if (EqualsIgnoringCase(TrimBlanks(rest.substr(0, comma)), option)) return true;
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return false;
}

}  // namespace Platform::HttpWire
