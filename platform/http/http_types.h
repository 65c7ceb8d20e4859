#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// Header fields in arrival order. Names compare without regard to ASCII case, as HTTP says.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : fields_(fields) {}

    void Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    // Replaces every field of that name by one.
    void Set(std::string name, std::string value);
    // The first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    const std::vector<Field>& Fields() const { return fields_; }
    bool Empty() const { return fields_.empty(); }

private:
    std::vector<Field> fields_;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

enum class HttpMethod { Head, Get, Post };

const char* HttpMethodName(HttpMethod method);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Whole seconds; zero or less takes the client's default. Bounds the connection and
    // every wait for data.
    int timeoutSeconds = 0;
    HttpHeaders headers;
    std::string body;  // POST only
    std::string contentType;
    bool followRedirects = true;
    // The body must be a picture (PNG, JPEG, GIF or WebP); anything else is a DataError.
    bool expectImage = false;

    static HttpRequest Head(std::string url, int timeoutSeconds = 0);
    static HttpRequest Get(std::string url, int timeoutSeconds = 0);
    // "application/x-www-form-urlencoded", fields in the order given.
    static HttpRequest PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                                int timeoutSeconds = 0);
    static HttpRequest Post(std::string url, std::string body, std::string contentType, int timeoutSeconds = 0);
    static HttpRequest Image(std::string url, int timeoutSeconds = 0);
};

enum class HttpOutcome {
    Success,          // a response with a status below 400
    ConnectionError,  // no response: refused, unreachable, timed out, TLS failure, bad address
    HttpError,        // a response with a status of 400 or more
    DataError,        // a response whose body is not what was asked for (an image that is not one)
};

const char* HttpOutcomeName(HttpOutcome outcome);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    int status = 0;  // 0 when no response arrived
    HttpHeaders headers;
    std::string body;
    // Why a connection or data error happened ("connection refused", "timed out", ...).
    std::string error;
    bool timedOut = false;

    bool Succeeded() const { return outcome == HttpOutcome::Success; }

    static HttpResponse Ok(std::string body = {}, HttpHeaders headers = {}, int status = 200);
    static HttpResponse Status(int status, std::string body = {}, HttpHeaders headers = {});
    static HttpResponse ConnectionFailure(std::string why, bool timedOut = false);
};

// The outcome a status code gives.
HttpOutcome OutcomeForStatus(int status);

// One request as the caller sees it. Completed on the main thread, in the same frame job
// that calls the request's callback, so a routine may poll IsDone() once a frame.
class HttpOperation {
public:
    explicit HttpOperation(HttpRequest request) : request_(std::move(request)) {}

    const HttpRequest& Request() const { return request_; }
    bool IsDone() const { return done_; }
    // Meaningful once done.
    const HttpResponse& Response() const { return response_; }

    // For clients: main thread only; a second completion is ignored.
    void Complete(HttpResponse response);

private:
    HttpRequest request_;
    HttpResponse response_;
    bool done_ = false;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// "application/x-www-form-urlencoded": letters, digits and "-._*" kept, blank as '+',
// everything else as %XX of its UTF-8 bytes.
std::string UrlEncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

// The value of the first field of that name in "application/x-www-form-urlencoded" text ('+'
// as blank, %XX decoded, a broken escape kept as written); nullopt when there is none.
std::optional<std::string> FormValue(std::string_view form, std::string_view name);

// True when the bytes begin like a PNG, JPEG, GIF or WebP file.
bool LooksLikeImage(std::string_view bytes);

}  // namespace Platform
