/*
 * Emits the code behind the extern template declarations, for the library's default JSON type and
 * for the one that stores objects in JsonObjectMap. The two lists must change together: a
 * declaration whose definition is gone from here leaves its users with unresolved symbols at link
 * time.
 */
#include "engine/json/json_instantiations.h"

// The one copy of what the header declares.

template class nlohmann::basic_json<>;
template class nlohmann::detail::iter_impl<const Engine::JsonInstantiations::PlainJson>;
template class nlohmann::detail::serializer<Engine::JsonInstantiations::PlainJson>;
template class nlohmann::detail::lexer<Engine::JsonInstantiations::PlainJson, Engine::JsonInstantiations::StringInput>;
template class nlohmann::detail::lexer<Engine::JsonInstantiations::PlainJson, Engine::JsonInstantiations::CharsInput>;
template class nlohmann::detail::lexer<Engine::JsonInstantiations::PlainJson, Engine::JsonInstantiations::StreamInput>;
template class nlohmann::detail::parser<Engine::JsonInstantiations::PlainJson, Engine::JsonInstantiations::StringInput>;
template class nlohmann::detail::parser<Engine::JsonInstantiations::PlainJson, Engine::JsonInstantiations::CharsInput>;
template class nlohmann::detail::parser<Engine::JsonInstantiations::PlainJson, Engine::JsonInstantiations::StreamInput>;

template class nlohmann::basic_json<Engine::JsonObjectMap>;
template class nlohmann::detail::iter_impl<const Engine::JsonInstantiations::OrderedJson>;
template class nlohmann::detail::serializer<Engine::JsonInstantiations::OrderedJson>;
// The ordered type's lexer and parser are listed for StringInput alone, matching the header; a
// parse from another input type is instantiated in the file that uses it.
template class nlohmann::detail::lexer<Engine::JsonInstantiations::OrderedJson,
                                       Engine::JsonInstantiations::StringInput>;
template class nlohmann::detail::parser<Engine::JsonInstantiations::OrderedJson,
                                        Engine::JsonInstantiations::StringInput>;
// Instantiating basic_json explicitly does not do so for its object container, so the container
// needs its own line.
template class Engine::JsonObjectMap<std::string, Engine::JsonInstantiations::OrderedJson>;
