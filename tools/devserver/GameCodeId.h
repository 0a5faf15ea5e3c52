#pragma once

#include "protocol/GameCode.h"

// The frame id a message code travels under.
constexpr int Id(ProtoNetWorkMessage::GameCode code) {
    return static_cast<int>(code);
}
