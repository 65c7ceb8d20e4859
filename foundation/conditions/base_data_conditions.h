#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/json_full_profile.h"

namespace Orvyn::Foundation {

// A condition attached to an entry of a data asset (a reward set, a stage): the entry is
// used only while it passes. In JSON a condition is an object naming its kind,
// {"$type": "TrueDataConditions"}; the kinds carry no fields.
class BaseDataConditions {
public:
    virtual ~BaseDataConditions() = default;
    virtual bool IsConditionPassed() const = 0;
    // The kind's name in JSON.
    virtual std::string_view TypeTag() const = 0;
};

// Passes while the collections feature is unlocked; fails (logged) when no collections
// manager is in the component library.
class CollectionDataConditions : public BaseDataConditions {
public:
    bool IsConditionPassed() const override;
    std::string_view TypeTag() const override { return "CollectionDataConditions"; }
};

class TrueDataConditions : public BaseDataConditions {
public:
    bool IsConditionPassed() const override { return true; }
    std::string_view TypeTag() const override { return "TrueDataConditions"; }
};

// The kinds by type tag. The two kinds above are known from the start; a feature adds its
// own with Register before its data assets are read.
struct DataConditionsFactory {
    static constexpr const char* kTypeKey = "$type";

    using Creator = std::function<std::shared_ptr<BaseDataConditions>()>;
    // False (and a warning) when the tag is taken; the first owner keeps it.
    static bool Register(std::string tag, Creator creator);
    // Null for an unknown tag.
    static std::shared_ptr<BaseDataConditions> Create(std::string_view tag);
};

}  // namespace Orvyn::Foundation

// A condition field of a data asset: null for none; a kind that is unknown fails the read.
template <>
struct Engine::FullJsonAdapter<std::shared_ptr<Orvyn::Foundation::BaseDataConditions>> {
    static Engine::JsonDetail::Json Write(const std::shared_ptr<Orvyn::Foundation::BaseDataConditions>& condition);
    static bool Read(const Engine::JsonDetail::Json& json,
                     std::shared_ptr<Orvyn::Foundation::BaseDataConditions>& condition);
};
