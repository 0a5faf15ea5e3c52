/*
 * Feeds the server's suit replies into UIEquipHandbookDataMgr and then has the handbook redraw
 * through EquipSuitWnd. The store is always updated before that event, because the window reads
 * its data from the store while redrawing.
 */
#include "equip/suits/SuitProcessers.h"

#include <string>
#include <vector>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_suit_infos);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_suit_activate);

namespace NetWorkMessage {

void Processergs2c_equip_suit_infos::process() {
    // Pointers into the message, not copies; they are used only during this call, in which the
    // manager builds its own records.
    std::vector<const ProtoNetWorkMessage::equip_suit_infos*> records;
    records.reserve(static_cast<std::size_t>(m_ProtoObj->data_size()));
    for (const ProtoNetWorkMessage::equip_suit_infos& record : m_ProtoObj->data())
        records.push_back(&record);
    UIEquipHandbookDataMgr::instance().SetEquipSuitAllData(records);
    UIEM::instance().OnEvent(UIEventEnum::EquipSuitWnd);
}

void Processergs2c_equip_suit_activate::process() {
    if (m_ProtoObj->ret_code() != 1)
        return;
    UIEquipHandbookDataMgr& suits = UIEquipHandbookDataMgr::instance();
    if (m_ProtoObj->has_data())
        suits.SetEquipSuitAllData(m_ProtoObj->data());
    else if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, "gs2c_equip_suit_activate without its suit", false);
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(304102001));
    // Cleared before the redraw, so the rebuilt list stays on the overview instead of jumping to a
    // suit still waiting to be opened.
    suits.m_needShowSuitId = 0;
    UIEM::instance().OnEvent(UIEventEnum::EquipSuitWnd);
}

}  // namespace NetWorkMessage
