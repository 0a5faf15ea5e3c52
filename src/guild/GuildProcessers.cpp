/*
 * Receives the server's replies and notices about guilds and hands them to the manager that owns
 * the data: GuildInfo, GuildFindInfoManager, CampManager, GuildRedPacketManager or
 * GuildWareHouseMgr. Where a handler both stores data and raises an event, it stores first, so
 * that listeners read the new state. Some handlers also choose a tip, a dialog or a window to
 * close. Messages that must carry an applicant or an item are checked for it and are logged and
 * dropped without it.
 */
#include "guild/GuildProcessers.h"

#include <limits>
#include <memory>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "core/WrapInt.h"
#include "guild/CampManager.h"
#include "guild/GuildFindInfoManager.h"
#include "guild/GuildInfo.h"
#include "guild/GuildRedPacketManager.h"
#include "guild/GuildWareHouseMgr.h"
#include "guild/UIGuild.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/NetworkHelper.h"
#include "platform/ui/Markup.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_league_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_create_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_league_member);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_open_apply_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_notice_apply_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_apply_op_league);
// The class name begins with a small p, and the name given here has to match it exactly.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, processergs2c_agree_join_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_op_role_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_change_leader_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_devote_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_level_up_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_enter_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_league_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_apply_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_op_league_invite);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_camp_leader);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_redpacket_records);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_get_redpacket);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_push_league_redpacket);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_league_items);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_store_league_item);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_item_add);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_out_league_item);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_item_delete);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_change_exchange_equip_level);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_exchange_equip_info);

namespace NetWorkMessage {

namespace {

using RedDot::ZRedDotEnum;

std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

// Takes finished text, not a text id; callers look the text up first.
void Tip(std::string text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::move(text));
}

using HintWindow::CloseHint;

// The one-button dialog whose button closes it and then runs `then`.
void OneButtonHint(std::int32_t textId, std::function<void()> then = {}) {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // If the window cannot be opened, `then` is dropped and does not run.
    if (!hint)
        return;
    hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(textId),
                  GameHelpers::Language(70001), [then = std::move(then)] {
                      // The hint is closed before `then` runs, so that a hint opened by `then`
                      // would not be closed straight away.
                      CloseHint();
                      if (then)
                          then();
                  });
}

void CloseGuildWindow() {
    UIManager::instance().CloseUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
}

void AddUnionTips(std::int32_t count, NewTipsKey key) {
    UIEM::instance().OnEvent(UIEventEnum::AddNewTips,
                             std::make_shared<NewTipsData>(NewTipsType::Tips_Union, count, std::move(key)));
}

}  // namespace

void Processergs2c_get_league_info::process() {
    GuildInfo::instance().InitInfo(*m_ProtoObj);
}

void Processergs2c_create_league::process() {
    GuildInfo::instance().InitInfo(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Create_Sus);
}

void Processergs2c_get_league_member::process() {
    GuildInfo::instance().SetMemberInfo(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Member);
    UIEM::instance().OnEvent(UIEventEnum::Refresh_LeagueList);
    NetworkHelper::CloseHoldOn();
}

void Processergs2c_open_apply_league::process() {
    GuildInfo& guild = GuildInfo::instance();
    guild.SetApplyInfo(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Apply);
    NetworkHelper::CloseHoldOn();
    // The tip can come only with the first list. The flag is cleared even if that list is empty or
    // the player is not the leader, so a later list does not raise it; new applicants are
    // announced by Processergs2c_notice_apply_league.
    if (!guild.isFirstGetApply)
        return;
    guild.isFirstGetApply = false;
    // The key is an explicit 32-bit 0, whereas a single applicant's tip uses the 64-bit applicant
    // id with a count of 1.
    if (m_ProtoObj->applys_size() > 0 && guild.checkLeagueLeader())
        AddUnionTips(0, NewTipsKey(std::int32_t{0}));
}

void Processergs2c_notice_apply_league::process() {
    if (!m_ProtoObj->has_apply()) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "gs2c_notice_apply_league without its applicant");
        return;
    }
    GuildInfo& guild = GuildInfo::instance();
    guild.setApplyInfo2(m_ProtoObj->apply());
    if (guild.checkLeagueLeader())
        AddUnionTips(1, NewTipsKey(std::int64_t{m_ProtoObj->apply().id()}));
}

