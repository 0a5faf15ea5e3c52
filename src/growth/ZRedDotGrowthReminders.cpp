/*
 * Decides whether the red dots of the growth features are lit. The registration block ties each
 * reminder class to one or more dot keys, and a check then reads the player's data or asks the
 * feature's manager and answers with a bool. The wing, hero, special-ring and talent checks first
 * ask whether the function is unlocked. The group classes serve a parent dot and its tabs from the
 * same queries, so parent and tabs draw on one source.
 */
#include "growth/ZRedDotGrowthReminders.h"

#include <string>

#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/WrapInt.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/dragon/GodDragonMgr.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/hero/HeroManager.h"
#include "growth/magic/MagicWuMgr.h"
#include "growth/refine/UIShenLianMgr.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/talent/TianFuManager.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/PlayerData.h"

namespace RedDot {

// A class listed under several keys serves them all: the group classes are registered for their
// parent key and again for each tab, and a tab left out here would have no reminder tied to its
// key. ZRedDotSkill stands under two keys with the same check for both.
ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotWing>(ZRedDotEnum::Wing);
    ZRedDotMgr::RegisterReminder<ZRedDotRebirthReminder>(ZRedDotEnum::RebirthReminder);
    ZRedDotMgr::RegisterReminder<ZRedDotHero>(ZRedDotEnum::Hero);
    ZRedDotMgr::RegisterReminder<ZRedDotSpecialRing>(ZRedDotEnum::SpecialRingFun);
    ZRedDotMgr::RegisterReminder<ZRedDotCimelia>(ZRedDotEnum::CimeliaFun);
    ZRedDotMgr::RegisterReminder<ZRedDotCimelia>(ZRedDotEnum::BloodJade);
    ZRedDotMgr::RegisterReminder<ZRedDotCimelia>(ZRedDotEnum::Aegis);
    ZRedDotMgr::RegisterReminder<ZRedDotCimelia>(ZRedDotEnum::Office);
    ZRedDotMgr::RegisterReminder<ZRedDotCimelia>(ZRedDotEnum::DragonSpirit);
    ZRedDotMgr::RegisterReminder<ZRedDotCimelia>(ZRedDotEnum::GoldBook);
    ZRedDotMgr::RegisterReminder<ZRedDotSamsara>(ZRedDotEnum::Samsara);
    ZRedDotMgr::RegisterReminder<ZRedDotSamsara>(ZRedDotEnum::SamsaraZS);
    ZRedDotMgr::RegisterReminder<ZRedDotSamsara>(ZRedDotEnum::SamsaraLD);
    ZRedDotMgr::RegisterReminder<ZRedDotSamsara>(ZRedDotEnum::SamasaraMJ);
    ZRedDotMgr::RegisterReminder<ZRedDotMoHun>(ZRedDotEnum::MoHunSys);
    ZRedDotMgr::RegisterReminder<ZRedDotMoHun>(ZRedDotEnum::MoHun);
    ZRedDotMgr::RegisterReminder<ZRedDotMoHun>(ZRedDotEnum::LianHun);
    ZRedDotMgr::RegisterReminder<ZRedDotMoHun>(ZRedDotEnum::MoYu);
    ZRedDotMgr::RegisterReminder<ZRedDotMoHun>(ZRedDotEnum::MoPan);
    ZRedDotMgr::RegisterReminder<ZRedDotArtifact>(ZRedDotEnum::Artifact);
    ZRedDotMgr::RegisterReminder<ZRedDotArtifactHC>(ZRedDotEnum::ArtifactHC);
    ZRedDotMgr::RegisterReminder<ZRedDotArtifactLQ>(ZRedDotEnum::ArtifactLQ);
    ZRedDotMgr::RegisterReminder<ZRedDotArtifactSQ>(ZRedDotEnum::ArtifactSQ);
    ZRedDotMgr::RegisterReminder<ZRedDotBaEquip>(ZRedDotEnum::BaEquip);
    ZRedDotMgr::RegisterReminder<ZRedDotFightSoul>(ZRedDotEnum::FightSoul);
    ZRedDotMgr::RegisterReminder<ZRedDotFightSoulHC>(ZRedDotEnum::FightSoulSoulHC);
    ZRedDotMgr::RegisterReminder<ZRedDotShootSoul>(ZRedDotEnum::ShootSoul);
    ZRedDotMgr::RegisterReminder<ZRedDotFourInages>(ZRedDotEnum::FourInages);
    ZRedDotMgr::RegisterReminder<ZRedDotGodDragon>(ZRedDotEnum::GodDragon);
    ZRedDotMgr::RegisterReminder<ZRedDotShenLian>(ZRedDotEnum::ShenLian);
    ZRedDotMgr::RegisterReminder<ZRedDotShenLianSL>(ZRedDotEnum::ShenLianSL);
    ZRedDotMgr::RegisterReminder<ZRedDotShenLianCTG>(ZRedDotEnum::ShenLianCTG);
    ZRedDotMgr::RegisterReminder<ZRedDotShenLianSWD>(ZRedDotEnum::ShenLianSWD);
    ZRedDotMgr::RegisterReminder<ZRedDotSkill>(ZRedDotEnum::Skill);
    ZRedDotMgr::RegisterReminder<ZRedDotSkill>(ZRedDotEnum::RoleSkill);
    ZRedDotMgr::RegisterReminder<ZRedDotTianFuReminder>(ZRedDotEnum::TianFu);
    ZRedDotMgr::RegisterReminder<ZredDotHuanWuDevelop>(ZRedDotEnum::HuanWuDevelop);
    ZRedDotMgr::RegisterReminder<ZredDotWuHun>(ZRedDotEnum::WuHun);
}

