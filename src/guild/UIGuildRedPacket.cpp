/*
 * Shows the guild's red packet records, largest first, beside the reward that waits to be taken.
 * InitData rebuilds the view from GuildRedPacketManager on start, on every OnShow and on each
 * GuildRedPacketChange event. Taking a packet only sends a request, and the figures change when
 * InitData next runs. The reward's size per packet comes from the configuration and must be read
 * before the total is worked out.
 */
#include "guild/UIGuildRedPacket.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "guild/GuildRedPacketManager.h"
#include "helpers/DateTime.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<SMSGuildItem> SMSGuildItem::s_class = Engine::ClassInfo<SMSGuildItem>("SMSGuildItem");
const Engine::ClassInfo<UIGuildRedPacket> UIGuildRedPacket::s_class =
    Engine::ClassInfo<UIGuildRedPacket>("UIGuildRedPacket");

// --- SMSGuildItem ---

void SMSGuildItem::OnCreate() {
    m_collider = sceneObject()->GetComponent<Engine::BoxCollider>();
    m_timeLabel = UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "timeLabel");
    m_vipLevel = UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "VipLabel");
    m_smsLabel = UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "smsLabel");
    // SetData formats its line with this text, so OnCreate has to run before the row is filled.
    smsStr = GameHelpers::Language(1011659);
}

Engine::BoxCollider* SMSGuildItem::Collider() const {
    return m_collider.Get();
}

void SMSGuildItem::SetData(const ProtoNetWorkMessage::league_redpacket_record& msg) {
    const DateTime at = GameHelpers::GetDateTime(msg.time());
    UICommonMethod::SetLabel(m_vipLevel.Get(), "VIP" + std::to_string(msg.vip_level()));
    // The last value in the line is the amount divided by the base price: 500 at a price of 100
    // gives 5. A price of 0 or less gives 0, which avoids a division by zero.
    const std::int32_t price = GuildRedPacketManager::instance().BasePrice();
    // The sender's name is a player's text: it cannot colour the line or carry a link.
    UICommonMethod::SetLabel(m_smsLabel.Get(), Format(smsStr, Engine::UI::EscapeMarkup(msg.name()),
                                                      msg.money(), price > 0 ? msg.money() / price : 0));
    UICommonMethod::SetLabel(m_timeLabel.Get(), Format(timeStr, at.Year(), at.Month(), at.Day(), at.Hour(),
                                                       at.Minute(), at.Second()));
}

// --- UIGuildRedPacket ---

void UIGuildRedPacket::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_topJianTouObj = UICommonMethod::FindGameObject(root, "Left/topJiantou");
    m_smsPrefab = UICommonMethod::FindGameObject(root, "Left/SMS");
    m_takeBtn = UICommonMethod::FindGameObject(root, "Right/takeBtn");
    m_panel = UICommonMethod::FindComponent<Engine::UI::Panel>(root, "Left/Content");
    m_scrollview = UICommonMethod::FindComponent<Engine::UI::ScrollView>(root, "Left/Content");
    m_grid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "Left/Content/Grid");
    m_prop = UICommonMethod::FindComponent<Prop>(root, "Right/Item");
    m_none = UICommonMethod::FindGameObject(root, "Left/None");
    // The record template is hidden, so only the rows made from it appear in the list.
    UICommonMethod::SetActive(m_smsPrefab.Get(), false);
    UICommonMethod::SetUiEventListenerClick(m_takeBtn.Get(), [](Engine::SceneObject*) {
        GuildRedPacketManager::instance().RequestTakeRedPacket();
    });
    UIEM::instance().AddEvent(UIEventEnum::GuildRedPacketChange, this, &UIGuildRedPacket::InitData);
    m_subscribed = true;
}

void UIGuildRedPacket::OnStart() {
    // Must come before InitData, which multiplies the packet count by the m_baseItemCount set
    // here.
    InitRewardItem();
    InitData();
}

void UIGuildRedPacket::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::GuildRedPacketChange, this, &UIGuildRedPacket::InitData);
}

void UIGuildRedPacket::OnShow() {
    sceneObject()->set_active(true);
    InitData();
}

void UIGuildRedPacket::OnHide() {
    sceneObject()->set_active(false);
}

void UIGuildRedPacket::TakeRedPacketCallBack() {
    GuildRedPacketManager::instance().RequestTakeRedPacket();
}

void UIGuildRedPacket::InitRewardItem() {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(
        static_cast<std::int32_t>(eConstDefine::GuildRedPacketItem));
    if (!row)
        return;
    // The value holds an item id and then a count, so "5001,10" would mean item 5001, 10 per
    // packet. A missing row or fewer than two numbers leaves the prop and the count as they were.
    const std::vector<std::int32_t> parts = TableHelper::GetIntArray(row->m_value_list.view(), ",");
    if (parts.size() < 2)
        return;
    const std::int32_t itemId = parts[0];
    m_baseItemCount = parts[1];
    if (Prop* prop = m_prop.Get())
        prop->Set(PropData(itemId, m_baseItemCount, true));
}

void UIGuildRedPacket::InitData() {
    const GuildRedPacketManager& manager = GuildRedPacketManager::instance();
    // Works on a copy, so the sorting below does not disturb the manager's own order.
    m_smsList.assign(manager.RedpacketSMSList().begin(), manager.RedpacketSMSList().end());
    if (!m_smsList.empty()) {
        // The sort is stable: records with equal amounts keep the order the manager gave them.
        std::stable_sort(m_smsList.begin(), m_smsList.end(),
                         [](const auto& a, const auto& b) { return a.money() > b.money(); });
        SMSGuildItem* templ = m_smsPrefab ? m_smsPrefab->GetComponent<SMSGuildItem>() : nullptr;
        GameHelpers::Constitute(m_items, static_cast<int>(m_smsList.size()), templ,
                                m_grid ? m_grid->transform() : nullptr, true);
        // Checks both sizes and each reference, so a missing template or row leaves a record
        // unshown instead of reading past the rows.
        for (std::size_t i = 0; i < m_smsList.size() && i < m_items.size(); ++i)
            if (SMSGuildItem* item = m_items[i].Get())
                item->SetData(m_smsList[i]);
    } else {
        // The rows are hidden, not destroyed, and stay in m_items for the next time there are
        // records.
        for (const auto& item : m_items)
            if (SMSGuildItem* row = item.Get())
                row->sceneObject()->set_active(false);
    }
    // The rows are laid out before the view goes back to its start, so that it works from their
    // new places.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    if (Engine::UI::ScrollView* view = m_scrollview.Get())
        view->ResetPosition();
    // The total on offer: 3 packets of 10 show "30". The count is widened to 64 bits before
    // multiplying, so a large product does not overflow.
    if (Prop* prop = m_prop.Get())
        prop->SetNumber(
            std::to_string(static_cast<std::int64_t>(manager.RedPacketCount()) * m_baseItemCount));
    // The arrow appears from the fifth record on; with four it stays hidden.
    UICommonMethod::SetActive(m_topJianTouObj.Get(), m_smsList.size() > 4);
    // A list with no record says why it is empty.
    UICommonMethod::SetActive(m_none.Get(), m_smsList.empty());
}
