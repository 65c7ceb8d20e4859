/*
 * Holds fixed texts as compile-time constants; the package name is repeated inside the store URL,
 * so both must change together.
 */
#pragma once

#include <string_view>

namespace Orvyn::DevTools {

// Fixed texts of the product.
struct Constants {
    static constexpr std::string_view PACKAGE_NAME = "com.orvyn.mergezelkin";
    static constexpr std::string_view APP_URL = "market://details?id=com.orvyn.mergezelkin";
    static constexpr std::string_view GAME_EMAIL_ADDRESS = "support@mergezelkin.example";
};

}  // namespace Orvyn::DevTools
