#pragma once

#include <cstdint>

#include "platform/module/Value.h"

class TurntableActivityData;

namespace HotFix {

// The draws' server frames that reach the module. The lucky turntable's info and draw result are
// handled here; those the client's own code has no use for are logged and dropped, so they never
// read as unknown frames. Runs on a socket worker.
class HFLottery {
public:
    static constexpr std::int32_t kTurntableInfoId = 27010;
    static constexpr std::int32_t kTurntableId = 27012;
    // The text that names the turntable's tab when the activity table has no row for it.
    static constexpr int kTurntableName = 311300001;

    // Whether the frame was one of the draws'.
    static bool Handle(std::int32_t id, const Engine::Module::Bytes& body);

    // Socket worker: decode now, apply on the main thread. The info feeds the turntable activity,
    // made and registered on its first info; the result raises the draw's success with the items
    // won, or its failure with the code.
    static void OnTurntableInfo(const Engine::Module::Bytes& body);
    static void OnTurntable(const Engine::Module::Bytes& body);

    // Main thread: the registered turntable activity, made from the activity table's row of its
    // kind (or a row of its own) and registered when there is none; null (logged) when its id is
    // held by an activity of another kind.
    static TurntableActivityData* Turntable();
};

}  // namespace HotFix
