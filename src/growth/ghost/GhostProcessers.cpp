/*
 * Carries the server's ghost replies to MoHunMgr. Each process() hands its decoded message to one
 * Rec method of the singleton and does nothing else, so result codes, cached state, events and red
 * dots are all dealt with there.
 */
#include "growth/ghost/GhostProcessers.h"

#include "core/Finder.h"
#include "growth/ghost/MoHunMgr.h"

// Each handler class of the header has one line here; a class added there needs its line as well
// as a process() body below.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_on);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_down);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_decompose);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_update_bag);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_level_up);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_copy_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_copy_level_up);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_gift_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_gift_get);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_pre_panel);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_panel);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ghost_shop);

namespace NetWorkMessage {

// The message has to be in m_ProtoObj before process() runs, since it is dereferenced straight
// away. The same holds for the other handlers.
void Processergs2c_ghost_info::process() {
    MoHunMgr::instance().RecMoHunInfo(*m_ProtoObj);
}

void Processergs2c_ghost_on::process() {
    MoHunMgr::instance().RecEquipOn(*m_ProtoObj);
}

void Processergs2c_ghost_down::process() {
    MoHunMgr::instance().RecEquipDown(*m_ProtoObj);
}

void Processergs2c_ghost_decompose::process() {
    MoHunMgr::instance().RecFenJie(*m_ProtoObj);
}

// Unlike the on and down replies, this one has no result code tested by its receiver; its entries
// are applied as they come.
void Processergs2c_ghost_update_bag::process() {
    MoHunMgr::instance().RecUpdateMoHunInfo(*m_ProtoObj);
}

void Processergs2c_ghost_level_up::process() {
    MoHunMgr::instance().ReclianMoLevelUp(*m_ProtoObj);
}

void Processergs2c_ghost_copy_info::process() {
    MoHunMgr::instance().RecMoYuInfo(*m_ProtoObj);
}

void Processergs2c_ghost_copy_level_up::process() {
    MoHunMgr::instance().RecMoYuLevelUp(*m_ProtoObj);
}

void Processergs2c_ghost_gift_info::process() {
    MoHunMgr::instance().RecMoYuGiftInfo(*m_ProtoObj);
}

void Processergs2c_ghost_gift_get::process() {
    MoHunMgr::instance().RecGetMoYuGift(*m_ProtoObj);
}

// The first half of a draw, where the score is charged; the ghost_panel reply below completes it.
void Processergs2c_ghost_pre_panel::process() {
    MoHunMgr::instance().RecMoPanFirstDraw(*m_ProtoObj);
}

void Processergs2c_ghost_panel::process() {
    MoHunMgr::instance().RecMoPanSecondDraw(*m_ProtoObj);
}

void Processergs2c_ghost_shop::process() {
    MoHunMgr::instance().RecMoPanShopDuiHuan(*m_ProtoObj);
}

}  // namespace NetWorkMessage
