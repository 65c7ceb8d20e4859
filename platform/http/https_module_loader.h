#pragma once

#include <filesystem>
#include <string>

#include "platform/http/https_module_abi.h"

namespace Platform {

// Opens the https module (HttpsModuleAbi) when the first request needs it: the TLS, HTTP and
// compression libraries it brings cost every start a few milliseconds of loading, and most
// runs speak only plain http to the loopback backend.
class HttpsModuleLoader {
public:
    // The module's functions, the file opened on the first call for it; nullptr when it is
    // missing or from another build, with `why` saying so (logged once a file).
    static const HttpsModuleAbi::Functions* Functions(const std::filesystem::path& file, std::string& why);
    // Beside the running executable, so that the build tree, the tests and an installed
    // game each find their own.
    static std::filesystem::path DefaultFile();
};

}  // namespace Platform
