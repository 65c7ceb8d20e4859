// The HTTP/1.1 wire format of the loopback server and client on any bytes: a request head and
// a status head that parse are well formed, and parse again to the same thing once written
// out; a head's end is found where one is; a form field comes back as it was encoded.
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/http/http_message.h"
#include "platform/http/http_types.h"

using FuzzSupport::Require;
namespace Wire = Platform::HttpWire;

namespace {

void RequireWellFormed(const Platform::HttpHeaders& headers) {
    for (const auto& [name, value] : headers.Fields()) {
        Require(Wire::IsToken(name));
        Require(Wire::IsFieldValue(value));
        Require(value.empty() ||
                (value.front() != ' ' && value.back() != ' ' && value.front() != '\t' && value.back() != '\t'));
    }
    Require(headers.Fields().size() <= Wire::kMaxHeaderFields);
}

std::string Written(const Platform::HttpHeaders& headers) {
    std::string out;
    for (const auto& [name, value] : headers.Fields()) out += name + ": " + value + "\r\n";
    return out + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = FuzzSupport::Text(data, size);

    const size_t end = Wire::HeadEnd(bytes);
    if (end == std::string_view::npos) {
        Require(bytes.find("\n\n") == std::string_view::npos && bytes.find("\n\r\n") == std::string_view::npos);
    } else {
        Require(end <= bytes.size() && bytes[end - 1] == '\n');
    }
    const std::string_view head = bytes.substr(0, end);

    Wire::RequestHead request;
    int status = 0;
    std::string why;
    if (Wire::ParseRequestHead(head, request, status, why)) {
        Require(Wire::IsToken(request.method) && request.target.starts_with('/'));
        Require(request.minorVersion == 0 || request.minorVersion == 1);
        RequireWellFormed(request.headers);
        const std::string again = request.method + " " + request.target + " HTTP/1." +
                                  std::to_string(request.minorVersion) + "\r\n" + Written(request.headers);
        Wire::RequestHead reread;
        Require(Wire::ParseRequestHead(again, reread, status, why));
        Require(reread.path == request.path && reread.query == request.query &&
                reread.headers.Fields() == request.headers.Fields());
        std::string lengthWhy;
        (void)Wire::ContentLength(request.headers, lengthWhy);
    } else {
        Require(status == 400 || status == 431 || status == 505);
        Require(!why.empty());
    }

    Wire::StatusHead reply;
    if (Wire::ParseStatusHead(head, reply, why)) {
        Require(reply.status >= 100 && reply.status <= 599);
        RequireWellFormed(reply.headers);
    }

    // A field's name and value from the input, through the form encoding and back.
    const size_t split = bytes.find('\0');
    if (split != std::string_view::npos && split > 0) {
        const std::string name(bytes.substr(0, split));
        const std::string value(bytes.substr(split + 1));
        const auto decoded = Platform::FormValue(Platform::UrlEncodeForm({{name, value}, {"z", "1"}}), name);
        if (!decoded || *decoded != value) {
            std::fprintf(stderr, "http_wire_fuzz: a form field did not come back as encoded\n");
            std::abort();
        }
    }
    return 0;
}
