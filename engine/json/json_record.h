#pragma once

#include <type_traits>

#include <nlohmann/json.hpp>

// Declares a record's JSON fields once, in order, for both JSON profiles
// (json_engine_profile.h and json_full_profile.h):
//
//     struct CellPlayerData { ItemType itemType{}; std::string data; };
//     MZ_JSON_RECORD(CellPlayerData, itemType, data)
//
// The key of each field is its name exactly as written, so a misspelt member stays misspelt
// on disk. Place the macro right after the struct, in the same namespace (it is found by
// argument-dependent look-up). Up to 63 fields.
//
// MZ_JSON_RECORD_INTRUSIVE(Type, fields...) goes inside the class, for private fields.
// MZ_JSON_RECORD_DERIVED(Type, Base, fields...) writes the base record's fields first (the
// base needs its own declaration), then the listed ones.
//
// What the macro makes is a field visitor, MzJsonVisitFields(record, visitor), calling
// visitor(name, field) for every field in order; each profile is a set of readers and writers
// over field types, driven by it.

#define MZ_JSON_DETAIL_VISIT_FIELD(field) mzVisitor(#field, mzSelf.field);
#define MZ_JSON_DETAIL_VISIT_FIELDS(...) \
    __VA_OPT__(NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MZ_JSON_DETAIL_VISIT_FIELD, __VA_ARGS__)))

#define MZ_JSON_RECORD(Type, ...)                                                 \
    template <class MzSelf, class MzVisitor>                                      \
        requires std::is_same_v<std::remove_const_t<MzSelf>, Type>                \
    inline void MzJsonVisitFields(MzSelf& mzSelf, MzVisitor&& mzVisitor) {        \
        (void)mzSelf;                                                             \
        (void)mzVisitor;                                                          \
        MZ_JSON_DETAIL_VISIT_FIELDS(__VA_ARGS__)                                  \
    }

#define MZ_JSON_RECORD_INTRUSIVE(Type, ...)                                       \
    template <class MzSelf, class MzVisitor>                                      \
        requires std::is_same_v<std::remove_const_t<MzSelf>, Type>                \
    friend void MzJsonVisitFields(MzSelf& mzSelf, MzVisitor&& mzVisitor) {        \
        (void)mzSelf;                                                             \
        (void)mzVisitor;                                                          \
        MZ_JSON_DETAIL_VISIT_FIELDS(__VA_ARGS__)                                  \
    }

#define MZ_JSON_RECORD_DERIVED(Type, Base, ...)                                   \
    template <class MzSelf, class MzVisitor>                                      \
        requires std::is_same_v<std::remove_const_t<MzSelf>, Type>                \
    inline void MzJsonVisitFields(MzSelf& mzSelf, MzVisitor&& mzVisitor) {        \
        using MzBase = std::conditional_t<std::is_const_v<MzSelf>, const Base, Base>; \
        MzJsonVisitFields(static_cast<MzBase&>(mzSelf), mzVisitor);               \
        MZ_JSON_DETAIL_VISIT_FIELDS(__VA_ARGS__)                                  \
    }

namespace Engine {

namespace JsonRecordDetail {

struct ProbeVisitor {
    template <class Field>
    void operator()(const char*, Field&) const {}
};

// Only the overloads the macros make, found by argument-dependent look-up, take part.
void MzJsonVisitFields() = delete;

template <class T>
concept HasFields = requires(T& record) { MzJsonVisitFields(record, ProbeVisitor{}); };

template <class T, class Visitor>
void Visit(T& record, Visitor& visitor) {
    MzJsonVisitFields(record, visitor);
}

}  // namespace JsonRecordDetail

// A type declared with one of the MZ_JSON_RECORD macros.
template <class T>
concept JsonRecord = JsonRecordDetail::HasFields<std::remove_cv_t<T>>;

// Calls visitor(name, field) for each declared field in order; field is const when the
// record is.
template <JsonRecord T, class Visitor>
void VisitJsonFields(T& record, Visitor&& visitor) {
    JsonRecordDetail::Visit(record, visitor);
}

}  // namespace Engine
