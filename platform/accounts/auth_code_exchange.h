#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Where the sign-in stand-ins and the cloud stand-in meet, in place of an identity
// provider's server: a sign-in issues a one-time code (a server auth code or an access
// token) for its player, and the cloud redeems it to learn who the player is. Codes are
// random, live only in this process and are used once. Thread-safe.
class AuthCodeExchange {
public:
    static constexpr std::string_view kGameServices = "game_services";
    static constexpr std::string_view kSocial = "social";

    // A fresh code that proves `subjectId` to the cloud for that provider.
    static std::string Issue(std::string_view provider, std::string_view subjectId);
    // The subject the code was issued for; the code is spent either way. Empty or unknown
    // codes give nullopt.
    static std::optional<std::string> Redeem(std::string_view provider, std::string_view code);
    // Forgets every code (tests).
    static void Clear();
};

}  // namespace Platform
