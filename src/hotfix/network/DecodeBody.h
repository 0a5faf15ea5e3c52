#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DebugHelper.h"
#include "platform/module/Value.h"
#include "protocol/Decode.h"

namespace HotFix::Network {

// A frame body the module handles itself, decoded; null (and logged) when it does not decode.
template <class T>
std::shared_ptr<T> DecodeBody(std::int32_t id, const Engine::Module::Bytes& body) {
    auto message = std::make_shared<T>();
    std::string error;
    if (!ProtoNetWorkMessage::Decode(*message, body.data(), body.size(), &error)) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(
                DebugTypeEnum::NetWorkLog,
                "HotFix: message " + std::to_string(id) + " dropped, its body does not decode: " + error);
        return nullptr;
    }
    return message;
}

}  // namespace HotFix::Network
