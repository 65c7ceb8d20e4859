/*
 * Loads the https module with dlopen and hands out its function table once the version matches
 * this build. Functions looks the file up in a map guarded by g_mutex and calls Open only for a
 * path it has not seen. Success and failure are both remembered, so a missing module is not tried
 * again while the process runs.
 */
#include "platform/http/https_module_loader.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"

namespace Platform {

namespace {

struct Opened {
    const HttpsModuleAbi::Functions* functions = nullptr;
    std::string error;
};

std::mutex g_mutex;

Opened Open(const std::filesystem::path& file) {
    // Kept open for the process: clients made from it may outlive any one caller.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return {nullptr, "https is not available: its module " + file.string() + " cannot be loaded (" +
                             (why ? why : "not found") + ")"};
    }
    auto entry = reinterpret_cast<HttpsModuleAbi::EntryPoint>(dlsym(handle, HttpsModuleAbi::kEntryPoint));
    const HttpsModuleAbi::Functions* functions = entry ? entry() : nullptr;
    // A missing entry point, a null table and a different version are answered alike, before any
    // function in the table is called.
    if (!functions || functions->version != HttpsModuleAbi::kVersion)
        return {nullptr, "https is not available: its module " + file.string() + " is from another build"};
    return {functions, {}};
}

}  // namespace

const HttpsModuleAbi::Functions* HttpsModuleLoader::Functions(const std::filesystem::path& file, std::string& why) {
    static std::map<std::filesystem::path, Opened> opened;
    std::lock_guard lock(g_mutex);
    auto it = opened.find(file);
    if (it == opened.end()) {
        // Opened under the lock, so two threads asking at once load the file, and log its failure,
        // one time.
        it = opened.emplace(file, Open(file)).first;
        if (!it->second.functions) Engine::Log::Error("HTTP: " + it->second.error);
    }
    why = it->second.error;
    return it->second.functions;
}

std::filesystem::path HttpsModuleLoader::DefaultFile() {
    std::error_code ec;
    // The link names the running executable; when it cannot be read, the bare file name is
    // returned.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path() : executable.parent_path()) / HttpsModuleAbi::kFileName;
}

}  // namespace Platform
