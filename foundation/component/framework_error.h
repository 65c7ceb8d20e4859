#pragma once

#include <stdexcept>
#include <string>

namespace Orvyn::KestrunFramework {

// Misuse of the component framework (no library, an unknown identifier, an unknown scene).
// The framework raises it and never catches it: it means the scene was set up wrongly.
class FrameworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a failed look-up of a key in one of the framework's tables.
inline std::string KeyNotFoundMessage(const std::string& key) {
    return "The given key '" + key + "' was not present in the dictionary.";
}

}  // namespace Orvyn::KestrunFramework