void Processergs2c_apply_op_league::process() {
    // If the decision concerns this player, the same event is raised as after creating a guild.
    // Otherwise this client is looking at someone else's application and asks for the list again.
    if (m_ProtoObj->player_id() == OwnId()) {
        UIEM::instance().OnEvent(UIEventEnum::Guild_Create_Sus);
        return;
    }
    GuildInfo::instance().SendMsgGetApplyInfo(0);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Apply);
}

void processergs2c_agree_join_league::process() {
    GuildInfo::instance().JoinLeague(*m_ProtoObj);
    // Another player named the guild: its name must not carry colour or link mark-up.
    Tip(Format(GameHelpers::GetLanguageString(300600002),
               Engine::UI::EscapeMarkup(m_ProtoObj->league_name())));
}

// Sorts a role operation by type and by whether it concerns this player. Type 5 closes the guild
// window for whoever receives it, type 3 removes a member, and type 2 about oneself clears the
// guild data. The rest comes down to fetching the member list again.
void Processergs2c_op_role_league::process() {
    GuildInfo& guild = GuildInfo::instance();
    const std::int32_t type = m_ProtoObj->type();
    const std::int64_t roleId = m_ProtoObj->role_id();
    const std::int64_t own = OwnId();
    // With own id 7, type 2 about player 42 ends here with a refetch, while type 2 about player 7
    // goes on.
    if (!(type == 5 || type == 3 || (type == 2 && roleId == own))) {
        guild.SendMsgGetMemberInfo(0);
        return;
    }
    if (type == 5) {
        // The role is read before anything is torn down; the dialog is shown just for role 1, but
        // the window closes for all roles.
        if (guild.m_role == 1)
            OneButtonHint(70163);
        CloseGuildWindow();
        GuildWareHouseMgr::instance().OnDestroy();
        return;
    }
    if (type == 3) {
        if (roleId == own)
            OneButtonHint(70173, [] {
                // Runs when the button is pressed, not when the message arrives, so the guild
                // object and the window are looked up afresh.
                GuildInfo::instance().m_haveGuild = false;
                UIGuild* window = UIManager::instance().GetUI<UIGuild>();
                // The window may have been closed or hidden while the dialog was up; it is opened
                // again only if it is still on screen.
                if (window && window->sceneObject() && window->sceneObject()->activeInHierarchy())
                    UIManager::instance().OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal,
                                                          EUICameraType::Normal);
            });
        // Done for the own player as well as for others, and without waiting for the dialog's
        // button.
        guild.RemoveMember(roleId);
        GuildWareHouseMgr::instance().OnDestroy();
        return;
    }
    // Only type 2 about the own player gets this far; the other cases have returned above.
    guild.Clear();
    CloseGuildWindow();
}

void Processergs2c_change_leader_league::process() {
    GuildInfo::instance().SetChangeLeader(*m_ProtoObj);
}

void Processergs2c_devote_league::process() {
    GuildInfo& guild = GuildInfo::instance();
    const auto& msg = *m_ProtoObj;
    // The fund is taken from every reply, even one whose devote is 0; such a reply then just
    // raises Guild_Ref_Info.
    guild.m_fund = msg.league_fund();
    if (msg.devote() != 0) {
        guild.m_roleDevote = msg.devote();
        guild.m_roleTotalDevote = msg.total_devote();
        // The message does not carry this counter, so it is stepped on here once for each reply
        // with a nonzero devote.
        guild.m_devote = StepUp(guild.m_devote);
        guild.SendOpenCopyLeagueMsg();
        RedDot::ZRedDotMgr::instance().UpdateRedDot({ZRedDotEnum::GuildDonation, ZRedDotEnum::GuildBuild,
                                                     ZRedDotEnum::GuildLevelUp, ZRedDotEnum::GuildCopyFace});
        UIEM::instance().OnEvent(UIEventEnum::Guild_Close_Give);
        Tip(GameHelpers::Language(70160));
    }
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Info);
}

void Processergs2c_level_up_league::process() {
    GuildInfo& guild = GuildInfo::instance();
    const auto& msg = *m_ProtoObj;
    // Level and fund are stored before the red dots are updated, since
    // GuildInfo::HaveCanOpenCopyFace compares copies with both the guild's level and its fund.
    guild.set_LeagueLevel(msg.level());
    guild.m_flag = msg.level();
    guild.m_maxCount = msg.max_count();
    guild.m_fund = msg.fund();
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Info);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {ZRedDotEnum::GuildBuild, ZRedDotEnum::GuildLevelUp, ZRedDotEnum::GuildCopyFace});
    guild.SendOpenCopyLeagueMsg();
}

