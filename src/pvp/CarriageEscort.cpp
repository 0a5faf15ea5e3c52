#include "helpers/GameHelpers.h"
#include "pvp/CarriageManager.h"
#include "world/auto/AutoRealize.h"

namespace {
constexpr std::int32_t kEscortNpc = 103202;
}

void CarriageManager::EscortCarriageOnClick() {
    if (GameHelpers::RestrictTeleport())
        return;
    switch (m_CarriageState) {
        case eCarriageState::EscortCarriageEnd:
        case eCarriageState::End:
            GameHelpers::GotoNPC(kEscortNpc);
            break;
        case eCarriageState::EscortCarriage:
            AutoRealize::instance().set_AutoMoveToCarriageState(true);
            break;
        case eCarriageState::None:
            break;
    }
}

void CarriageManager::GoToNpcWithUICarriage(int idx, int npcid, const std::string& command) {
    m_npcLine = idx;
    m_npcCommand = command;
    GameHelpers::GotoNPC(npcid);
}
