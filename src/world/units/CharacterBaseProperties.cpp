/*
 * Applies a single-property update from the server, a type and a 64-bit value, to a unit and to
 * what the screen shows of it. ChangeStates writes the unit's record first, copies the value into
 * the player's data when the unit is the player's own, and then tells the UI events, red dots,
 * hooks and the head over the unit. Types it has no case for go on to ChangeOwnStates, but only
 * for the own unit, since they change the player's currencies and shared values. The order of
 * store first, notify second matters because many listeners get no value and have to read the
 * stored one.
 */
#include <cstdint>
#include <string>

#include "config/TableHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/units/CharacterBase.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/UIObjectBind.h"
#include "world/units/UnitHooks.h"

namespace {

using namespace UnitProperty;

using FloatingText::Message;

std::string Number(std::int64_t n) {
    return TableHelper::GetNumberString(n);
}

// Gain or loss text of a player currency, then the new amount.
template <class Field>
void CurrencyStep(Field& field, std::int64_t data, int gainText, int lossText) {
    // The old amount is kept before the field is overwritten, because the text shows the
    // difference: 500 to 650 gives the gain text with 150, and 650 to 600 the loss text with 50.
    const std::int64_t old = field;
    if (data > old)
        Message(Format(GameHelpers::Language(gainText), Number(data - old)));
    else
        Message(Format(GameHelpers::Language(lossText), Number(old - data)));
    // The cast lets one template serve fields of different widths; the comparison above is still
    // made in 64 bits.
    field = static_cast<Field>(data);
}

// Reached on a level or rebirth step; prompted once the player reaches level 79.
constexpr std::int32_t kLevel79Item = 47100010;

// oldItem is the piece the new one would replace; the level step passes null there because its
// item replaces nothing.
void OpenNewItemPrompt(const ItemPtr& oldItem, const ItemPtr& item) {
    UnitHooks::PromptItem()(oldItem, item);
}

// Each bag piece the player may now wear and that beats what is worn is offered, in bag order.
void OfferWearableEquipment(std::int32_t career) {
    for (const ItemPtr& item : GameHelpers::playerData().m_items.GetPackageCareerItem(career))
        ItemManager::OfferBetterEquipment(item, true);
}

void OfferSkillBooks(std::int32_t career, std::int32_t level) {
    for (const ItemPtr& book : GameHelpers::playerData().m_items.GetPackageCareerSkillItem(career)) {
        // Empty entries are skipped, and a book is offered once its use level is reached: at level
        // 40 a level 40 book is prompted and a level 41 book is not.
        if (!book || book->UseLevel() > level)
            continue;
        UnitHooks::PromptSkillBook()(book);
    }
}

// The feature keeping a copy of the own state of this property hears its new value.
void OwnState(std::int32_t property, std::int64_t value) {
    // A property without a registered listener is simply dropped, so callers need not check
    // whether a feature listens.
    if (const auto* heard = UnitHooks::OwnStateChanged().Find(property))
        (*heard)(value);
}

}  // namespace

// Compares object identity, not ids, and is false while there is no main character or it has no
// controller.
bool CharacterBase::IsOwnUnit() const {
    MainCharacter* own = MainCharacter::instance();
    return own && own->m_control.Get() == this;
}

// Compares record ids, so it holds for whichever object carries the selected id. The selected unit
// may lack a record, but this unit must have one, as m_info is read without a check.
bool CharacterBase::IsSelected() const {
    if (!GameGlobalData::HasInstance())
        return false;
    MessageCharacterController* selected = GameGlobalData::instance().m_seleteChatacter().Get();
    return selected && selected->m_info && selected->Info().m_ID == m_info->m_ID;
}