void Processergs2c_enter_league::process() {
    // Just stores the value; no event tells the windows about it.
    GuildInfo::instance().m_currentDamage = m_ProtoObj->damage();
}

void Processergs2c_get_league_list::process() {
    GuildFindInfoManager::instance().AddGuildInfo(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Find_Ref);
    NetworkHelper::CloseHoldOn();
}

void Processergs2c_apply_league::process() {
    GuildFindInfoManager::instance().SetGuildJoinState(*m_ProtoObj);
}

void Processergs2c_op_league_invite::process() {
    const std::int32_t code = m_ProtoObj->ret_code();
    // The code counts from a base text; one past the last id is no text at all.
    constexpr std::int32_t kFirstText = 400005006;
    // Code 3 shows text 400005009, while 0 and negative codes show nothing. The limit is found by
    // subtraction because adding first could overflow: the highest code let through is 1747478641.
    if (code > 0 && code <= std::numeric_limits<std::int32_t>::max() - kFirstText)
        Tip(GameHelpers::Language(kFirstText + code));
}

void Processergs2c_camp_leader::process() {
    // The six names are passed in the order of their numbers, so a name's place in the list tells
    // which leader it is.
    const auto& msg = *m_ProtoObj;
    CampManager::instance().SetLeaderName({msg.leader_name_1(), msg.leader_name_2(), msg.leader_name_3(),
                                           msg.leader_name_4(), msg.leader_name_5(), msg.leader_name_6()});
}

void Processergs2c_league_guild_redpacket_records::process() {
    GuildRedPacketManager::instance().ReceiveData(*m_ProtoObj);
}

void Processergs2c_league_guild_get_redpacket::process() {
    GuildRedPacketManager::instance().ReceiveTakeRedPacket(*m_ProtoObj);
}

void Processergs2c_league_guild_push_league_redpacket::process() {
    GuildRedPacketManager::instance().ReceiveSMS(*m_ProtoObj);
}

void Processergs2c_get_league_items::process() {
    const auto& items = m_ProtoObj->items();
    // Builds the argument from the iterator pair, since the items are held in protobuf's own
    // repeated field type.
    GuildWareHouseMgr::instance().InitData({items.begin(), items.end()});
}

void Processergs2c_store_league_item::process() {
    // Only the result code is passed on here; an item itself reaches the warehouse through
    // Processergs2c_league_item_add.
    GuildWareHouseMgr::instance().StoreItemBack(m_ProtoObj->ret_code());
}

void Processergs2c_league_item_add::process() {
    // An unset item would read as a default one, and the warehouse would be given an entry that
    // the server never sent.
    if (!m_ProtoObj->has_item()) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "gs2c_league_item_add without its item");
        return;
    }
    GuildWareHouseMgr::instance().AddItem(m_ProtoObj->item(), m_ProtoObj->role_name());
}

void Processergs2c_out_league_item::process() {
    GuildWareHouseMgr::instance().GetItemBack(m_ProtoObj->ret_code());
}

void Processergs2c_league_item_delete::process() {
    if (!m_ProtoObj->has_item()) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "gs2c_league_item_delete without its item");
        return;
    }
    GuildWareHouseMgr::instance().DelItem(m_ProtoObj->item(), m_ProtoObj->role_name());
}

void Processergs2c_change_exchange_equip_level::process() {
    // Code 1 is the one result that gets a text; other codes pass silently.
    if (m_ProtoObj->ret_code() == 1)
        Tip(GameHelpers::Language(901702));
}

void Processergs2c_update_exchange_equip_info::process() {
    const auto& limit = m_ProtoObj->update_exchange_limit();
    // The limit is not stored here: it travels in the event, role class first and equipment level
    // second, and the listener has to take the two in that order.
    UIEM::instance().OnEvent<std::int32_t, std::int32_t>(UIEventEnum::Guild_SetEquipLevel, limit.role_class(),
                                                         limit.equip_zhuansheng_lv());
}

}  // namespace NetWorkMessage
