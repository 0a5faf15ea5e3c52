/*
 * Stores the exp of each received message in GameHelpers and in ShouWeiWuShengMgr; both are
 * overwritten, not added to.
 */
#include "growth/character/GuardExpProcesser.h"

#include "core/Finder.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "helpers/GameHelpers.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_guard_exp);

namespace NetWorkMessage {

void Processergs2c_guard_exp::process() {
    GameHelpers::guardexp = m_ProtoObj->exp();
    ShouWeiWuShengMgr::instance().SetGuardExp(m_ProtoObj->exp());
}

}  // namespace NetWorkMessage