// Reads the cost of the current wing row, keeps the first two item pairs in the slots and compares
// them, and then the coins, with what the player has.
bool ZRedDotWing::CheckWingState() {
    // The slots are emptied before the first early return, so a locked or finished wing leaves
    // zeros and not the cost of an earlier row.
    itemsID = {};
    nums = {};
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Wing_Fun, false))
        return false;
    const PlayerData& player = GameHelpers::playerData();
    const WingDef* row = WingDefManagerInstance::instance().GetDataByID(player.m_info.m_wings);
    // A next id of 0 marks the last wing, which has nothing to level up to.
    if (!row || row->m_next_id == 0)
        return false;
    std::size_t slot = 0;
    for (const std::string& entry : TableHelper::NormalDecode(row->m_cost_item)) {
        if (entry.empty())
            continue;
        const std::vector<std::int32_t> pair = TableHelper::NormalDecodeToInt(entry, ',');
        // A pair that is too short or names item 0 asks for nothing and takes no slot. Item 0
        // therefore stays free to mean an empty slot below.
        if (pair.size() < 2 || pair[0] == 0)
            continue;
        // Slots fill in the order of the usable pairs. With costs 7,5 then 8,2 then 9,1 the slots
        // hold items 7 and 8, while item 9 is compared with the bag right here.
        if (slot < itemsID.size()) {
            itemsID[slot] = pair[0];
            nums[slot] = pair[1];
            ++slot;
        } else if (UIHelper::GetItemNumber(pair[0]) < pair[1]) {
            // A longer cost than the two slots still has to be met in full.
            return false;
        }
    }
    // A cost with a single pair leaves the second slot at item 0, which is skipped. Holding
    // exactly the needed number is enough.
    for (std::size_t i = 0; i < itemsID.size(); ++i)
        if (itemsID[i] != 0 && UIHelper::GetItemNumber(itemsID[i]) < nums[i])
            return false;
    // Reached once the items suffice; coins equal to the cost are enough too.
    return player.m_bindCoin >= row->m_cost_coin;
}

bool ZRedDotRebirthReminder::CheckDotState() {
    const PlayerData& player = GameHelpers::playerData();
    // The need stands in the row of the next level, not the current one. Without such a row there
    // is nothing to reach and the dot stays off.
    const ZhuanshengAttDef* next =
        ZhuanshengAttDefManagerInstance::instance().GetDataByID(StepUp(player.m_zsLevel));
    return next && player.m_zsExp >= next->m_useZSExp;
}

// Two separate reasons light this dot: a hero that can be activated, or no master hero in combat
// while one is waiting or dead.
bool ZRedDotHero::IsShow() const {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Hero_Fun, false))
        return false;
    HeroManager& heroes = HeroManager::instance();
    const HeroData* candidate = nullptr;
    // With an active hero the candidate is the master hero whose config id is one higher, so
    // active id 3 looks at id 4. Without one, the manager names the candidate. Either way it may
    // be null.
    if (const HeroData* active = heroes.GetCurrentActiveHero())
        candidate = heroes.GetHeroData(eHeroType::Master, active->ConfigId() + 1);
    else
        candidate = heroes.GetMinInActiveHero();
    // This comes before the combat test, so an activation that is possible reminds even while a
    // hero is fighting.
    if (candidate && candidate->CanActivite())
        return true;
    // A master hero already in combat silences the rest; a second one that is idle or dead does
    // not light the dot.
    if (heroes.HasInCombat(eHeroType::Master))
        return false;
    return heroes.HasOutOfCombat(eHeroType::Master) || heroes.HasDeadHero(eHeroType::Master);
}

