#include "engine/json/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace Engine::JsonDetail {
namespace {

using rapidjson::SizeType;

// "line 3, column 14" of a byte offset, counted as an editor counts them (from 1).
std::string Where(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The event reader decodes escapes to UTF-8 without refusing a lone low surrogate ("\uDC00"),
// which it writes as the three bytes ED B0 80; UTF-8 has no surrogates, so such bytes (escaped
// or written raw) are refused as the library refuses them.
bool HoldsSurrogate(const char* text, SizeType length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const auto* end = bytes + length;
    for (const auto* at = bytes; at < end;) {
        at = static_cast<const unsigned char*>(std::memchr(at, 0xED, static_cast<std::size_t>(end - at)));
        if (!at) return false;
        if (at + 1 < end && at[1] >= 0xA0) return true;
        ++at;
    }
    return false;
}

// What both handlers check of the events: numbers converted as the library converts them, the
// surrogates it refuses and the depth. `Derived` takes the checked values.
template <class Derived>
class CheckedEvents {
public:
    bool Int(int value) { return Self().Value(Json(static_cast<std::int64_t>(value))); }
    bool Uint(unsigned value) { return Self().Value(Json(static_cast<std::uint64_t>(value))); }
    bool Int64(std::int64_t value) { return Self().Value(Json(value)); }
    bool Uint64(std::uint64_t value) { return Self().Value(Json(value)); }
    bool Double(double value) { return Self().Value(Json(value)); }

    // Numbers arrive as their text, so that they are converted exactly as the library does.
    bool RawNumber(const char* text, SizeType length, bool) {
        std::optional<Json> number = Number(std::string_view(text, length));
        if (!number) return Fail("number overflow parsing '" + std::string(text, length) + "'");
        return Self().Value(std::move(*number));
    }
    bool String(const char* text, SizeType length, bool) {
        if (HoldsSurrogate(text, length)) return Fail("invalid string: a surrogate is not UTF-8");
        return Self().Text(std::string_view(text, length));
    }
    bool Key(const char* text, SizeType length, bool) {
        if (HoldsSurrogate(text, length)) return Fail("invalid string: a surrogate is not UTF-8");
        return Self().Name(std::string_view(text, length));
    }
    bool StartObject() { return Deeper() && Self().Open(Json::value_t::object); }
    bool EndObject(SizeType) { return Shallower() && Self().Close(Json::value_t::object); }
    bool StartArray() { return Deeper() && Self().Open(Json::value_t::array); }
    bool EndArray(SizeType) { return Shallower() && Self().Close(Json::value_t::array); }

    const std::string& failure() const { return failure_; }

protected:
    bool Fail(std::string reason) {
        failure_ = std::move(reason);
        return false;
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    // The event reader recurses once per level, so the depth is bounded before it goes deeper.
    bool Deeper() {
        if (++depth_ > kMaxDepth) return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    }
    bool Shallower() {
        --depth_;
        return true;
    }

    static std::optional<Json> Number(std::string_view text) {
        const char* first = text.data();
        const char* last = first + text.size();
        if (text.find_first_of(".eE") == std::string_view::npos) {
            // An integer the types cannot hold is read as a double, as the library does.
            if (text.front() == '-') {
                std::int64_t value = 0;
                auto [end, ec] = std::from_chars(first, last, value);
                if (ec == std::errc() && end == last) return Json(value);
            } else {
                std::uint64_t value = 0;
                auto [end, ec] = std::from_chars(first, last, value);
                if (ec == std::errc() && end == last) return Json(value);
            }
        }
        double value = 0;
        auto [end, ec] = std::from_chars(first, last, value);
        // Out of range is an overflow (refused below) or an underflow, which the library reads as
        // the C library does: zero or the nearest subnormal.
        if (ec == std::errc::result_out_of_range) value = std::strtod(std::string(text).c_str(), nullptr);
        else if (ec != std::errc() || end != last) return std::nullopt;
        if (!std::isfinite(value)) return std::nullopt;
        return Json(value);
    }

    std::size_t depth_ = 0;
    std::string failure_;
};

// Builds the value as the library's own parser does: containers are opened where the events
// put them, and the stack holds the open ones (whose addresses stay put, as nothing is added to
// an open container's parent until it closes).
class TreeBuilder : public CheckedEvents<TreeBuilder> {
public:
    explicit TreeBuilder(Json& root) : root_(root) { open_.reserve(16); }

    bool Null() { return Value(Json(nullptr)); }
    bool Bool(bool value) { return Value(Json(value)); }

    bool Value(Json&& value) {
        Put(std::move(value));
        return true;
    }
    bool Text(std::string_view text) { return Value(Json(std::string(text))); }
    bool Name(std::string_view name) {
        auto& members = *open_.back()->get_ptr<Json::object_t*>();
        member_ = &members.emplace(name).first->second;
        return true;
    }
    bool Open(Json::value_t kind) {
        open_.push_back(Put(Json(kind)));
        return true;
    }
    bool Close(Json::value_t) {
        open_.pop_back();
        return true;
    }

private:
    Json* Put(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            auto& elements = *parent.get_ptr<Json::array_t*>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *member_ = std::move(value);
        return member_;
    }

    Json& root_;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
};

// Hands the checked values on to a reader's events.
class EventsRelay : public CheckedEvents<EventsRelay> {
public:
    explicit EventsRelay(JsonEvents& events) : events_(events) {}

    bool Null() { return Stopped(events_.Null()); }
    bool Bool(bool value) { return Stopped(events_.Bool(value)); }
    bool Value(Json&& value) { return Stopped(events_.Number(value)); }
    bool Text(std::string_view text) { return Stopped(events_.String(text)); }
    bool Name(std::string_view name) { return Stopped(events_.Key(name)); }
    bool Open(Json::value_t kind) {
        return Stopped(kind == Json::value_t::object ? events_.StartObject() : events_.StartArray());
    }
    bool Close(Json::value_t kind) {
        return Stopped(kind == Json::value_t::object ? events_.EndObject() : events_.EndArray());
    }

private:
    bool Stopped(bool going) { return going || Fail("the reader stopped"); }

    JsonEvents& events_;
};

// Strings are decoded in place in a copy of the text (one copy of the bytes instead of one per
// string), and only a text with bytes beyond ASCII pays for the check of its UTF-8: most files
// the game reads are plain ASCII.
constexpr unsigned kInPlace = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
constexpr unsigned kValidated = rapidjson::kParseValidateEncodingFlag;
constexpr unsigned kComments = rapidjson::kParseCommentsFlag;

bool IsAscii(std::string_view text) {
    std::uint64_t bits = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        bits |= word;
    }
    for (; at < text.size(); ++at) bits |= static_cast<unsigned char>(text[at]);
    return (bits & 0x8080808080808080ULL) == 0;
}

// The library's parser, for the texts the event reader would read otherwise (Prepare, and a
// number whose exponent passes a double's range).
std::optional<Json> ReadWithTheLibrary(std::string_view text, bool allowComments, std::string& error) {
    if (ExceedsMaxDepth(text, allowComments)) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.data(), text.data() + text.size(), nullptr, true, allowComments);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

// A parsed tree's values as events, in the order the text held them.
bool Replay(const Json& value, JsonEvents& events) {
    switch (value.type()) {
        case Json::value_t::object:
            if (!events.StartObject()) return false;
            for (auto it = value.begin(); it != value.end(); ++it)
                if (!events.Key(it.key()) || !Replay(it.value(), events)) return false;
            return events.EndObject();
        case Json::value_t::array:
            if (!events.StartArray()) return false;
            for (const Json& element : value)
                if (!Replay(element, events)) return false;
            return events.EndArray();
        case Json::value_t::string:
            return events.String(*value.get_ptr<const Json::string_t*>());
        case Json::value_t::boolean:
            return events.Bool(value.get<bool>());
        case Json::value_t::null:
            return events.Null();
        default:
            return events.Number(value);
    }
}

template <unsigned Flags, class Handler>
rapidjson::ParseResult Read(char* text, Handler& handler) {
    rapidjson::InsituStringStream stream(text);
    rapidjson::Reader reader;
    return reader.Parse<Flags>(stream, handler);
}

template <class Handler>
rapidjson::ParseResult Read(std::string& copy, bool allowComments, Handler& handler) {
    const bool ascii = IsAscii(copy);
    if (allowComments)
        return ascii ? Read<kInPlace | kComments>(copy.data(), handler)
                     : Read<kInPlace | kComments | kValidated>(copy.data(), handler);
    return ascii ? Read<kInPlace>(copy.data(), handler) : Read<kInPlace | kValidated>(copy.data(), handler);
}

// What the event reader cannot take as the library does: a zero byte (which both take for the
// end of the text outside a string, but after which the library reads on past a line comment and
// counts the depth of what follows), and, in a text with comments, a carriage return of its own
// (old Mac line ends), which ends a line comment for the library and not for the event reader.
// Such a text, which no file the game writes holds, is left to the library (`library` set); else
// the text without its byte order mark.
std::string_view Prepare(std::string_view text, bool allowComments, bool& library) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (std::memchr(text.data(), '\0', text.size())) library = true;
    if (allowComments) {
        for (std::size_t at = text.find('\r'); at != std::string_view::npos && !library; at = text.find('\r', at + 1))
            if (at + 1 == text.size() || text[at + 1] != '\n') library = true;
    }
    return text;
}

// The text, then zero bytes: the first ends the text for the reader. The check of UTF-8 takes
// the continuation bytes of a character without looking for the end, so a text that stops inside
// a character (a lead byte, then the end) has it read up to three bytes on: those are zeros of the
// copy, which no character continues with, so the text is refused there.
std::string Terminated(std::string_view text) {
    std::string copy;
    copy.reserve(text.size() + 4);
    copy.append(text);
    copy.append(4, '\0');
    return copy;
}

std::string Failure(std::string_view whole, std::string_view read, const rapidjson::ParseResult& result,
                    const std::string& reason) {
    const std::string where = Where(whole, result.Offset() + static_cast<std::size_t>(read.data() - whole.data()));
    if (result.Code() == rapidjson::kParseErrorTermination) return reason + " (" + where + ")";
    return "syntax error at " + where + ": " + rapidjson::GetParseError_En(result.Code());
}

}  // namespace

