/*
 * Holds ReadJson and ReadJsonEvents to the behaviour of the JSON library's own parser. A table of
 * texts goes through both ReadJson and the library, which must agree on acceptance and, where they
 * accept, on the value. Further tests pin the number kinds, the position and wording of error
 * reasons, and the event stream. Transcript serves as the event receiver: it turns callbacks into
 * words of text, so one string comparison checks both content and order, and it can ask the reader
 * to stop after a set number of events.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/json_reader.h"
#include "tests/support/json_same.h"

namespace Engine {
namespace {

using JsonDetail::Json;

// Nested(2) is "[[]]": well-formed at every depth above zero, so depth alone decides whether it is
// accepted.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReader, AcceptsAndRefusesWhatTheLibrarysParserDoesAndReadsTheSameValues) {
    struct Case {
        const char* what;
        // A std::string rather than a C string, since some texts hold zero bytes. Those cases pass
        // their length, as construction from the pointer alone would stop at the first zero.
        std::string text;
        bool allowComments;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"numbers of every kind", R"({"u":1,"i":-1,"z":-0,"f":1.5,"e":1E2,"max":18446744073709551615,"min":-9223372036854775808})", false, true},
        {"integers too large for their types read as doubles", R"([18446744073709551616,-9223372036854775809])", false, true},
        {"a number too small for a double is zero", "[1e-400, -2.5e-320]", false, true},
        {"a number too large for a double", "[1e400]", false, false},
        {"zero with an exponent past a double's range", "[0e5108, 0.0e-999, -0E+400]", false, true},
        {"digits that reach a double's range only with their exponent", "[0.001e310, 10e308]", false, false},
        {"a leading zero", "[01]", false, false},
        {"a fraction without digits", "[1.]", false, false},
        {"a lone minus", "[-]", false, false},
        {"a key given twice keeps its first place and its last value", R"({"a":1,"b":2,"a":{"c":3}})", false, true},
        {"nested objects and arrays", R"({"a":[{"b":[null,true,false,"x"]},[]],"c":{}})", false, true},
        {"escapes and a surrogate pair", R"(["\"\\\/\b\f\n\r\t\u00e9\ud83c\udf55"])", false, true},
        {"a lone low surrogate escaped", R"(["\udc00"])", false, false},
        {"a lone high surrogate escaped", R"(["\ud800x"])", false, false},
        {"a surrogate written in UTF-8", "[\"\xED\xA0\x80\"]", false, false},
        {"UTF-8 beyond ASCII", "{\"caf\xC3\xA9\":\"\xE2\x82\xAC \xF0\x9F\x8D\x95\"}", false, true},
        {"a byte that is not UTF-8", "[\"\xC3\"]", false, false},
        {"an overlong encoding", "[\"\xC0\xAF\"]", false, false},
        // Long enough that the text's copy is its own allocation, which the sanitiser guards.
        {"a text that stops inside a character", "[\"a text long enough to be allocated \xF0", false, false},
        {"a text that stops inside a character of a key", "{\"a key long enough to be allocated \xE2\x82", false, false},
        {"a control character in a string", "[\"a\tb\"]", false, false},
        {"a zero byte inside a string", std::string("[\"a\0b\"]", 7), false, false},
        {"a zero byte ends the document", std::string("{}\0{}", 5), false, true},
        {"a zero byte ends a document that is not whole", std::string("[1,\0 2]", 7), false, false},
        {"a zero byte ends a line comment, and the text reads on", std::string("[1 // x\0 ]", 10), true, true},
        {"a zero byte in a block comment", std::string("[1 /* x\0 */]", 12), true, false},
        {"a zero byte before text nested too deep", std::string("1\0", 2) + Nested(300), false, false},
        {"a byte order mark", "\xEF\xBB\xBF{\"a\":1}", false, true},
        {"half a byte order mark", "\xEF\xBB{\"a\":1}", false, false},
        {"text after the document", "{} x", false, false},
        {"two documents", "{} {}", false, false},
        {"nothing", "", false, false},
        {"white space only", " \n\t\r ", false, false},
        {"a bare scalar", "  42  ", false, true},
        {"comments where allowed", "// head\n{/* in */\"a\": 1 // tail\n}\n/* end */", true, true},
        {"comments where not allowed", "{\"a\": 1} // tail", false, false},
        {"an unterminated block comment", "{\"a\": 1} /* tail", true, false},
        {"a line comment ended by a lone carriage return", "{\"a\": // note\r 1}", true, true},
        {"a line comment ended by CR LF", "{\"a\": // note\r\n 1}", true, true},
        {"an unterminated object", R"({"a": 1)", false, false},
        {"a missing colon", R"({"a" 1})", false, false},
        {"a trailing comma", R"([1,2,])", false, false},
        {"a literal of the wrong case", "[True]", false, false},
        {"nested as deep as allowed", Nested(JsonDetail::kMaxDepth), false, true},
        {"nested one level deeper", Nested(JsonDetail::kMaxDepth + 1), false, false},
        {"nested a hundred thousand deep", Nested(100000), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<Json> read = JsonDetail::ReadJson(c.text, c.allowComments, error);
        const std::optional<Json> library = TestSupport::ParsedByTheLibrary(c.text, c.allowComments);
        // Checks the table before the reader, so a wrong expectation isn't blamed on the reader.
        // Both checks are ASSERTs: the first mismatch ends the whole test, and past them read and
        // library either both hold a value or both are empty, which the dereferences below rely
        // on.
        ASSERT_EQ(library.has_value(), c.accepted) << "the case itself is wrong";
        ASSERT_EQ(read.has_value(), c.accepted) << error;
        if (read) {
            EXPECT_TRUE(TestSupport::SameJson(*read, *library)) << read->dump() << " against " << library->dump();
        } else {
            // A refusal has to come with a reason. error is declared inside the loop, so text left
            // by an earlier case can't satisfy this.
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(JsonReader, NumbersKeepTheKindsTheLibraryGivesThem) {
    std::string error;
    const std::optional<Json> read =
        JsonDetail::ReadJson(R"([7, -7, -0, 7.0, 18446744073709551616, 1e-400])", false, error);
    ASSERT_TRUE(read) << error;
    // Sign, form and size choose the kind: 7 is unsigned, -7 and -0 are signed, 7.0 is a float.
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer holds, so it becomes
    // a float, as does 1e-400, which is too small for a double and reads as zero.
    const std::vector<Json::value_t> kinds = {Json::value_t::number_unsigned, Json::value_t::number_integer,
                                              Json::value_t::number_integer, Json::value_t::number_float,
                                              Json::value_t::number_float, Json::value_t::number_float};
    // Ends the test on a length mismatch, since the loop indexes read by positions taken from
    // kinds.
    ASSERT_EQ(read->size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ((*read)[i].type(), kinds[i]) << i;
    // Exact comparison works because 2^64 is a power of two, which a double holds without
    // rounding.
    EXPECT_EQ((*read)[4].get<double>(), 18446744073709551616.0);
    EXPECT_EQ((*read)[5].get<double>(), 0.0);
}

TEST(JsonReader, AReasonNamesWhatWasWrongAndWhere) {
    struct Case {
        std::string text;
        // A fragment that must occur somewhere in the reason; the wording around it is free to
        // change.
        const char* says;
    };
    const std::vector<Case> cases = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7"},
        {"\xEF\xBB\xBF[1,]", "line 1, column 7"},
        {"[1e400]", "number overflow parsing '1e400'"},
        {Nested(300), "nested deeper than 256 levels (line 1, column 258)"},
        {R"(["\udc00"])", "surrogate"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(JsonDetail::ReadJson(c.text, false, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Writes the events as a compact text, so that a test reads what came and in which order.
class Transcript : public JsonDetail::JsonEvents {
public:
    // A negative stopAfter means the reader is never asked to stop.
    explicit Transcript(int stopAfter = -1) : left_(stopAfter) {}
    // Keeps the earlier text and marks the place, so a test sees the events on both sides of a
    // restart. It bypasses Put and so doesn't use up the count.
    void Restart() override { text += "restart "; }
    bool Null() override { return Put("null"); }
    bool Bool(bool value) override { return Put(value ? "true" : "false"); }
    bool Number(const Json& value) override { return Put(value.dump() + ":" + value.type_name()); }
    bool String(std::string_view value) override { return Put("\"" + std::string(value) + "\""); }
    // The bare name with "=" sets a key apart from a string value, which is quoted.
    bool Key(std::string_view name) override { return Put(std::string(name) + "="); }
    bool StartObject() override { return Put("{"); }
    bool EndObject() override { return Put("}"); }
    bool StartArray() override { return Put("["); }
    bool EndArray() override { return Put("]"); }
    std::string text;

private:
    // Records the event before deciding, so the one that ends the reading is in the text too. With
    // left_ at 3, the first two events leave 2 and 1 and return true; the third leaves 0 and
    // returns false. A negative left_ short-circuits the test and isn't decremented.
    bool Put(const std::string& event) {
        text += event + " ";
        return left_ < 0 || --left_ > 0;
    }
    int left_;
};

TEST(JsonReader, EventsComeInTheTextsOrderAndAReaderMayStopThem) {
    // The repeated key comes as two Key events, each followed by its own value; the events don't
    // merge them as a tree does.
    const std::string text = "{\"a\": [1, -2, 0.5, \"x\", null, true], \"a\": {}} ";
    Transcript all;
    std::string error;
    ASSERT_TRUE(JsonDetail::ReadJsonEvents(text, false, all, error)) << error;
    EXPECT_EQ(all.text, "{ a= [ 1:number -2:number 0.5:number \"x\" null true ] a= { } } ");

    Transcript stopping(3);
    // A stop asked for by the receiver makes the call return false, as a refused text does.
    EXPECT_FALSE(JsonDetail::ReadJsonEvents(text, false, stopping, error));
    EXPECT_EQ(stopping.text, "{ a= [ ");

    // The text the reader leaves to the library comes as the events of its tree.
    Transcript replayed;
    ASSERT_TRUE(JsonDetail::ReadJsonEvents("{\"a\": // x\r [1]}", true, replayed, error)) << error;
    EXPECT_EQ(replayed.text, "{ a= [ 1:number ] } ");

    // A number only the library reads: the events so far are taken back, and the tree's come.
    Transcript exponent;
    // The first run gets as far as 1 before it meets 0e400. After the restart the document comes
    // again from its opening brace, so a receiver has to discard what it gathered before.
    ASSERT_TRUE(JsonDetail::ReadJsonEvents("{\"a\": [1, 0e400]}", false, exponent, error)) << error;
    EXPECT_EQ(exponent.text, "{ a= [ 1:number restart { a= [ 1:number 0.0:number ] } ");

    Transcript refused;
    EXPECT_FALSE(JsonDetail::ReadJsonEvents("[1,", false, refused, error));
}

}  // namespace
}  // namespace Engine
