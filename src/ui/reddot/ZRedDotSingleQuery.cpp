#include "ui/reddot/ZRedDotSingleQuery.h"

#include "activity/lottery/GoldDrawMgr.h"
#include "activity/lottery/XunLongMgr.h"
#include "activity/operate/DanChongMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "boss/SYBossManager.h"
#include "boss/TianFuBossManager.h"
#include "boss/WorldBossManager.h"
#include "core/hotfix/HotFixManager.h"
#include "equip/gilding/TurnIntoGoldManager.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/dragon/GodDragonMgr.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/magic/MagicWuMgr.h"
#include "growth/refine/UIShenLianMgr.h"
#include "growth/talent/TianFuManager.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "guild/GuildRedPacketManager.h"
#include "pay/VIPHelper.h"
#include "pvp/NewShaBaKeManager.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "social/SMSManager.h"
#include "tasks/ChengJiuManager.h"
#include "world/combat/MainCharacterSkills.h"

namespace RedDot {
bool ZRedDotActivityMall::CheckDotState() {
    return OperateActivityMgr::instance().HaveCanDuiHuanInDaiBiMall();
}

bool ZRedDotArtifact::CheckDotState() {
    return ArtifactMgr::instance().CheckCanHC() || ArtifactMgr::instance().CheckCanLQ() ||
           ArtifactMgr::instance().CheckCanSQ();
}

bool ZRedDotArtifactHC::CheckDotState() {
    return ArtifactMgr::instance().CheckCanHC();
}

bool ZRedDotArtifactLQ::CheckDotState() {
    return ArtifactMgr::instance().CheckCanLQ();
}

bool ZRedDotArtifactSQ::CheckDotState() {
    return ArtifactMgr::instance().CheckCanSQ();
}

bool ZRedDotBaEquip::CheckDotState() {
    return BaEquipMgr::instance().CheckRedDot();
}

bool ZRedDotChengJiu::CheckDotState() {
    return ChengJiuManager::instance().SetRedDotReminder();
}

bool ZRedDotDanChongReward::CheckDotState() {
    return DanChongMgr::instance().HaveCanTakeReward();
}

bool ZRedDotFightSoul::CheckDotState() {
    return FightSoulMgr::instance().CheckCanHC() || FightSoulMgr::instance().CheckCanShootSoul();
}

bool ZRedDotFightSoulHC::CheckDotState() {
    return FightSoulMgr::instance().CheckCanHC();
}

bool ZRedDotShootSoul::CheckDotState() {
    return FightSoulMgr::instance().CheckCanShootSoul();
}

bool ZRedDotFourInages::CheckDotState() {
    return FourInagesMgr::instance().CheckIsShowDot();
}

bool ZRedDotFriend::CheckDotState() {
    return FriendManager::instance().isExistNewValidate();
}

bool ZRedDotMail::CheckDotState() {
    return MailManager::instance().isExistNewMail;
}

bool ZRedDotSocial::CheckDotState() {
    return FriendManager::instance().isExistNewValidate() || MailManager::instance().isExistNewMail;
}

bool ZRedDotGodDragon::CheckDotState() {
    return GodDragonMgr::instance().CanShowRed();
}

bool ZRedDotGoldDraw::CheckDotState() {
    return GoldDrawMgr::instance().HaveCanTakeReward();
}

bool ZRedDotGuildRedPacket::CheckDotState() {
    return GuildRedPacketManager::instance().CanTakeRedPacket();
}

bool ZRedDotShaBaKe::CheckDotState() {
    return NewShaBaKeManager::instance().CheckIsCanLevelUp();
}

bool ZRedDotShenLian::CheckDotState() {
    return UIShenLianMgr::instance().CanSL() || UIShenLianMgr::instance().CanCTG() ||
           UIShenLianMgr::instance().CanSWD();
}

bool ZRedDotShenLianSL::CheckDotState() {
    return UIShenLianMgr::instance().CanSL();
}

bool ZRedDotShenLianCTG::CheckDotState() {
    return UIShenLianMgr::instance().CanCTG();
}

bool ZRedDotShenLianSWD::CheckDotState() {
    return UIShenLianMgr::instance().CanSWD();
}

bool ZRedDotSkill::CheckDotState() {
    return MainCharacterSkills::instance().CanUseSkillBookOrLevelUp();
}

bool ZRedDotTianFuReminder::CheckDotState() {
    return TianFuManager::instance().HaveCanLvUpTianFu();
}

bool ZRedDotTianFuBossReminder::CheckDotState() {
    return TianFuBossManager::instance().HaveCanChanllengeBoss() || TianFuBossManager::instance().CanLvUp();
}

bool ZRedDotTurnIntoGold::CheckDotState() {
    return TurnIntoGoldManager::instance().SetRedDotReminder();
}

bool ZRedDotVip::CheckDotState() {
    return VIPHelper::instance().PerVipGet();
}

bool ZRedDotXunLongReward::CheckDotState() {
    return XunLongMgr::instance().HaveCanTakeReward();
}

bool ZredDotGodCast::CheckDotState() {
    return GodCastMgr::instance().CheckCanGodCast();
}

bool ZredDotHuanWuDevelop::CheckDotState() {
    return MagicWuMgr::instance().CanShowRed();
}

bool ZredDotWuHun::CheckDotState() {
    return wuHunMgr::instance().CanShowDot();
}

bool ZRedDotGrowthFundReminder::CheckDotState() {
    return false;
}

bool ZRedDotLotteryCangKu::CheckDotState() {
    return false;
}

bool ZRedDotShenLianQH::CheckDotState() {
    return false;
}

bool ZReddotCultivate::CheckDotState() {
    return false;
}

bool ZRedDotPrivateChat::CheckDotState() {
    return SMSManager::instance().IsUnread;
}

void ZRedDotPrivateChat::ChangeStateReminder(bool isShow) {
    isUnread = isShow;
    if (ShowHideDot)
        ShowHideDot(isShow);
}

bool ZRedDotWorldBoss::CheckWorldBossReminder() const {
    const WorldBossManager& bosses = WorldBossManager::instance();
    const TianFuBossManager& talent = TianFuBossManager::instance();
    return bosses.CheckCanPkPersonBoss() || bosses.CheckCanPkOldBoss() || bosses.CheckCanPkVIPCardBoss() ||
           talent.HaveCanChanllengeBoss() || talent.CanLvUp() || SYBossManager::instance().ShowRedDot();
}

bool ZRedEquipHandbook::IsShow() const {
    return UIEquipHandbookDataMgr::instance().IsRed();
}

bool ZRedDotTimeLimitActivityReminder::CheckDotState() {
    return HotFixManager::CallStaticMethod<bool>("HotFix.HFOperateActivityMgr", "CheckDotState");
}

}  // namespace RedDot
