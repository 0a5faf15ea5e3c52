#include "world/units/NPCBase.h"

#include "config/NpcDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"

void NPCBase::OnStart() {
    m_def = NpcDefManagerInstance::instance().GetDataByID(m_info->m_configID);
    if (!m_def) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  Format("Npc def load error, Id : {0} not find in exl", m_info->m_configID));
        return;
    }
    SetClothes(m_def->m_body_id);
    if (!m_def->m_function.empty()) {
        try {
            npcfunc = std::stoi(m_def->m_function.substr(0, m_def->m_function.find(',')));
        } catch (const std::exception&) {
            npcfunc = 0;
        }
    }
}
