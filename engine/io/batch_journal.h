#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The journal of one save batch: which targets the batch replaces and what each new text is
// (its size and 64-bit FNV-1a), so that a start after a kill can finish the batch's renames or
// know it never began them. Files::WriteAllTexts writes it once every staged text is on the
// disk and deletes it once every rename is; Files::RemoveStaleTemporaries reads it back.
//
// The text, one line each, every line ending in '\n':
//   merge-zelkin save batch 1
//   id <16 hex digits>                              new for every batch
//   file <size> <16 hex digits> <target>            once per target, at least two
//   end <16 hex digits>                             FNV-1a of every byte before this line
// A target is relative to the journal's folder, '/'-separated, '\' and line breaks escaped as
// "\\" and "\n". A journal cut short, changed, naming a target outside its folder or one
// named as a journal or a staged text reads as nothing: the batch it started had renamed
// nothing yet.
struct BatchJournal {
    static constexpr const char* kFileName = "merge-zelkin.batch";
    // The staged copy of a target is "<target's name>.<batch id>.staged" beside it: a journal a
    // kill left behind can never point at the staged texts of a later batch.
    static constexpr const char* kStagedSuffix = ".staged";

    struct Entry {
        std::filesystem::path target;  // relative to the journal's folder
        uint64_t size = 0;
        uint64_t hash = 0;
    };

    std::string id;
    std::vector<Entry> entries;

    std::string Encode() const;
    static std::optional<BatchJournal> Decode(std::string_view text);

    // A fresh batch id: 16 hex digits from the process, the clock and a counter.
    static std::string NewId();
    static std::filesystem::path StagedPathFor(const std::filesystem::path& target, std::string_view id);
    // The deepest folder holding every target, where the batch's journal goes.
    static std::filesystem::path FolderFor(const std::vector<std::filesystem::path>& targets);
};

}  // namespace Engine
