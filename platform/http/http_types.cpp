/*
 * Builds the request and response values an HTTP client works with, and handles the form text and
 * image signatures that go with them. The request factories fill in an otherwise default
 * HttpRequest; the form one runs its fields through UrlEncodeForm and hands the text to Post. A
 * response made from a status takes its outcome from OutcomeForStatus, so the two agree, whereas a
 * connection failure leaves the status at 0. FormValue reads back what UrlEncodeForm writes.
 */
#include "platform/http/http_types.h"

#include <algorithm>

namespace Platform {

namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first: std::equal reads as many characters from b as a has, and
    // would run past the end of a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

void HttpHeaders::Set(std::string name, std::string value) {
    // The old fields go first, so the replacement lands at the end of the list even when the name
    // stood earlier. Adding before erasing would remove the new field as well.
    std::erase_if(fields_, [&](const Field& f) { return EqualsIgnoringCase(f.first, name); });
    Add(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : fields_)
        if (EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Head: return "HEAD";
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
    }
    return "GET";
}

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Success: return "Success";
        case HttpOutcome::ConnectionError: return "ConnectionError";
        case HttpOutcome::HttpError: return "HttpError";
        case HttpOutcome::DataError: return "DataError";
    }
    return "ConnectionError";
}

HttpRequest HttpRequest::Head(std::string url, int timeoutSeconds) {
    HttpRequest r;
    r.method = HttpMethod::Head;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest HttpRequest::Get(std::string url, int timeoutSeconds) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                                  int timeoutSeconds) {
    return Post(std::move(url), UrlEncodeForm(fields), "application/x-www-form-urlencoded", timeoutSeconds);
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType, int timeoutSeconds) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest HttpRequest::Image(std::string url, int timeoutSeconds) {
    HttpRequest r = Get(std::move(url), timeoutSeconds);
    r.expectImage = true;
    return r;
}

HttpOutcome OutcomeForStatus(int status) { return status >= 400 ? HttpOutcome::HttpError : HttpOutcome::Success; }

HttpResponse HttpResponse::Ok(std::string body, HttpHeaders headers, int status) {
    return Status(status, std::move(body), std::move(headers));
}

HttpResponse HttpResponse::Status(int status, std::string body, HttpHeaders headers) {
    HttpResponse r;
    r.status = status;
    r.outcome = OutcomeForStatus(status);
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

HttpResponse HttpResponse::ConnectionFailure(std::string why, bool timedOut) {
    HttpResponse r;
    r.outcome = HttpOutcome::ConnectionError;
    r.error = std::move(why);
    r.timedOut = timedOut;
    return r;
}

void HttpOperation::Complete(HttpResponse response) {
    // The first response wins, so a reference taken from Response() after completion is not
    // overwritten by a late answer.
    if (done_) return;
    response_ = std::move(response);
    done_ = true;
}

// Walks the fields left to right and decodes names before comparing, so "a%62=1" is found as "ab".
// In "x=1&y=2+3", asking for y skips x and gives "2 3".
std::optional<std::string> FormValue(std::string_view form, std::string_view name) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    auto decode = [&](std::string_view text) {
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
                // "%4a" gives 4 * 16 + 10 = 74, the letter J; the two digits are then skipped.
                out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    while (!form.empty()) {
        const size_t end = form.find('&');
        const std::string_view field = form.substr(0, end);
        const size_t equals = field.find('=');
        // A field without '=' is present but empty: "a&b=2" gives "" for a, and nullopt for c.
        if (decode(field.substr(0, equals)) == name)
            return equals == std::string_view::npos ? std::string() : decode(field.substr(equals + 1));
        if (end == std::string_view::npos) break;
        form.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::string UrlEncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, std::string_view text) {
        // Unsigned, because a negative char would make c >> 4 a negative index into kHex. The byte
        // 0xC3 becomes "%C3": 0xC3 >> 4 is 12 and 0xC3 & 0xF is 3.
        for (unsigned char c : text) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '*') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            }
        }
    };
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        encode(out, fields[i].first);
        out += '=';
        encode(out, fields[i].second);
    }
    return out;
}

bool LooksLikeImage(std::string_view bytes) {
    auto startsWith = [&](std::string_view prefix, size_t at = 0) {
        // The length test comes first, since substr throws when `at` lies past the end; short or
        // empty input simply does not match.
        return bytes.size() >= at + prefix.size() && bytes.substr(at, prefix.size()) == prefix;
    };
    // Other formats share the RIFF container, so WebP also needs its tag at offset 8, behind
    // "RIFF" and four bytes of length.
    return startsWith("\x89PNG\r\n\x1a\n") || startsWith("\xFF\xD8\xFF") || startsWith("GIF87a") ||
           startsWith("GIF89a") || (startsWith("RIFF") && startsWith("WEBP", 8));
}

}  // namespace Platform
