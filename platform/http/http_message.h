#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http_types.h"

namespace Platform {

// The HTTP/1.1 wire format as the loopback server and client speak it: request and status
// lines, header fields, Content-Length. Parsing is strict where leniency could let two readers
// see different messages (a folded line, a field name with blanks, two lengths) and refuses
// instead of guessing. Nothing here reads a socket or logs.
namespace HttpWire {

// Fields of one message at most; more is taken as an attack on memory, not as a message.
inline constexpr size_t kMaxHeaderFields = 100;

// The end of the head (just past the empty line, CRLF or a bare LF) in what has arrived so
// far; npos while it has not arrived.
size_t HeadEnd(std::string_view bytes);

struct RequestHead {
    std::string method;
    std::string target;  // as sent
    std::string path;    // the target's path, percent-decoded
    std::string query;   // after '?', as sent
    int minorVersion = 1;
    HttpHeaders headers;
};

struct StatusHead {
    int status = 0;
    int minorVersion = 1;
    HttpHeaders headers;
};

// The head without its final empty line or with it. On failure `why` says what was wrong;
// a request head's failure also gives the status to answer with (400, 431 or 505).
bool ParseRequestHead(std::string_view head, RequestHead& out, int& failStatus, std::string& why);
bool ParseStatusHead(std::string_view head, StatusHead& out, std::string& why);

// The body's length from the fields: nullopt for none, or `why` set when it is unusable (not
// digits, too long for a number, two different values).
std::optional<size_t> ContentLength(const HttpHeaders& headers, std::string& why);

// %XX decoded; nullopt for a '%' not followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view text);

// True for a field name (a token) and a value that may go on the wire: no CR, LF or NUL.
bool IsToken(std::string_view text);
bool IsFieldValue(std::string_view text);

// "Not Found" for 404; "Unknown" for a code without a phrase here.
const char* ReasonPhrase(int status);

// True when the field's comma-separated values name the option ("close", "keep-alive").
bool HasOption(const HttpHeaders& headers, std::string_view name, std::string_view option);

}  // namespace HttpWire

}  // namespace Platform
