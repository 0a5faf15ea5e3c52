#pragma once

// What the generated unknown-field walk (<file>.drop.cc, written at build time from the .proto
// files) shares with the decode function.

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <typeinfo>

#include "protocol/Decode.h"

namespace ProtoNetWorkMessage::detail {

// Proto3 classes have no unknown-field accessors, and going through reflection for every record
// costs more than the rest of the walk; the library keeps them in MessageLite's metadata, which a
// pointer to the protected member reaches.
struct MetadataOf : google::protobuf::MessageLite {
    static constexpr google::protobuf::internal::InternalMetadata google::protobuf::MessageLite::*kMember =
        &MetadataOf::_internal_metadata_;
};

// Deepest nesting of the groups in `set` (a group inside a group counts two).
int UnknownGroupDepth(const google::protobuf::UnknownFieldSet& set);

// Drops the unknown fields of `message`, a record nested `depth` levels below the decoded body.
// False when unknown groups there nest the body deeper than the decode limit.
inline bool ClearUnknown(google::protobuf::MessageLite& message, int depth) {
    auto& metadata = message.*MetadataOf::kMember;
    if (!metadata.have_unknown_fields())
        return true;
    auto* unknown = metadata.mutable_unknown_fields<google::protobuf::UnknownFieldSet>();
    if (unknown->empty())
        return true;
    if (depth + UnknownGroupDepth(*unknown) > kDecodeRecursionLimit)
        return false;
    unknown->Clear();
    return true;
}

struct DropEntry {
    const std::type_info* type;
    DropFunction drop;
};

// The generated files register their classes while the library loads.
bool RegisterUnknownDrops(const DropEntry* entries, int count);

}  // namespace ProtoNetWorkMessage::detail
