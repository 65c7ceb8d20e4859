#pragma once

// The reader behind every JSON document the game parses: the data assets, the sprite atlases,
// the records, the remote configuration and the settings. It reads the text with an event
// reader whose lexer is several times faster than the JSON library's own and builds the
// library's value from the events, so a start that reads a few hundred files spends its time on
// the values, not the characters.
//
// It accepts and refuses exactly what the library's own parser does (a fuzz target holds the two
// together): a leading byte order mark is skipped; comments only when allowed; strings must be
// UTF-8 without encoded surrogates; a number without fraction or exponent is an unsigned integer,
// or a signed one when negative, and a double when it does not fit; a number too large for a
// double is refused; a key given twice keeps its first place and its last value.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_detail.h"

namespace Engine::JsonDetail {

// The document, or nullopt with the reason (what was wrong and at which line and column) in
// `error`. Text nested deeper than kMaxDepth is refused as it is read. Never throws.
std::optional<Json> ReadJson(std::string_view text, bool allowComments, std::string& error);

// The document's values as they come, for a reader that keeps only some of them and builds no
// tree. A number arrives as the value ReadJson would hold; strings and keys are valid only during
// the call. Returning false stops the reading, which then fails. A text the event reader cannot
// read as the library does (a number such as "0e400") is read again by the library from its start:
// Restart comes first, and the events then come again.
class JsonEvents {
public:
    virtual ~JsonEvents() = default;
    virtual void Restart() = 0;
    virtual bool Null() = 0;
    virtual bool Bool(bool value) = 0;
    virtual bool Number(const Json& value) = 0;
    virtual bool String(std::string_view value) = 0;
    virtual bool Key(std::string_view name) = 0;
    virtual bool StartObject() = 0;
    virtual bool EndObject() = 0;
    virtual bool StartArray() = 0;
    virtual bool EndArray() = 0;
};

// Reads the text into the events, accepting and refusing what ReadJson does; false with the
// reason in `error` when it refuses the text or an event stopped it.
bool ReadJsonEvents(std::string_view text, bool allowComments, JsonEvents& events, std::string& error);

}  // namespace Engine::JsonDetail
