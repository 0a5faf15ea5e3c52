#include "protocol/Decode.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "platform/Log.h"
#include "protocol/UnknownFieldWalk.h"

namespace ProtoNetWorkMessage {
namespace {

void RouteToEngineLog(google::protobuf::LogLevel level, const char* filename, int line,
                      const std::string& message) {
    std::string text =
        "protobuf: " + message + " (" + (filename ? filename : "?") + ":" + std::to_string(line) + ")";
    switch (level) {
        case google::protobuf::LOGLEVEL_INFO:
            Engine::Log::Message(text);
            break;
        case google::protobuf::LOGLEVEL_WARNING:
            Engine::Log::Warning(text);
            break;
        default:
            Engine::Log::Error(text);
            break;
    }
}

// The library logs through one global handler; take it over as soon as the protocol is loaded,
// before any message is parsed or built.
const bool kLogRouted = [] {
    google::protobuf::SetLogHandler(&RouteToEngineLog);
    return true;
}();

// Keyed by the type_info object itself: each generated class has exactly one, in this library. An
// open-addressed table of pointers keeps the look-up to a few instructions per body.
class DropRegistry {
public:
    void Add(const std::type_info* type, detail::DropFunction drop) {
        // One slot always stays free so that a look-up ends; past that, classes take the slow road.
        if (count_ == kSize - 1)
            return;
        for (std::size_t i = Slot(type);; i = (i + 1) & kMask) {
            if (!slots_[i].type || slots_[i].type == type) {
                count_ += slots_[i].type ? 0 : 1;
                slots_[i] = {type, drop};
                return;
            }
        }
    }
    detail::DropFunction Find(const std::type_info* type) const {
        for (std::size_t i = Slot(type);; i = (i + 1) & kMask) {
            if (slots_[i].type == type)
                return slots_[i].drop;
            if (!slots_[i].type)
                return nullptr;
        }
    }

private:
    // About four times the protocol's classes, so that probes stay short.
    static constexpr std::size_t kSize = 4096, kMask = kSize - 1;
    static std::size_t Slot(const std::type_info* type) {
        return static_cast<std::size_t>(
            (reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 52);
    }
    struct Entry {
        const std::type_info* type = nullptr;
        detail::DropFunction drop = nullptr;
    };
    std::array<Entry, kSize> slots_{};
    std::size_t count_ = 0;
};

DropRegistry& Drops() {
    static DropRegistry registry;
    return registry;
}

// Classes without a generated walk (none of the protocol's): the limits on a coded stream, and the
// library's own drop of unknown fields.
bool DecodeThroughStream(google::protobuf::Message& into, const void* data, std::size_t size,
                         std::string* error) {
    google::protobuf::io::CodedInputStream input(static_cast<const std::uint8_t*>(data),
                                                 static_cast<int>(size));
    input.SetRecursionLimit(kDecodeRecursionLimit);
    input.SetTotalBytesLimit(kDecodeTotalBytesLimit);
    if (!into.MergeFromCodedStream(&input) || !input.ConsumedEntireMessage())
        return detail::Fail(into, size, "malformed body", error);
    into.DiscardUnknownFields();
    return true;
}

}  // namespace

namespace detail {

bool Fail(google::protobuf::Message& into, std::size_t size, std::string_view what, std::string* error) {
    into.Clear();
    if (error)
        *error = "cannot decode " + into.GetTypeName() + " from " + std::to_string(size) +
                 " bytes: " + std::string(what);
    return false;
}

int UnknownGroupDepth(const google::protobuf::UnknownFieldSet& set) {
    int deepest = 0;
    for (int i = 0; i < set.field_count(); ++i) {
        const auto& field = set.field(i);
        if (field.type() == google::protobuf::UnknownField::TYPE_GROUP)
            deepest = std::max(deepest, 1 + UnknownGroupDepth(field.group()));
    }
    return deepest;
}

// Called while the library loads, before any decode; read-only afterwards.
bool RegisterUnknownDrops(const DropEntry* entries, int count) {
    for (int i = 0; i < count; ++i)
        Drops().Add(entries[i].type, entries[i].drop);
    return true;
}

}  // namespace detail

bool Decode(google::protobuf::Message& into, const void* data, std::size_t size, std::string* error) {
    (void)kLogRouted;
    // A longer body would have to be read past the limit, so it fails whatever it holds.
    if (size > static_cast<std::size_t>(kDecodeTotalBytesLimit))
        return detail::Fail(into, size, "longer than one stream may be", error);
    detail::DropFunction drop = Drops().Find(&typeid(into));
    if (!drop) {
        into.Clear();
        return DecodeThroughStream(into, data, size, error);
    }
    // The flat-array parse is the library's fastest and as strict as a coded stream that must be read
    // to its end (a stray tag 0 or end-group fails); only its nesting limit is wider (100), and the
    // walk that drops the unknown fields checks the narrower one, since only unknown groups can nest
    // that deep.
    // Partial, as in the typed decode: the protocol has no required fields to check.
    if (!into.ParsePartialFromArray(data, static_cast<int>(size)))
        return detail::Fail(into, size, "malformed body", error);
    if (!drop(into))
        return detail::Fail(into, size, "nested deeper than 64 levels", error);
    return true;
}

}  // namespace ProtoNetWorkMessage
