/*
 * Registers the handlers for the castle war's and castle suit's server messages and passes their
 * contents to NewShaBaKeManager. Suit replies change state only on ret_code 0. The war's pushes
 * are forwarded without a check, and the apply reply is the one handler here that raises UI events
 * itself.
 */
#include "pvp/NewShaBaKeProcessers.h"

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "pvp/NewShaBaKeManager.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sbk_equip_level);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sbk_equip_on);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sbk_equip_down);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_newsabac_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_apply_newsabac_war);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_newsabac_historyinfo);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_newsabac_has_open);

namespace NetWorkMessage {

void Processergs2c_sbk_equip_level::process() {
    // Only the part is passed on; the manager adds the previous id it noted when the request went
    // out.
    if (m_ProtoObj->ret_code() == 0)
        NewShaBaKeManager::instance().RecSbkEquipLevelUp(m_ProtoObj->part());
}

void Processergs2c_sbk_equip_on::process() {
    if (m_ProtoObj->ret_code() == 0)
        NewShaBaKeManager::instance().RecSbkEquipTakeOn(m_ProtoObj->part());
}

void Processergs2c_sbk_equip_down::process() {
    if (m_ProtoObj->ret_code() == 0)
        NewShaBaKeManager::instance().RecSbkEquipTakeOff(m_ProtoObj->part());
}

void Processergs2c_newsabac_info::process() {
    NewShaBaKeManager::instance().Refresh(*m_ProtoObj);
}

void Processergs2c_apply_newsabac_war::process() {
    // Success with type 1 opens the apply panel, while another type only raises UpdatePropCnt. A
    // refusal's text id is 303000009 plus the code, so code 2 shows 303000011.
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() == 0) {
        if (msg.type() == 1)
            NewShaBaKeManager::instance().OpenApply();
        else
            UIEM::instance().OnEvent(UIEventEnum::UpdatePropCnt);
        return;
    }
    // Codes 1 to 5 have a text each; others show nothing.
    if (msg.ret_code() >= 1 && msg.ret_code() <= 5)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(303000009 + msg.ret_code()));
}

void Processergs2c_newsabac_historyinfo::process() {
    NewShaBaKeManager::instance().set_HistoryList(
        {m_ProtoObj->historys().begin(), m_ProtoObj->historys().end()});
}

void Processergs2c_newsabac_has_open::process() {
    NewShaBaKeManager::instance().OpenEnterHint();
}

}  // namespace NetWorkMessage
