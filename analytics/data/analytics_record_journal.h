#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "analytics/data/core_game_analytics_data.h"
#include "engine/json/json_detail.h"

namespace Orvyn::Analytics {

// The analytics record grows with weeks of play (every reward id in several tables), and a
// merge changes a handful of its counters. Written whole at every batch, a 1 MB record cost
// every merge a megabyte of disk; so, while the save writer batches, a batch writes only what
// changed since the last write: one small piece, a file of its own in the folder
// "CoreGameAnalyticsData.journal" beside the record, in the same batch as the records the
// action changed. The next start applies the pieces over the record in order and writes the
// record whole again (a fold), as it does after many pieces.
//
// A piece is a JSON array of changes, each [path] (the value at the path is gone) or
// [path, value] (the value at the path is set), the path an array of keys from the record's
// top. Each change sets what the value is, not how it moved, so a piece applied twice (over a
// fold that already holds it) leaves the record as once: the fold writes the record with a
// marker ("folded", the last piece it holds) in one batch, and the pieces up to a marker found
// on the disk are deleted. A piece that does not read is left out with an error line; the
// others still apply.
//
// With the writer stopped (tests, tools) each write reaches the disk at once: the record is
// written whole, as before.
class AnalyticsRecordJournal {
public:
    AnalyticsRecordJournal() = delete;

    static constexpr const char* kFolderName = "CoreGameAnalyticsData.journal";
    static constexpr const char* kFoldedName = "folded";
    static constexpr const char* kPieceExtension = ".json";
    // A session of a few hours at one batch a second; the folder and the next start's reading
    // stay bounded.
    static constexpr std::size_t kFoldAfterPieces = 512;

    static std::filesystem::path Folder();
    static std::filesystem::path PiecePath(std::uint64_t sequence);

    // Applies the pieces the record does not hold yet, in order, to the record's document (an
    // object); the count applied. Deletes the pieces a fold on the disk holds.
    static std::size_t Replay(Engine::JsonDetail::Json& document);
    // The record did not read: its pieces change a record that is gone, so they go too.
    static void Discard();
    // The record as its file (with the pieces) now holds it: the next piece holds what changes after.
    static void Rebase(const CoreGameAnalyticsData& data);
    // Writes what changed since the last write: a piece, or the record whole when the writer
    // is stopped, no piece has a base yet or the pieces reached kFoldAfterPieces. False when a
    // write failed or saving is held back (what changed then goes with the next write).
    static bool Save(const CoreGameAnalyticsData& data);
    // Writes the record whole (with the marker while the writer batches).
    static bool Fold(const CoreGameAnalyticsData& data);

    // The changes from the rebased record to `data` as a piece's text ("" when none); the base
    // becomes `data`.
    static std::string Changes(const CoreGameAnalyticsData& data);
    // Applies one piece's text to the document; false (nothing applied) when it does not read.
    static bool Apply(const std::string& piece, Engine::JsonDetail::Json& document);

    // Pieces written or found since the record was last written whole.
    static std::size_t PiecesSinceFold();
    // As a new process finds it.
    static void ResetProcessState();
};

}  // namespace Orvyn::Analytics
