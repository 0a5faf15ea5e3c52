/*
 * Fills the donation page and sends donation requests. Showing the page sets the balances and the
 * donation total, then gives the config rows to the nodes in turn. A node keeps a pointer to its
 * row, and Give reads the price back through it, so prices exist once the page has been shown. A
 * money change refreshes the texts of the page itself, while Guild_Close_Give runs the whole show
 * path again and so also renews the buttons and the times left.
 */
#include "guild/UIDonation.h"

#include "config/tables/GuildTeamChat.h"
#include "core/TrackEventManager.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIDonationNode> UIDonationNode::s_class =
    Engine::ClassInfo<UIDonationNode>("UIDonationNode")
        .Field("m_cost", &UIDonationNode::m_cost)
        .Field("m_get1", &UIDonationNode::m_get1)
        .Field("m_get2", &UIDonationNode::m_get2)
        .Field("m_lefttime", &UIDonationNode::m_lefttime)
        .Field("m_Button", &UIDonationNode::m_Button)
        .Field("m_type", &UIDonationNode::m_type);
const Engine::ClassInfo<UIDonation> UIDonation::s_class =
    Engine::ClassInfo<UIDonation>("UIDonation")
        .Field("m_gold", &UIDonation::m_gold)
        .Field("m_coin", &UIDonation::m_coin)
        .Field("m_league_devote", &UIDonation::m_league_devote)
        .Field("m_LabText", &UIDonation::m_LabText)
        .Field("m_node", &UIDonation::m_node)
        .Method("Give1", &UIDonation::Give1)
        .Method("Give2", &UIDonation::Give2)
        .Method("Give3", &UIDonation::Give3);

// Gives 0 until SetData has run, so callers need not test the row themselves.
std::int32_t UIDonationNode::GetCost() const {
    return m_def ? m_def->m_cost : 0;
}

// Stores the address of the row, not a copy, so the row must outlive the node: pass a table entry,
// not a temporary.
void UIDonationNode::SetData(const DonationDef& def) {
    m_def = &def;
    UICommonMethod::SetLabel(m_get1.Get(), Format(GameHelpers::GetLanguageString(300606002), def.m_get1));
    UICommonMethod::SetLabel(m_get2.Get(), Format(GameHelpers::GetLanguageString(300606001), def.m_get2));
    UICommonMethod::SetLabel(m_cost.Get(), std::to_string(def.m_cost));
    // Cost type 1 takes the first icon and any other value takes the second.
    if (Engine::UI::Sprite* icon = m_type.Get())
        icon->set_spriteName(def.m_costtype == 1 ? "ui_common_icon_jinbi" : "ui_common_icon_yuanbao");
    const GuildInfo& guild = GuildInfo::instance();
    if (Engine::UI::Button* button = m_Button.Get()) {
        // The check takes no donation type, so all nodes filled in one pass are enabled or
        // disabled alike.
        const bool can = guild.HavCanDonation();
        button->set_isEnabled(can);
        button->SetState(can ? Engine::UI::Button::State::Normal : Engine::UI::Button::State::Disabled);
    }
    UICommonMethod::SetLabel(m_lefttime.Get(),
                             Format(GameHelpers::GetLanguageString(300606003), guild.LeftDonatinTime()));
}

void UIDonation::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerMoneyChange, this, &UIDonation::InitData);
    UIEM::instance().AddEvent(UIEventEnum::Guild_Close_Give, this, &UIDonation::OnShow);
}

void UIDonation::OnDestroy() {
    // The event manager may already be gone at shutdown, so it is tested before instance() is
    // used.
    if (!UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerMoneyChange, this, &UIDonation::InitData);
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_Close_Give, this, &UIDonation::OnShow);
}

// The player argument is there to fit the event's signature; the balances are read through
// UIHelper instead.
void UIDonation::InitData(PlayerData*) {
    Refresh();
}

void UIDonation::Refresh() {
    UICommonMethod::SetLabel(m_gold.Get(), UIHelper::GetGold(true));
    UICommonMethod::SetLabel(m_coin.Get(), UIHelper::GetBindCoin(true));
    UICommonMethod::SetLabel(m_league_devote.Get(), UIHelper::GetLeagueDevote(true));
    UICommonMethod::SetLabel(m_LabText.Get(), Format(GameHelpers::GetLanguageString(304201002),
                                                     GuildInfo::instance().GetDonationTimesTotal()));
}

void UIDonation::OnShow() {
    Refresh();
    std::size_t i = 0;
    for (const auto& [id, row] : DonationDefManagerInstance::instance().data()) {
        // Rows beyond the slots are dropped: with 3 slots and 5 rows the first three rows are
        // shown.
        if (i >= m_node.size())
            break;
        if (UIDonationNode* node = m_node[i].Get())
            node->SetData(row);
        // Counts an unset slot too, so slot and row stay paired: an empty slot 1 skips row 1
        // instead of shifting it to slot 2.
        ++i;
    }
    sceneObject()->set_active(true);
}

void UIDonation::OnHide() {
    sceneObject()->set_active(false);
}

// Types count from 1 and slots from 0, so type 3 has its price in m_node[2].
void UIDonation::Give(std::int32_t type) {
    const float now = Engine::Time::realTime();
    // After a donation at 10.0 s, a click at 10.3 s is dropped (0.3 < 0.5) and one at 10.5 s
    // passes. A dropped click does not restart the guard, because the time is stored after
    // sending.
    if (now - m_lastClickTime < kClickGuard || GuildInfo::instance().LeftDonatinTime() < 1)
        return;
    ProtoNetWorkMessage::c2gs_devote_league request;
    request.set_type(type);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_devote_league);
    m_lastClickTime = now;
    // An index past the end or an unset slot costs 0 instead of reading outside the vector.
    const auto cost = [this](std::size_t index) {
        const UIDonationNode* node = index < m_node.size() ? m_node[index].Get() : nullptr;
        return node ? node->GetCost() : 0;
    };
    const std::string reason = GameHelpers::Language(1011624);
    if (type == 1) {
        if (!m_node.empty() && m_node[0].Get())
            TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, reason, std::int32_t{1},
                                        static_cast<float>(cost(0)), AssetType::Coin);
        return;
    }
    const std::int32_t amount = cost(static_cast<std::size_t>(type - 1));
    // This condition covers just the tracking event; the request has already been sent.
    if (GameHelpers::playerData().m_gold >= amount)
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, reason, std::int32_t{1},
                                    static_cast<float>(amount), AssetType::Gold);
}
