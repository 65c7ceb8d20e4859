// Any bytes, read by the game's JSON reader and by the JSON library's own parser: both accept the
// text or both refuse it, and what they read is the same value, kind for kind and member for
// member. The event reader accepts what the tree reader does. The first byte chooses whether
// comments are allowed.
#include <optional>
#include <string>

#include "engine/json/json_detail.h"
#include "engine/json/json_reader.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/json_same.h"

using Engine::JsonDetail::Json;
using FuzzSupport::Require;

namespace {

// Counts the events, which is all the check of the event reader needs.
class Counter : public Engine::JsonDetail::JsonEvents {
public:
    void Restart() override { events = 0; }
    bool Null() override { return Count(); }
    bool Bool(bool) override { return Count(); }
    bool Number(const Json&) override { return Count(); }
    bool String(std::string_view) override { return Count(); }
    bool Key(std::string_view) override { return Count(); }
    bool StartObject() override { return Count(); }
    bool EndObject() override { return Count(); }
    bool StartArray() override { return Count(); }
    bool EndArray() override { return Count(); }
    std::size_t events = 0;

private:
    bool Count() {
        ++events;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    const bool allowComments = (data[0] & 1) != 0;
    const std::string_view text = FuzzSupport::Text(data + 1, size - 1);
    std::string error;
    const std::optional<Json> read = Engine::JsonDetail::ReadJson(text, allowComments, error);
    const std::optional<Json> library = TestSupport::ParsedByTheLibrary(text, allowComments);
    Require(read.has_value() == library.has_value());
    Require(read.has_value() || !error.empty());
    if (read) Require(TestSupport::SameJson(*read, *library));
    Counter counter;
    Require(Engine::JsonDetail::ReadJsonEvents(text, allowComments, counter, error) == read.has_value());
    return 0;
}
