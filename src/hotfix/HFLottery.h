#pragma once

#include <cstdint>

#include "platform/module/Value.h"

namespace HotFix {

// The draws' server frames that reach the module: those the client's own code has no use for are
// logged and dropped here, so they never read as unknown frames. Runs on a socket worker.
class HFLottery {
public:
    // Whether the frame was one of the draws'.
    static bool Handle(std::int32_t id, const Engine::Module::Bytes& body);
};

}  // namespace HotFix