std::optional<Json> ReadJson(std::string_view text, bool allowComments, std::string& error) {
    bool library = false;
    const std::string_view read = Prepare(text, allowComments, library);
    if (library) return ReadWithTheLibrary(text, allowComments, error);
    std::string copy = Terminated(read);
    Json root;
    TreeBuilder builder(root);
    const rapidjson::ParseResult result = Read(copy, allowComments, builder);
    if (result) return root;
    // The event reader refuses a number whose exponent passes a double's range however small its
    // digits ("0e400", "0.0e999"), which the library reads as the C library does (zero).
    if (result.Code() == rapidjson::kParseErrorNumberTooBig) return ReadWithTheLibrary(text, allowComments, error);
    error = Failure(text, read, result, builder.failure());
    return std::nullopt;
}

bool ReadJsonEvents(std::string_view text, bool allowComments, JsonEvents& events, std::string& error) {
    bool library = false;
    const std::string_view read = Prepare(text, allowComments, library);
    // Rare enough to read through a tree.
    auto byTheLibrary = [&] {
        std::optional<Json> document = ReadWithTheLibrary(text, allowComments, error);
        if (!document) return false;
        return Replay(*document, events) || (error = "the reader stopped", false);
    };
    if (library) return byTheLibrary();
    std::string copy = Terminated(read);
    EventsRelay relay(events);
    const rapidjson::ParseResult result = Read(copy, allowComments, relay);
    if (result) return true;
    if (result.Code() == rapidjson::kParseErrorNumberTooBig) {
        events.Restart();
        return byTheLibrary();
    }
    error = Failure(text, read, result, relay.failure());
    return false;
}

}  // namespace Engine::JsonDetail
