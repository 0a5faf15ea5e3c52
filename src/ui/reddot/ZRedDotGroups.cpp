#include "ui/reddot/ZRedDotGroups.h"

#include "equip/gilding/TurnIntoGoldManager.h"
#include "equip/godcast/GodCastMgr.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/magic/MagicWuMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "guild/GuildInfo.h"
#include "guild/GuildRedPacketManager.h"
#include "helpers/GameHelpers.h"
#include "tasks/TaskManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace RedDot {

bool ZRedDotGroup::CheckDotState() {
    const ZRedDotEnum parent = ParentKey();
    if (mEdot == parent)
        return ParentState();
    // Held by value: the parent's evaluation may replace this node's own entry.
    const ZRedDotEnum key = mEdot;
    ZRedDotMgr::instance().UpdateRedDot(parent);
    return ChildState(key);
}

bool ZRedDotForge::ParentState() const {
    const EquipMents& equips = GameHelpers::playerData().m_equips;
    return equips.HavCanIncreaseEquip() || equips.HavCanUpMedal() || equips.HavCanInlay() ||
           equips.HavCanUpStart() || equips.HavCanIncreaseRunestone() ||
           GodCastMgr::instance().CheckCanGodCast() || MagicWuMgr::instance().CanShowRed() ||
           FourInagesMgr::instance().CheckIsShowDot() || TurnIntoGoldManager::instance().SetRedDotReminder();
}

bool ZRedDotForge::ChildState(ZRedDotEnum key) const {
    const EquipMents& equips = GameHelpers::playerData().m_equips;
    switch (key) {
        case ZRedDotEnum::EquipIntensify:
            return equips.HavCanIncreaseEquip();
        case ZRedDotEnum::EquipInlay:
            return equips.HavCanInlay();
        case ZRedDotEnum::EquipMedal:
            return equips.HavCanUpMedal();
        case ZRedDotEnum::EquipStartUp:
            return equips.HavCanUpStart();
        default:
            return false;
    }
}

bool ZRedDotGuild::ParentState() const {
    const GuildInfo& guild = GuildInfo::instance();
    const bool leader = guild.checkLeagueLeader();
    return TaskManager::instance().GuildTaskCanShowRed() ||
           GuildRedPacketManager::instance().CanTakeRedPacket() || guild.HavCanDonation() ||
           guild.HavCanApplyShabake() || (leader && guild.HaveCanLevelUp()) ||
           (leader && guild.HaveCanOpenCopyFace()) || (!leader && guild.HaveOpenCopyFace());
}

bool ZRedDotGuild::ChildState(ZRedDotEnum key) const {
    const GuildInfo& guild = GuildInfo::instance();
    const bool leader = guild.checkLeagueLeader();
    const bool applications = !guild.m_applyInfo.empty();
    switch (key) {
        case ZRedDotEnum::GuildBuild:
            return GuildRedPacketManager::instance().CanTakeRedPacket() ||
                   (guild.HaveCanOpenCopyFace() && leader) || guild.HavCanDonation() ||
                   (leader && applications) || (!leader && guild.HaveOpenCopyFace());
        case ZRedDotEnum::GuildDonation:
            return guild.HavCanDonation();
        case ZRedDotEnum::GuildMember:
        case ZRedDotEnum::GuildMemberApplyBtn:
            return leader && applications;
        case ZRedDotEnum::GuildShabake:
        case ZRedDotEnum::GuildShabakePaper:
            return guild.HavCanApplyShabake();
        case ZRedDotEnum::GuildLevelUp:
            return leader && guild.HaveCanLevelUp();
        case ZRedDotEnum::GuildCopyFace:
            return (leader && guild.HaveCanOpenCopyFace()) || (!leader && guild.HaveOpenCopyFace());
        case ZRedDotEnum::GuildTask:
            return TaskManager::instance().GuildTaskCanShowRed();
        default:
            return false;
    }
}

namespace {

bool CimeliaFlag(eCimeliaType type) {
    const auto& flags = UICimeliaDataMgr::instance().CimeliaLvUpRed;
    const auto it = flags.find(type);
    return it != flags.end() && it->second;
}

}  // namespace

bool ZRedDotCimelia::ParentState() const {
    if (UICimeliaDataMgr::instance().CimeliaLvUpRed.size() < 5)
        return false;
    for (int type = 1; type <= 5; ++type)
        if (CimeliaFlag(static_cast<eCimeliaType>(type)))
            return true;
    return false;
}

bool ZRedDotCimelia::ChildState(ZRedDotEnum key) const {
    const int type = static_cast<int>(key) - static_cast<int>(ZRedDotEnum::CimeliaFun);
    if (type < 1 || type > 5)
        return false;
    return CimeliaFlag(static_cast<eCimeliaType>(type));
}

bool ZRedDotSamsara::ParentState() const {
    const SamsaraMgr& samsara = SamsaraMgr::instance();
    return samsara.CanShowZSRed() || samsara.CanShowLDBossRed() || samsara.CanShowMjBossRed();
}

bool ZRedDotSamsara::ChildState(ZRedDotEnum key) const {
    const SamsaraMgr& samsara = SamsaraMgr::instance();
    switch (key) {
        case ZRedDotEnum::SamsaraZS:
            return samsara.CanShowZSRed();
        case ZRedDotEnum::SamsaraLD:
            return samsara.CanShowLDBossRed();
        case ZRedDotEnum::SamasaraMJ:
            return samsara.CanShowMjBossRed();
        default:
            return false;
    }
}

bool ZRedDotMoHun::ParentState() const {
    const MoHunMgr& mohun = MoHunMgr::instance();
    return mohun.ShowLianHunRed() || mohun.ShowMoHunRed() || mohun.ShowMoPanRed() || mohun.ShowMoYuRed();
}

bool ZRedDotMoHun::ChildState(ZRedDotEnum key) const {
    const MoHunMgr& mohun = MoHunMgr::instance();
    switch (key) {
        case ZRedDotEnum::MoHun:
            return mohun.ShowMoHunRed();
        case ZRedDotEnum::LianHun:
            return mohun.ShowLianHunRed();
        case ZRedDotEnum::MoYu:
            return mohun.ShowMoYuRed();
        case ZRedDotEnum::MoPan:
            return mohun.ShowMoPanRed();
        default:
            return false;
    }
}

}  // namespace RedDot
