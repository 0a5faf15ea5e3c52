#pragma once

#include <cstddef>
#include <string>

namespace google::protobuf {
class Message;
}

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

}  // namespace ProtoNetWorkMessage
