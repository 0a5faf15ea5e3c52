/*
 * Decides when the guild's red dots light, asking the guild, red-packet and task singletons at
 * each check and keeping no state here. The registration block ties the red-packet key to a class
 * of its own and the other keys to one group class. That group answers for the main button and for
 * the tabs in separate expressions, so a condition added for a tab reaches the main button only
 * when ParentState gets it too.
 */
#include "guild/ZRedDotGuildReminders.h"

#include "guild/GuildInfo.h"
#include "guild/GuildRedPacketManager.h"
#include "tasks/TaskManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

// Apart from Guild, the parent key, each key given to ZRedDotGuild needs a case in ChildState;
// without one it falls to the default and stays dark.
ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::Guild);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildBuild);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildDonation);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildMember);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildMemberApplyBtn);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildShabake);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildShabakePaper);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildLevelUp);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildCopyFace);
    ZRedDotMgr::RegisterReminder<ZRedDotGuild>(ZRedDotEnum::GuildTask);
    ZRedDotMgr::RegisterReminder<ZRedDotGuildRedPacket>(ZRedDotEnum::GuildRedPacket);
}

// The copy-face terms split by rank: a leader is alerted by HaveCanOpenCopyFace, everyone else by
// HaveOpenCopyFace.
bool ZRedDotGuild::ParentState() const {
    const GuildInfo& guild = GuildInfo::instance();
    const bool leader = guild.checkLeagueLeader();
    return TaskManager::instance().GuildTaskCanShowRed() ||
           GuildRedPacketManager::instance().CanTakeRedPacket() || guild.HavCanDonation() ||
           guild.HavCanApplyShabake() || (leader && guild.HaveCanLevelUp()) ||
           (leader && guild.HaveCanOpenCopyFace()) || (!leader && guild.HaveOpenCopyFace());
}

// A leader whose only news is a pending application gets true for GuildBuild, GuildMember and
// GuildMemberApplyBtn, while ParentState gives false. Level-up, Shabake and task news work the
// other way: they light the parent but not GuildBuild.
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

bool ZRedDotGuildRedPacket::CheckDotState() {
    return GuildRedPacketManager::instance().CanTakeRedPacket();
}

}  // namespace RedDot