// The unit must have its record before an update is applied. isMainCharacter is the caller's word
// that the update is for the player's own unit, and it decides whether the player's data is
// written too.
void CharacterBase::ChangeStates(std::int32_t type, std::int64_t data, bool isMainCharacter) {
    // Cases with 32-bit fields use this cut value; ids, experience and currencies that can outgrow
    // it must go on using data.
    const std::int32_t value = static_cast<std::int32_t>(data);
    GamePlayerInfo& record = *m_info;
    // Never true for the own unit, so an update reaches either the main head or the target's head,
    // not both.
    const bool selected = !isMainCharacter && IsSelected();
    auto& hub = UIEM::instance();
    // Captures the record by reference and sends what it holds at the time of the call, so a case
    // must store its new value before calling this. Units that are neither own nor selected raise
    // no event.
    auto hpEvent = [&] {
        if (isMainCharacter)
            hub.OnEvent(UIEventEnum::MainHeadHpInfoChange, record.m_HP, record.m_maxHP);
        else if (selected)
            hub.OnEvent(UIEventEnum::OtherHeadHpInfoChange, record.m_HP, record.m_maxHP);
    };
    auto mpEvent = [&] {
        if (isMainCharacter)
            hub.OnEvent(UIEventEnum::MainHeadMpInfoChange, record.m_MP, record.m_maxMP);
        else if (selected)
            hub.OnEvent(UIEventEnum::OtherHeadMpInfoChange, record.m_MP, record.m_maxMP);
    };
    // The own level and hit points reach the HUD team panel through the team's member record.
    auto teamSync = [&] {
        // Sends the type and the uncut value, so the one helper serves level, current and maximum
        // hit points alike.
        if (isMainCharacter)
            UnitHooks::OwnTeamStateChanged()(GameHelpers::playerData().m_info.m_ID, type, data);
    };
    UIObjectBind* bind = m_bind.Get();
    switch (type) {
        case Level: {
            // Runs before either record changes, so listeners can still read the old level.
            if (isMainCharacter)
                UnitHooks::OwnLevelChanging()();
            // Two former levels are kept: this one, from the unit's record, decides the level 79
            // prompt, while the one from the player's data below decides the unlock event.
            const std::int32_t formerRecordLevel = record.m_level;
            record.m_level = value;
            // Attack speed is set again with the new level for players only; other kinds keep what
            // they have.
            if (record.m_objType == eObjectType::NTYPE_PLAYER)
                record.SetAttackSpeed(record.m_attackSpeed, value);
            if (isMainCharacter) {
                GamePlayerInfo& playerRecord = GameHelpers::playerData().m_info;
                const std::int32_t formerLevel = playerRecord.m_level;
                playerRecord.m_level = value;
                OwnState(Level, value);
                TrackEM::instance().OnEvent(TrackEventEnum::LevelChange, playerRecord.m_level);
                // A former level of 0 means none was stored yet, so the first level to arrive
                // unlocks nothing: 0 to 50 is silent, 50 to 51 raises the event, and 50 to 50 does
                // not.
                if (formerLevel != 0 && formerLevel != value)
                    hub.OnEvent(UIEventEnum::UnLock_FunctionLevel, value);
                RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::SpecialRingFun);
                hub.OnEvent(UIEventEnum::ShowHeroButtons);
                UnitHooks::OwnLevelReached()(value);
                // The offers come after the new level is in the player's data, so whatever reads
                // the level while judging an item sees the new one.
                OfferWearableEquipment(record.m_career);
                OfferSkillBooks(record.m_career, value);
                // Tests for crossing the mark, not for standing on it: 78 to 79 and 70 to 85 both
                // prompt, 79 to 80 does not.
                if (formerRecordLevel <= 78 && value >= 79) {
                    const std::vector<ItemPtr> scrolls =
                        GameHelpers::playerData().m_items.GetPackageIDItem(kLevel79Item);
                    // One prompt is enough even when the bag holds several; the first match is
                    // used, and none at all means no prompt.
                    if (!scrolls.empty())
                        OpenNewItemPrompt(nullptr, scrolls.front());
                }
                RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::AllPlayActivity);
                hub.OnEvent(UIEventEnum::MainHeadLevelInfoChange, record.m_level);
            } else if (selected) {
                // The target's head shows a player's level with its rebirth prefix, so it needs the record.
                hub.OnEvent(UIEventEnum::OtherHeadLevelInfoChange, record.m_level,
                            static_cast<const GameCharacterInfo*>(&record));
            }
            teamSync();
            // From here on the steps run for a level change of any unit, not just the player's
            // own.
            UnitHooks::LevelApplied()();
            RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::Skill);
            RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::WorldBoss);
            break;
        }
        case Hp:
            record.m_HP = value;
            if (isMainCharacter)
                GameHelpers::playerData().m_info.m_HP = value;
            // Both copies already hold the new value here, so a listener may read either.
            hpEvent();
            teamSync();
            break;
        case Mp:
            record.m_MP = value;
            if (isMainCharacter)
                GameHelpers::playerData().m_info.m_MP = value;
            mpEvent();
            break;
        case HpMax:
            record.m_maxHP = value;
            if (isMainCharacter)
                GameHelpers::playerData().m_info.m_maxHP = value;
            hpEvent();
            teamSync();
            break;
        case MpMax:
            record.m_maxMP = value;
            if (isMainCharacter)
                GameHelpers::playerData().m_info.m_maxMP = value;
            mpEvent();
            break;
        case StateFlag: {
            if (isMainCharacter)
                GameHelpers::playerData().m_info.m_state = value;
            // The new bits are in the player's data before the reactions run, and the hook below
            // follows them, so a pending choice is answered with the new state already applied.
            SwitchState(value);
            // Only the first state update after a reconnect may answer a pending revive choice.
            UnitHooks::StateFlagsArrived()();
            break;
        }
        case Pk:
            record.m_pkValue = value;
            if (isMainCharacter) {
                GameHelpers::playerData().m_info.m_pkValue = value;
                hub.OnEvent(UIEventEnum::MainPlayerPkValueChange, value);
            }
            // The head takes its colour from the record, so m_pkValue has to be stored before this
            // call. A unit without a head skips it.
            if (bind)
                bind->ChangeNameColorByPkValue(&record);
            break;
        case PkState:
            record.m_pkState = value;
            if (isMainCharacter) {
                GameHelpers::playerData().m_info.m_pkState = value;
                GameGlobalData::instance().set_CheckSelectChar(true);
                hub.OnEvent(UIEventEnum::MainPlayerPKStateChange, value);
            }
            break;
        case VipLevel:
            record.m_vipLevel = value;
            if (isMainCharacter) {
                // Goes through SetVip instead of writing a field, unlike the plain copies in the
                // other cases.
                GameHelpers::playerData().SetVip(value);
                OwnState(VipLevel, value);
                RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::VIP);
            }
            if (bind)
                bind->ChangeVipLV(value);
            if (isMainCharacter)
                hub.OnEvent(UIEventEnum::MainHeadVipLvChange, record.m_vipLevel);
            else if (selected)
                hub.OnEvent(UIEventEnum::OtherHeadVipLvChange, record.m_vipLevel);
            hub.OnEvent(UIEventEnum::UpdateMoneyInfo);
            break;
        // An update naming another unit changes nothing here.
        case TotalTreasure:
            // The VIP progress reads the player's own total, the record's copy kept beside it.
            if (isMainCharacter) {
                GameHelpers::playerData().m_totalGold = value;
                GameHelpers::playerData().m_info.m_totalGold = value;
            }
            break;
        case Speed:
            if (isMainCharacter) {
                // The wire value is in hundredths: 450 becomes a speed of 4.5. Only the own unit
                // takes its speed from this update.
                record.m_speed = static_cast<float>(value) * 0.01f;
                GameHelpers::playerData().m_info.m_speed = record.m_speed;
                hub.OnEvent(UIEventEnum::MainPlayerPropertyChange, &GameHelpers::playerData());
            }
            break;
        case TitleId:
            record.m_titleID = value;
            if (isMainCharacter) {
                GameHelpers::playerData().m_info.m_titleID = value;
                hub.OnEvent(UIEventEnum::UpdateMineTitle);
            }
            if (bind)
                bind->SetTitle(value);
            break;
        case LeagueId: {
            // The hook gets the full 64-bit id and returns the name to show; it runs for other
            // units too, as their heads carry the name.
            const std::string name = UnitHooks::LeagueChanged()(data, isMainCharacter);
            // The records first: the head colours the name by the guild it now reads.
            record.m_leagueName = name;
            if (isMainCharacter)
                GameHelpers::playerData().SetLeague(name);
            if (bind)
                bind->ChangeLeague(name);
            if (isMainCharacter)
                hub.OnEvent(UIEventEnum::MainPlayerLeagueChange, record.m_leagueName);
            break;
        }
        case CampID:
            record.m_camp = value;
            if (isMainCharacter) {
                GameHelpers::playerData().m_info.m_camp = value;
                OwnState(CampID, value);
                UnitHooks::OwnCampChanged()(value);
            }
            if (bind)
                bind->SetCamp(value);
            break;
        case Honor: {
            // Read before the overwrite so that a gain can be announced: 100 to 130 shows 30,
            // while a fall or an equal value is stored without text.
            const std::int32_t former = record.m_honor;
            record.m_honor = value;
            if (isMainCharacter) {
                if (value - former > 0) {
                    Message(Format(GameHelpers::Language(906204), GameHelpers::Language(27030),
                                   Number(static_cast<std::int64_t>(value) - former)));
                    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipMedal);
                }
                GameHelpers::playerData().m_info.m_honor = value;
                // Honor is held twice in the player's data, here from the uncut value.
                GameHelpers::playerData().m_goldBook = data;
                OwnState(Honor, data);
                hub.OnEvent(UIEventEnum::MedalLvUpRef);
            }
            break;
        }
        case WingId:
            if (isMainCharacter) {
                GameHelpers::playerData().m_info.m_wings = value;
                OwnState(WingId, value);
            }
            // CreateWing takes no arguments, so the new id must be in the record before it runs.
            // WingView below follows the same order.
            record.m_wings = value;
            CreateWing();
            break;
        case WingView:
            if (isMainCharacter)
                GameHelpers::playerData().m_info.m_wingview = value;
            record.m_wingview = value;
            CreateWing();
            break;
        case EquipStart:
            record.m_weaponStart = value;
            break;
        case ChengJiuPoint:
            // Only the player's own message carries them; a unit's update leaves them alone.
            if (isMainCharacter)
                OwnState(ChengJiuPoint, value);
            break;
        // IsOwnUnit covers callers that pass false for isMainCharacter although the update names
        // the player's own unit.
        default:
            // The player's own currencies and the server-wide values belong to the own unit only:
            // an update naming another unit must not change them.
            if (isMainCharacter || IsOwnUnit())
                ChangeOwnStates(type, data, value);
            break;
    }
}

