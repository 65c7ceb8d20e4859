#pragma once

#include <functional>
#include <string>

namespace Orvyn::Persistence {

// A data manager with a save file: a scene component that owns one record and is its only
// writer. The record travels as opaque text (JSON in practice) between the manager, the
// storage and the cloud; nobody else interprets it.
class IGameDataManager {
public:
    virtual ~IGameDataManager() = default;

    // The record's id: also its file name ("GameData/<id>.json") and its cloud key. Every
    // implementer returns its component identifier, so it must be unique and stable.
    virtual std::string GetId() = 0;

    // The whole record as text, ready to be stored.
    virtual std::string GetSaveData() = 0;

    // A copy of the record's data that builds the text GetSaveData would, for the save writer to
    // build on its own thread (Engine::SaveWriter::WriteBuilt: it must hold no reference to the
    // manager or to anything the frame changes). For a record whose text costs more to build than
    // its data to copy. Empty (the default): GetSaveData builds the text in the frame.
    virtual std::function<std::string()> SaveSnapshot() { return {}; }

    // Replaces the record by the given text. The empty text means no record was saved: set up
    // the defaults (and take legacy data where the manager has any).
    //
    // Returns false only when a non-empty text could not be read. The manager must then have
    // set up its defaults exactly as for the empty text, and must not have saved anything:
    // the loader keeps the unreadable file aside as evidence before it writes the defaults.
    // Returns true for the empty text and for every text that was read.
    virtual bool SetSaveData(const std::string& data) = 0;

    // Stores the current record now. Every implementer does this with
    // GameDataStorage::SaveData(this) and returns its result (false: not written, or parked
    // while saving is off).
    virtual bool SaveData() = 0;

    // False while the manager holds no record at all (a feature the player never started): the
    // loader then writes nothing back for it, so no file appears that the manager itself would
    // not have written.
    virtual bool HoldsRecord() { return true; }
};

}  // namespace Orvyn::Persistence
