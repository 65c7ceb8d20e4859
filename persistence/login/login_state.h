/*
 * Names the two sign-in states a login client reports, with fixed values.
 */
#pragma once

#include <cstdint>

namespace Orvyn::Persistence {

enum class LoginState : std::int32_t { LoggedOut = 0, LoggedIn = 1 };

}  // namespace Orvyn::Persistence
