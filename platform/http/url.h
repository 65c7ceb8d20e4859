#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// An absolute http or https address, split the way a client connects to it.
struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // without brackets for IPv6
    int port = 0;        // the scheme's default when the address names none
    std::string target;  // path and query, at least "/"

    // nullopt for anything but an absolute http(s) address with a host and a valid port.
    // User information ("user:pass@") is refused: credentials never travel in addresses.
    static std::optional<Url> Parse(std::string_view text);

    bool IsHttps() const { return scheme == "https"; }
    // "scheme://host:port", the form the connection is made to.
    std::string Origin() const;
};

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(std::string_view host);

// The address without query, fragment or user information: safe to write to a log, since
// tokens travel in queries and forms, never in these parts.
std::string RedactUrl(std::string_view text);

// True when the game may take its clock from this address: https anywhere, or plain http
// to this machine (the loopback server). Logs nothing.
bool IsTrustedClockEndpoint(std::string_view url);

}  // namespace Platform
