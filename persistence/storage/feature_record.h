#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "persistence/storage/feature_record_store.h"

namespace Orvyn::Persistence {

// A feature's saved record of type T on the shared rules of FeatureRecordStore: a component of
// the scene that the feature finds in the library. The file text is the general writer's JSON
// of T (keys are the field names, in their order).
template <Engine::JsonRecord T>
class FeatureRecord : public FeatureRecordStore {
public:
    // None before the feature first saved one (or after a text that did not read).
    const std::optional<T>& GetData() {
        EnsureLoaded();
        return data_;
    }
    // The held record, for a feature that writes into it in place; SaveData writes it as it is.
    std::optional<T>& MutableData() {
        EnsureLoaded();
        return data_;
    }
    // Replaces the record and saves it; false while saving is off or when the write failed.
    bool SetData(std::optional<T> data) {
        EnsureLoaded();
        data_ = std::move(data);
        return SaveData();
    }

    // The record as its file text.
    static std::string ToText(const T& data) { return Engine::FullJson::ToJson(data); }

    // The batch's text made on the save writer's thread from a copy of the record taken at the
    // frame's end: copying the fields costs the frame a fraction of writing them out.
    std::function<std::string()> SaveSnapshot() override {
        if (!data_) return [] { return std::string("null"); };
        return [copy = *data_, text = RecordTextMaker()] { return text(copy); };
    }

protected:
    using FeatureRecordStore::FeatureRecordStore;

    // How the record becomes its file text. It runs on the save writer's thread too, so it reads
    // nothing but the record it is given; a record of another serialiser names its own here.
    using TextMaker = std::string (*)(const T&);
    virtual TextMaker RecordTextMaker() const { return &FeatureRecord::ToText; }

    bool HasRecord() const override { return data_.has_value(); }
    // Final: a record text of its own goes through RecordTextMaker, so that its snapshot matches.
    std::string RecordText() const final { return RecordTextMaker()(*data_); }
    void ClearRecord() override { data_.reset(); }
    std::vector<Engine::FieldReadFailure> ReadRecord(const Engine::JsonDetail::Json& object) override {
        T record;
        std::vector<Engine::FieldReadFailure> failures = Engine::ReadFieldByFieldDeep(object, record);
        data_ = std::move(record);
        return failures;
    }
    void RepairRecord() override {
        if (data_) Repair(*data_);
    }
    // The feature's ranges: holds each counter, index and balance of the record just read within
    // its range, telling each repair through ReportRepaired.
    virtual void Repair(T& /*record*/) {}

private:
    std::optional<T> data_;
};

}  // namespace Orvyn::Persistence