// Writes to the player's data without asking whose update it is, so the caller must have made sure
// that this is the own unit. value is the low 32 bits of data.
void CharacterBase::ChangeOwnStates(std::int32_t type, std::int64_t data, std::int32_t value) {
    PlayerData& player = GameHelpers::playerData();
    switch (type) {
        case Exp:
            player.m_info.m_exp = data;
            UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, data);
            break;
        // This type and the next only announce the amount; nothing is stored.
        case LeagueFound:
            Message(Format(GameHelpers::Language(800033), Number(data)));
            break;
        case LeagueDevote:
            Message(Format(GameHelpers::Language(800034), Number(data)));
            break;
        case BloodJade:
        case Aegis:
        case Office:
        case DragonSpirit: {
            // Picking the field by pointer lets the four currencies share the steps below; the
            // last branch can only be DragonSpirit, as the case labels admit no other type.
            std::int64_t* field = type == BloodJade ? &player.m_bloodJade
                                  : type == Aegis   ? &player.m_aegis
                                  : type == Office  ? &player.m_office
                                                    : &player.m_dragonSpirit;
            // Shifts the wire type onto eCurrencyType, where BloodJade is 11: the type two above
            // it becomes 13, Office. This works only while the four wire types are consecutive and
            // in the enum's order.
            const std::string name = SetStrName(static_cast<eCurrencyType>(type - BloodJade + 11));
            const std::int64_t old = *field;
            if (data > old)
                Message(Format(GameHelpers::Language(302102024), name, Number(data - old)));
            else
                Message(Format(GameHelpers::Language(302102025), name, Number(old - data)));
            *field = data;
            // The listener is told after the field is written, so the value it is given and the
            // stored one agree.
            OwnState(type, data);
            break;
        }
        case NormalEssence:
            CurrencyStep(player.m_normalEssence, data, 302002014, 302002015);
            OwnState(NormalEssence, data);
            break;
        case SuperiorEssence:
            CurrencyStep(player.m_superiorEssence, data, 302002012, 302002013);
            OwnState(SuperiorEssence, data);
            break;
        case Credit:
            CurrencyStep(player.m_credit, data, 100001010, 100001011);
            break;
        case Feats:
            OwnState(Feats, value);
            break;
        case MilitaryRank:
            OwnState(MilitaryRank, value);
            break;
        case CopyMapDamage:
            OwnState(CopyMapDamage, value);
            UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
            break;
        case ZSLevel: {
            UIEM::instance().OnEvent(UIEventEnum::SamsaraLhFresh);
            RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::SamsaraZS);
            player.m_zsLevel = value;
            UIEM::instance().OnEvent(UIEventEnum::MainPlayerZSLevelExpChange);
            // Read after the new rebirth level is stored. The head and the listener get this
            // result, not the raw value from the wire.
            const std::int32_t level = GameHelpers::level();
            UIEM::instance().OnEvent(UIEventEnum::MainHeadLevelInfoChange, level);
            OwnState(ZSLevel, level);
            RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::WorldBoss);
            // The career comes from the unit's record, or from the player's data when the unit has
            // none.
            OfferWearableEquipment(m_info ? m_info->m_career : player.m_info.m_career);
            break;
        }
        case ZSExp:
            // Only a gain is announced: 200 to 260 shows 60, while 260 to 10 is stored silently.
            if (data > player.m_zsExp)
                Message(Format(GameHelpers::Language(4300029), std::to_string(data - player.m_zsExp)));
            player.m_zsExp = data;
            UIEM::instance().OnEvent(UIEventEnum::MainPlayerZSLevelExpChange);
            RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RebirthReminder);
            break;
        case ShenQi:
            Message(Format(GameHelpers::Language(1013628), Number(data)));
            break;
        // Each outcome has its own text. Going from 10 to 15 shows the change 5 and the total 15,
        // and an unchanged value shows the total alone.
        case LuckyVal: {
            const std::int64_t old = player.m_luckyval;
            if (data > old)
                Message(Format(GameHelpers::Language(1013629), Number(data - old), Number(data)));
            else if (data == old)
                Message(Format(GameHelpers::Language(1013630), Number(data)));
            else
                Message(Format(GameHelpers::Language(1013631), Number(old - data), Number(data)));
            player.m_luckyval = data;
            break;
        }
        case m_lengue:
            // Stored before the event, which carries no id, so that listeners can read the new
            // one.
            GameGlobalData::instance().m_curshabakeId = data;
            UIEM::instance().OnEvent(UIEventEnum::RefreshSabakeId);
            break;
        // Unknown types are ignored without a message.
        default:
            (void)value;
            break;
    }
}

// Despite its name this only looks up the kind's word in m_StrNameDic. A kind missing there gives
// an empty string, and the gain or loss text is then built with no name.
std::string CharacterBase::SetStrName(eCurrencyType _type) {
    if (auto it = m_StrNameDic.find(_type); it != m_StrNameDic.end())
        return it->second;
    (void)_type;
    return {};
}
