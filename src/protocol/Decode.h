#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/parse_context.h>
#include <google/protobuf/stubs/stringpiece.h>

// Every generated class's unknown-field walk, declared for the typed decode below.
#include "protocol/UnknownFieldDrop.h"

namespace google::protobuf {
class Message;
class MessageLite;
}  // namespace google::protobuf

namespace ProtoNetWorkMessage {

inline constexpr int kDecodeRecursionLimit = 64;
inline constexpr int kDecodeTotalBytesLimit = 64 << 20;

// The one way a received body becomes a message object; every receive path goes through it.
// `into` is cleared first, so the result holds exactly what the body carries: an empty body gives
// the default object. Fields the class does not know, or that arrive with another wire type, are
// dropped and never re-encoded. A body cut inside a field, a stray tag 0 or end-group, nesting
// deeper than kDecodeRecursionLimit or more than kDecodeTotalBytesLimit bytes fail: `into` is
// left cleared and `error`, when given, says what failed. Safe to call from any thread.
bool Decode(google::protobuf::Message& into, const void* data, std::size_t size,
            std::string* error = nullptr);

namespace detail {

// Drops the unknown fields of a decoded message; false when they nest it too deep.
using DropFunction = bool (*)(google::protobuf::Message&);
// Clears `into` and describes the failure; always false.
bool Fail(google::protobuf::Message& into, std::size_t size, std::string_view what, std::string* error);

// The library keeps a message's unknown fields in MessageLite's protected metadata; a derived
// class reaches it. The base is named through T so that it is only needed where T is complete.
template <class T>
struct UnknownProbe : std::conditional_t<true, google::protobuf::MessageLite, T> {
    static bool Any(const T& message) {
        return (message.*(&UnknownProbe::_internal_metadata_)).have_unknown_fields();
    }
};

}  // namespace detail

// The same decode for a message class known where it is called (a handler's own), which calls its
// class's walk directly instead of finding it per body. Generated classes are final, so the static
// type is the dynamic one.
// Separate constraints, checked in order: where only a declaration of Message is seen, the
// generic overload's own type must not reach the final check, which needs a complete type.
template <class T>
requires(!std::is_same_v<T, google::protobuf::Message>) &&
    std::is_final_v<T>&& std::is_base_of_v<google::protobuf::Message, T> bool Decode(
        T& into, const void* data, std::size_t size, std::string* error = nullptr) {
    // A class from outside the protocol has no generated walk: the library's own road.
    constexpr bool kWalked = requires {
        detail::DropUnknown(into, 0);
    };
    if (!kWalked || size > static_cast<std::size_t>(kDecodeTotalBytesLimit))
        return Decode(static_cast<google::protobuf::Message&>(into), data, size, error);
    // The library's partial flat-array parse (every class of the protocol is proto3, without
    // required fields, so the full parse's initialisation check could only answer yes), spelt out
    // for a class known here: its clear and its parse are direct calls instead of the entry point's
    // two virtual ones, the second of which a stream of mixed messages keeps mispredicting. Same
    // nesting limit and end check as the entry point.
    into.Clear();
    // An empty body may come without an address; the context copies from it all the same.
    const char* bytes = size ? static_cast<const char*>(data) : "";
    const char* at = nullptr;
    google::protobuf::internal::ParseContext context(
        google::protobuf::io::CodedInputStream::GetDefaultRecursionLimit(), false, &at,
        google::protobuf::StringPiece(bytes, size));
    at = into._InternalParse(at, &context);
    if (!at || !context.EndedAtLimit()) [[unlikely]]
        return detail::Fail(into, size, "malformed body", error);
    // Most bodies carry no unknown field: a flat one then needs no walk at all.
    if constexpr (!detail::kHoldsRecords<T>) {
        if (!detail::UnknownProbe<T>::Any(into))
            return true;
    }
    if constexpr (kWalked) {
        if (!detail::DropUnknown(into, 0))
            return detail::Fail(into, size, "nested deeper than 64 levels", error);
    }
    return true;
}

}  // namespace ProtoNetWorkMessage
