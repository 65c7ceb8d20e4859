#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform::HttpsModuleAbi {

// What the game and its https module (platform/http/https_module/, a shared object built
// beside the executable and opened on the first request that needs it) hand each other. Both
// sides are built from this header by the same build, so C++ types may cross; the version
// still guards against a module left over from another build.
inline constexpr int kVersion = 1;
inline constexpr const char* kFileName = "merge-zelkin-https.so";
// extern "C" const Functions* <kEntryPoint>();
inline constexpr const char* kEntryPoint = "MergeZelkinHttpsFunctions";

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Exchange {
    // The request.
    std::string origin;  // "https://host:port"
    std::string method;  // "HEAD", "GET" or "POST"
    std::string target;  // path and query
    Fields headers;
    std::string body;
    std::string contentType;
    int timeoutSeconds = 10;
    bool followRedirects = true;
    std::string caCertificatesFile;  // empty: the system's store

    // The reply: `replied` with status, headers and body, or else why not.
    bool replied = false;
    int status = 0;
    Fields replyHeaders;
    std::string replyBody;
    std::string error;
    bool timedOut = false;
};

struct Functions {
    int version;
    // A client for the exchange's origin and settings; nullptr when none can be made.
    void* (*open)(const Exchange& exchange);
    void (*perform)(void* client, Exchange& exchange);
    // From any thread, while perform runs: ends it as cancelled.
    void (*stop)(void* client);
    void (*close)(void* client);
};

using EntryPoint = const Functions* (*)();

}  // namespace Platform::HttpsModuleAbi
