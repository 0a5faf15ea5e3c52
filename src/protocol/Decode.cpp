#include "protocol/Decode.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <climits>
#include <cstdint>
#include <string_view>

#include "platform/Log.h"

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

void Describe(std::string* error, const google::protobuf::Message& into, std::size_t size,
              std::string_view what, int position) {
    if (!error)
        return;
    *error = "cannot decode " + into.GetTypeName() + " from " + std::to_string(size) +
             " bytes: " + std::string(what);
    if (position >= 0)
        *error += " (stopped at byte " + std::to_string(position) + ")";
}

}  // namespace

bool Decode(google::protobuf::Message& into, const void* data, std::size_t size, std::string* error) {
    (void)kLogRouted;
    into.Clear();
    if (size > static_cast<std::size_t>(INT_MAX)) {
        Describe(error, into, size, "body larger than one stream may be", -1);
        return false;
    }
    google::protobuf::io::CodedInputStream input(static_cast<const std::uint8_t*>(data),
                                                 static_cast<int>(size));
    input.SetRecursionLimit(kDecodeRecursionLimit);
    input.SetTotalBytesLimit(kDecodeTotalBytesLimit);
    if (!into.MergeFromCodedStream(&input)) {
        into.Clear();
        Describe(error, into, size,
                 "malformed body (cut inside a field, bad length or varint, too deep or too long)",
                 input.CurrentPosition());
        return false;
    }
    if (!input.ConsumedEntireMessage()) {
        into.Clear();
        Describe(error, into, size, "tag 0 or end-group inside the body", input.CurrentPosition());
        return false;
    }
    into.DiscardUnknownFields();
    return true;
}

}  // namespace ProtoNetWorkMessage
