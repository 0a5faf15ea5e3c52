#include "hotfix/HFLottery.h"

#include <array>
#include <string>

#include "core/DebugHelper.h"

namespace HotFix {
namespace {

// The turntable's info and result, the score wheel, the turntable depot, the gold-egg lottery and
// the special lottery's notice: nothing of this edition reads them.
constexpr std::array<std::int32_t, 14> kDropped{27010, 27012, 27026, 27028, 27029, 27034, 27036,
                                                27038, 27040, 27041, 32296, 32298, 32300, 32319};

}  // namespace

bool HFLottery::Handle(std::int32_t id, const Engine::Module::Bytes& body) {
    for (std::int32_t dropped : kDropped)
        if (dropped == id) {
            if (DebugHelper::m_debugWarn)
                DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                        "HotFix: draw message " + std::to_string(id) + " of " +
                                            std::to_string(body.size()) + " bytes dropped");
            return true;
        }
    return false;
}

}  // namespace HotFix
