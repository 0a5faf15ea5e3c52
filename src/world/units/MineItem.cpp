/*
 * Shows one reward as an icon and, over the player's own head, arms two timers when the slot goes
 * from empty to filled. Both timers carry a copy of the reward, so the later request names the
 * reward they were armed with, whatever the slot shows by then. OnDestroy takes the timers back.
 */
#include "world/units/MineItem.h"

#include "config/ItemDefManager.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_13xxx.pb.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/ObjectHead.h"

const Engine::ClassInfo<MineItem> MineItem::s_class =
    Engine::ClassInfo<MineItem>("MineItem").Field("icon", &MineItem::icon);

void MineItem::Set(const ProtoNetWorkMessage::mine& data) {
    // Item id 0 counts as empty, like no record. Setting a filled slot again changes the record
    // and the icon but leaves running timers alone.
    const bool wasEmpty = !minedata || minedata->item_id() == 0;
    OtherPlayerHead* head = playerHead.Get();
    if (wasEmpty && head && head->HeadInfo() && head->HeadInfo()->m_ID == GameHelpers::playerInfo().m_ID) {
        TimeTaskManager& timers = TimeTaskManager::instance();
        if (m_intoBag)
            timers.RemoveTask(m_intoBag);
        if (m_warning)
            timers.RemoveTask(m_warning);
        // The tasks look the item up when they fire, so one that is gone by then is skipped.
        const Engine::Ref<MineItem> self(this);
        m_intoBag = timers.AddTask(
            [self](const std::any& o) {
                if (MineItem* item = self.Get())
                    item->RequestIntoBag(o);
            },
            60.0f, std::any(data));
        m_warning = timers.AddTask(
            [self](const std::any& o) {
                if (MineItem* item = self.Get())
                    item->Warning(o);
            },
            50.0f, std::any(data));
    }
    minedata = data;
    if (Engine::UI::Sprite* sprite = icon.Get()) {
        const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(data.item_data_id());
        sprite->set_spriteName(row ? row->m_bagicon : std::string());
    }
}

void MineItem::RequestIntoBag(const std::any& o) {
    // The pointer form of any_cast yields null for another payload type instead of throwing.
    const auto* data = std::any_cast<ProtoNetWorkMessage::mine>(&o);
    if (!data)
        return;
    ProtoNetWorkMessage::c2gs_mine_into_bag request;
    request.set_item_id(data->item_id());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_mine_into_bag);
}

void MineItem::OnDestroy() {
    if (!TimeTaskManager::HasInstance())
        return;
    if (m_intoBag)
        TimeTaskManager::instance().RemoveTask(m_intoBag);
    if (m_warning)
        TimeTaskManager::instance().RemoveTask(m_warning);
}
