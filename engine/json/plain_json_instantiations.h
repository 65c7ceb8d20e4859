#pragma once

// nlohmann::json's members, iterators, printer and text readers are compiled once, in
// json_instantiations.cpp (see json_instantiations.h). This half names no header of the game,
// so the precompiled headers carry it to every file, the tests' own uses of nlohmann::json
// included.

#include <string>

#include <nlohmann/json.hpp>

namespace Engine::JsonInstantiations {

using PlainJson = nlohmann::json;
// What Json::parse reads from: a string, characters, a stream.
using StringInput = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
using CharsInput = nlohmann::detail::iterator_input_adapter<const char*>;
using StreamInput = nlohmann::detail::input_stream_adapter;

}  // namespace Engine::JsonInstantiations

extern template class nlohmann::basic_json<>;
extern template class nlohmann::detail::iter_impl<const Engine::JsonInstantiations::PlainJson>;
extern template class nlohmann::detail::serializer<Engine::JsonInstantiations::PlainJson>;
extern template class nlohmann::detail::lexer<Engine::JsonInstantiations::PlainJson,
                                              Engine::JsonInstantiations::StringInput>;
extern template class nlohmann::detail::lexer<Engine::JsonInstantiations::PlainJson,
                                              Engine::JsonInstantiations::CharsInput>;
extern template class nlohmann::detail::lexer<Engine::JsonInstantiations::PlainJson,
                                              Engine::JsonInstantiations::StreamInput>;
extern template class nlohmann::detail::parser<Engine::JsonInstantiations::PlainJson,
                                               Engine::JsonInstantiations::StringInput>;
extern template class nlohmann::detail::parser<Engine::JsonInstantiations::PlainJson,
                                               Engine::JsonInstantiations::CharsInput>;
extern template class nlohmann::detail::parser<Engine::JsonInstantiations::PlainJson,
                                               Engine::JsonInstantiations::StreamInput>;
