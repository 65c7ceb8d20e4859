/*
 * Fills a TermFile straight from the events of the JSON reader. The event class tracks its depth
 * and the last key seen, and hands scalars, arrays and unexpected objects alike to Scalar, which
 * sets or clears the slot that key names. The events write into Read's local result while the text
 * is still being parsed, so Read gives it out only once the whole text has proved to be an object.
 */
#include "engine/localisation/term_file.h"

#include <unordered_set>
#include <utility>

#include "engine/json/json_reader.h"

namespace Engine {

namespace {

// The events of the JSON reader, taken as they come: the root object's members at depth 1, the
// members of its "terms" object at depth 2, anything deeper only counted.
class TermFileEvents : public JsonDetail::JsonEvents {
public:
    explicit TermFileEvents(TermFile& file) : file_(file) {}

    // Drops what an earlier pass stored, in the caller's file as well as here, so that a new pass
    // does not add to it.
    void Restart() override {
        file_ = TermFile{};
        depth_ = 0;
        rootIsObject_ = false;
        rootIsOther_ = false;
        inTerms_ = false;
        member_ = Member::Other;
        term_.clear();
        skipped_.clear();
    }

    bool Null() override { return Scalar(Kind::Other, {}, false); }
    bool Bool(bool value) override { return Scalar(Kind::Boolean, {}, value); }
    bool Number(const JsonDetail::Json&) override { return Scalar(Kind::Other, {}, false); }
    bool String(std::string_view value) override { return Scalar(Kind::String, value, false); }

    bool StartObject() override {
        if (depth_ == 0) {
            rootIsObject_ = true;
        } else if (depth_ == 1 && member_ == Member::Terms) {
            // A second "terms" object empties the map first: after one with a and then one with b,
            // b alone is left.
            file_.termsKind = TermFile::Terms::Object;
            ClearTerms();
            inTerms_ = true;
        } else {
            // An object in any other place counts as a value of the wrong type for its key. The
            // depth then rises, and its own members are ignored.
            Scalar(Kind::Other, {}, false);
        }
        ++depth_;
        return true;
    }
    bool StartArray() override {
        Scalar(Kind::Other, {}, false);
        ++depth_;
        return true;
    }
    bool EndObject() override { return Close(); }
    bool EndArray() override { return Close(); }

    bool Key(std::string_view name) override {
        if (depth_ == 1) {
            member_ = name == "language"      ? Member::Language
                      : name == "code"        ? Member::Code
                      : name == "enabled"     ? Member::Enabled
                      : name == "rightToLeft" ? Member::RightToLeft
                      : name == "terms"       ? Member::Terms
                                              : Member::Other;
        } else if (depth_ == 2 && inTerms_) {
            term_.assign(name);
        }
        return true;
    }

    bool RootWasObject() const { return rootIsObject_ && !rootIsOther_; }
    std::size_t Skipped() const { return skipped_.size(); }

private:
    enum class Kind { String, Boolean, Other };
    enum class Member { Language, Code, Enabled, RightToLeft, Terms, Other };

    bool Close() {
        --depth_;
        // Back among the root's members, the terms object is over. Closing a value nested inside
        // it returns to depth 2 and leaves the flag set.
        if (depth_ == 1) inTerms_ = false;
        return true;
    }

    void ClearTerms() {
        file_.terms.clear();
        skipped_.clear();
    }

    // A member given again replaces what it gave before, so each value sets its slot whole.
    bool Scalar(Kind kind, std::string_view text, bool flag) {
        if (depth_ == 0) {
            // Reached when the root is a scalar or an array, which RootWasObject then refuses.
            rootIsOther_ = true;
        } else if (depth_ == 1) {
            switch (member_) {
                case Member::Language:
                    file_.language = kind == Kind::String ? std::optional<std::string>(text) : std::nullopt;
                    break;
                case Member::Code:
                    file_.code = kind == Kind::String ? std::optional<std::string>(text) : std::nullopt;
                    break;
                case Member::Enabled:
                    file_.enabled = FlagOf(kind, flag);
                    break;
                case Member::RightToLeft:
                    file_.rightToLeft = FlagOf(kind, flag);
                    break;
                case Member::Terms:
                    file_.termsKind = TermFile::Terms::NotAnObject;
                    ClearTerms();
                    break;
                case Member::Other:
                    break;
            }
        } else if (depth_ == 2 && inTerms_) {
            if (kind == Kind::String) {
                // The name must leave skipped_ before term_ is moved from; the next key assigns
                // term_ anew.
                if (!skipped_.empty()) skipped_.erase(term_);
                file_.terms.insert_or_assign(std::move(term_), std::string(text));
            } else {
                // A name is in terms or in skipped_, not in both: "a":"x" followed by "a":5
                // removes the translation and counts one skipped term, and a later "a":"z"
                // reverses that.
                file_.terms.erase(term_);
                skipped_.insert(std::move(term_));
            }
        }
        return true;
    }

    static TermFile::Flag FlagOf(Kind kind, bool flag) {
        // A wrong type gets its own value, so it can be told from a missing member, which stays
        // Absent.
        if (kind != Kind::Boolean) return TermFile::Flag::NotABoolean;
        return flag ? TermFile::Flag::True : TermFile::Flag::False;
    }

    TermFile& file_;
    std::size_t depth_ = 0;
    bool rootIsObject_ = false;
    bool rootIsOther_ = false;
    bool inTerms_ = false;
    Member member_ = Member::Other;
    std::string term_;
    std::unordered_set<std::string> skipped_;
};

}  // namespace

TermFile TermFile::Read(std::string_view text) {
    TermFile file;
    TermFileEvents events(file);
    std::string error;
    const bool parsed = JsonDetail::ReadJsonEvents(text, false, events, error);
    // A parse error can come after members were already stored, so a fresh TermFile is returned
    // and not the half-filled one.
    if (!parsed || !events.RootWasObject()) return TermFile{};
    file.object = true;
    file.skippedTerms = events.Skipped();
    return file;
}

}  // namespace Engine
