#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

// What a language's term file holds, read in one pass of the JSON event reader: the
// terms go straight into their map, with no tree of the file built and copied first (a start
// reads some hundred of these files). A member given twice counts as its last value, as a
// parsed tree of the file would hold it.
struct TermFile {
    enum class Flag { Absent, True, False, NotABoolean };
    enum class Terms { Absent, NotAnObject, Object };

    // False when the text is not one JSON object (malformed, or another kind of value); the
    // other fields are then empty.
    bool object = false;
    // "language" and "code" when they are strings, as written.
    std::optional<std::string> language;
    std::optional<std::string> code;
    Flag enabled = Flag::Absent;
    Flag rightToLeft = Flag::Absent;
    Terms termsKind = Terms::Absent;
    // The members of "terms" whose translation is a string, and how many others it had.
    std::unordered_map<std::string, std::string> terms;
    std::size_t skippedTerms = 0;

    static TermFile Read(std::string_view text);
};

}  // namespace Engine