// One ring marked as ready is enough. The marks are computed elsewhere, and this check just looks
// them up for the rings in the dictionary.
bool ZRedDotSpecialRing::IsShow() const {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Specialring_Fun, false))
        return false;
    const UISpecialRingDataMgr& rings = UISpecialRingDataMgr::instance();
    for (const auto& [id, info] : rings.SpecialRingInfoDic) {
        // A ring without an entry counts as not ready.
        const bool* red = rings.SpecialRingRed.Find(info.ID());
        if (red && *red)
            return true;
    }
    return false;
}

namespace {

// Uses find rather than the index operator, so asking about a type that has no flag yet does not
// add one. That matters because ParentState judges by the size of this map.
bool CimeliaFlag(eCimeliaType type) {
    const auto& flags = UICimeliaDataMgr::instance().CimeliaLvUpRed;
    const auto it = flags.find(type);
    return it != flags.end() && it->second;
}

}  // namespace

bool ZRedDotCimelia::ParentState() const {
    // The parent waits until the map holds five entries, even if a flag already present is set.
    // ChildState has no such wait, so a tab may light earlier than its parent.
    if (UICimeliaDataMgr::instance().CimeliaLvUpRed.size() < 5)
        return false;
    for (int type = 1; type <= 5; ++type)
        if (CimeliaFlag(static_cast<eCimeliaType>(type)))
            return true;
    return false;
}

bool ZRedDotCimelia::ChildState(ZRedDotEnum key) const {
    // The treasure type is the distance of the key from the parent key, so the tab keys must
    // follow the parent without gaps and in the order of the types. With the parent at 45, key 47
    // gives type 2.
    const int type = static_cast<int>(key) - static_cast<int>(ZRedDotEnum::CimeliaFun);
    // The parent key itself gives 0 and is turned away with keys beyond the fifth tab, so the cast
    // below gets 1 to 5.
    if (type < 1 || type > 5)
        return false;
    return CimeliaFlag(static_cast<eCimeliaType>(type));
}

// Combines the same three queries that the tabs use one by one; a new tab needs its query both
// here and in ChildState.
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
        // The parent key and foreign keys end here and stay dark.
        default:
            return false;
    }
}

// Lit as soon as one of the four tab queries is true; the ones after it are then not asked.
bool ZRedDotMoHun::ParentState() const {
    const MoHunMgr& mohun = MoHunMgr::instance();
    return mohun.ShowLianHunRed() || mohun.ShowMoHunRed() || mohun.ShowMoPanRed() || mohun.ShowMoYuRed();
}

// Each tab key is matched by name, so unlike the treasures this mapping does not depend on the
// numeric order of the keys.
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

// The parent dot repeats the queries of its three single reminders below instead of reading their
// dots, so it does not depend on the order in which they are evaluated.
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

// Covers the two soul reminders that follow; a change to what either one asks has to be made here
// as well.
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

bool ZRedDotGodDragon::CheckDotState() {
    return GodDragonMgr::instance().CanShowRed();
}

// The three queries are those of the SL, CTG and SWD reminders, tried in that order until one is
// true.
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

// One answer covers both a usable skill book and a possible level-up, so the dot does not tell
// which of them applies.
bool ZRedDotSkill::CheckDotState() {
    return MainCharacterSkills::instance().CanUseSkillBookOrLevelUp();
}

bool ZRedDotTianFuReminder::CheckDotState() {
    // A locked talent tab calls for nothing: its tap only says the level that opens it.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::TianFu, false))
        return false;
    // The manager is asked only when the function is unlocked.
    return TianFuManager::instance().HaveCanLvUpTianFu();
}

bool ZredDotHuanWuDevelop::CheckDotState() {
    return MagicWuMgr::instance().CanShowRed();
}

bool ZredDotWuHun::CheckDotState() {
    return wuHunMgr::instance().CanShowDot();
}

}  // namespace RedDot
