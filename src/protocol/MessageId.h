#pragma once

#include "protocol/GameCode.h"

namespace ProtoNetWorkMessage {

// The id a class is sent under. Only classes that GameCode names have one, so sending a record
// or a class without an id does not compile.
template <class T>
struct MessageId;

template <class T>
inline constexpr GameCode IdOf = MessageId<T>::value;

template <class... T>
struct MessageTypeList {};

}  // namespace ProtoNetWorkMessage

// Generated from the message options of the .proto files: MessageId<T> for every class with an
// id, and IdentifiedMessages, the list of those classes.
#include "protocol/MessageIdTable.h"
