/*
 * Keeps the player's own record in step with the server and answers lookups on it. Init loads the
 * full record, and FightPropertyChange, MoneyChange and ApplySingleProperty then apply partial
 * updates to the same fields. Some values are held twice, in PlayerData and in m_info, and the
 * guild contribution is held outside and reached through hooks. Changes are passed on through
 * interface events, red dot updates and PlayerHooks, often with an order that matters because the
 * old value is needed for comparison. The registrations at the end give helper code access to the
 * record without including this class.
 */
#include "world/player/PlayerData.h"

#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/LocallySaveFile.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/PlayerHooks.h"
#include "world/player/Property_Type.h"

namespace {

// Currency ids as they arrive in gs2c_money_changed. The names do not match the fields they
// update: Gold_Type goes to m_coin, Shoe_Type to m_gold, BindGold_Type to m_bindCoin and
// BindShoe_Type to m_bindGold.
enum MoneyType : std::int32_t {
    Gold_Type = 1,
    Shoe_Type = 2,
    BindGold_Type = 3,
    BindShoe_Type = 4,
    League_Devote = 7,
    BloodJade = 11,
    Aegis = 12,
    Office = 13,
    DragonSpirit = 14,
};

// The gain text for a rise of at least 1, else the loss text with what was lost (maybe 0).
void MoneyText(std::int64_t oldValue, std::int64_t newValue, int gainText, int lossText) {
    // Going from 500 to 350 gives -150, so the loss text shows 150. The 64-bit type keeps the
    // difference of two 32-bit amounts from overflowing, and its negation too.
    const std::int64_t diff = newValue - oldValue;
    const std::string text =
        diff >= 1 ? Format(GameHelpers::Language(gainText), TableHelper::GetNumberString(diff))
                  : Format(GameHelpers::Language(lossText), TableHelper::GetNumberString(-diff));
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void UpdateRedDots(std::initializer_list<RedDot::ZRedDotEnum> dots) {
    for (RedDot::ZRedDotEnum dot : dots)
        RedDot::ZRedDotMgr::instance().UpdateRedDot(dot);
}

// Serves both the full record and the fight update, so a stat added here needs an accessor of the
// same name in both messages. The overall fight rating is not copied; each caller sets it, because
// FightPropertyChange must compare it with the old one first.
template <class Msg>
void CopyFight(PlayerData& p, const Msg& msg) {
    p.m_maxPhyAttack = msg.phy_attack_top();
    p.m_minPhyAttack = msg.phy_attack_bottom();
    p.m_maxMagAttack = msg.magic_attack_top();
    p.m_minMagAttack = msg.magic_attack_bottom();
    p.m_maxDowAttack = msg.dow_attack_top();
    p.m_minDowAttack = msg.dow_attack_bottom();
    p.m_luckAttack = msg.luck_atk_min();
    p.m_phyDefence = msg.phy_defence();
    p.m_magDefence = msg.magic_defence();
    p.m_dodge = msg.dodge();
    p.m_hit = msg.hit();
    p.m_crit = msg.crit();
    p.m_critDamage = msg.crit_damage();
    p.m_resist = msg.resist();
    p.m_ductility = msg.ductility();
    p.m_suck = msg.suck();
    p.m_attackSpeed = msg.attack_speed();
    p.m_rebound = msg.rebound();
    p.m_ignoreDef = msg.ignore_def();
}

}  // namespace

// The skills object is a singleton that this class only points to and does not own.
PlayerData::PlayerData() : m_skill(&MainCharacterSkills::instance()), m_equips(this) {}

// No copy is kept in this class. The first pair of parentheses fetches the installed function and
// the second calls it; the setter works the same way.
std::int32_t PlayerData::m_league_devote() const {
    return PlayerHooks::LeagueDevote()();
}

void PlayerData::set_m_league_devote(std::int32_t value) {
    PlayerHooks::SetLeagueDevote()(value);
}

void PlayerData::InitMonth(const ProtoNetWorkMessage::gs2c_time_card_info& msg) {
    // The message replaces the whole map, so a card it no longer lists disappears.
    monthCard.clear();
    // A card type the server sends twice takes its last value rather than ending the list.
    for (const auto& card : msg.time_card_infos())
        monthCard[card.type()] = card.left_day();
}

// Returns the first match, or nullptr if the part has none. The pointer refers into m_fashionList
// and must not be kept across Init, which reassigns that list.
const ProtoNetWorkMessage::fashion_info* PlayerData::GetFashionInfoByPart(std::int32_t part) const {
    for (const auto& f : m_fashionList)
        if (f.part() == part)
            return &f;
    return nullptr;
}

// Gathers the item ids of every set of this type into a member buffer and returns a reference to
// it. The next call overwrites the buffer: after asking for type 1 and then type 2, the first
// reference also shows the ids of type 2. Copy the result to keep it.
const std::vector<std::int32_t>& PlayerData::GetBaEuipedIdListByType(std::int32_t type) {
    m_typeBaList.clear();
    for (const auto& ba : m_BaEquips)
        if (ba && ba->type() == type)
            for (const auto& item : ba->items())
                m_typeBaList.push_back(item.item_id());
    return m_typeBaList;
}

// Uses its own buffer, so it does not disturb the result of GetBaEuipedIdListByType, but its own
// next call refills it.
const std::vector<std::int32_t>& PlayerData::GetLunHuiEuipedIdListByType() {
    m_LunHuiEquipIdList.clear();
    for (const auto& item : m_SamsaraEquips)
        if (item)
            m_LunHuiEquipIdList.push_back(item->item_id());
    return m_LunHuiEquipIdList;
}

// The part is matched against the item's index field, and the first match wins. The pointer refers
// into the stored set, so it must not be held while items are removed from it or Init rebuilds the
// list.
const ProtoNetWorkMessage::item_info* PlayerData::GetBaEquipMent(std::int32_t type, std::int32_t part) const {
    for (const auto& ba : m_BaEquips)
        if (ba && ba->type() == type)
            for (const auto& item : ba->items())
                if (item.index() == part)
                    return &item;
    return nullptr;
}

const ProtoNetWorkMessage::item_info* PlayerData::GetSamsaraEquipMent(std::int32_t part) const {
    for (const auto& item : m_SamsaraEquips)
        if (item && item->index() == part)
            return item.get();
    return nullptr;
}

const ProtoNetWorkMessage::sbk_equip* PlayerData::GetSbkEquipMent(std::int32_t part) const {
    for (const auto& e : m_sbkEquips)
        if (e && e->part() == part)
            return e.get();
    return nullptr;
}

// Removes the part from every set of this type. A set left without items stays in m_BaEquips, and
// AddBaEquipDataByType fills it again later.
void PlayerData::RemoveBaEquipMent(std::int32_t type, std::int32_t part) {
    for (const auto& ba : m_BaEquips) {
        if (!ba || ba->type() != type)
            continue;
        auto* items = ba->mutable_items();
        // Walks backwards because a deletion shifts the later items down. With parts 4, 4, 7 and
        // part 4 to remove, a forward walk would delete the first and step over the second; from
        // the end, both go.
        for (int i = items->size() - 1; i >= 0; --i)
            if (items->Get(i).index() == part)
                items->DeleteSubrange(i, 1);
    }
}

void PlayerData::RemoveLunHuiEquipMent(std::int32_t part) {
    std::erase_if(m_SamsaraEquips, [part](const auto& item) { return item && item->index() == part; });
}

// Appends without looking for an item already on the same part. GetBaEquipMent returns the first
// match, so to replace an item, call RemoveBaEquipMent before this.
void PlayerData::AddBaEquipDataByType(std::int32_t type, const ProtoNetWorkMessage::item_info& item) {
    bool isHaveType = false;
    for (const auto& ba : m_BaEquips) {
        if (ba && ba->type() == type) {
            *ba->add_items() = item;
            isHaveType = true;
        }
    }
    if (isHaveType)
        return;
    // No set of this type exists yet, so one is created with the item as its first entry.
    auto entry = std::make_shared<ProtoNetWorkMessage::ba_equip>();
    entry->set_type(type);
    *entry->add_items() = item;
    m_BaEquips.push_back(std::move(entry));
}

// Appends a copy; as with the typed sets, an item already on that part has to be removed first or
// it keeps being found.
void PlayerData::AddLunHuiEquipDataByType(const ProtoNetWorkMessage::item_info& item) {
    m_SamsaraEquips.push_back(std::make_shared<ProtoNetWorkMessage::item_info>(item));
}

// Can run again on a live record: plain fields are overwritten and the equipment lists are
// rebuilt, not extended.
void PlayerData::Init(const ProtoNetWorkMessage::gs2c_player_property& msg) {
    m_equips.Init(msg);
    m_info.SetInfo(msg);
    if (m_skill)
        m_skill->InitSkill(msg);
    m_items.set_CurGridNum(msg.grid_num());
    m_items.set_CurBoxNum(msg.warehouse_num());
    m_gold = msg.gold();
    m_bindGold = msg.bind_gold();
    m_coin = msg.coin();
    m_bindCoin = msg.bind_coin();
    set_m_league_devote(msg.league_devote());
    m_vipLevel = msg.vip_level();
    m_totalGold = msg.total_gold();
    m_leagueName = msg.league_name();
    m_league_id = msg.league_id();
    m_pkState = msg.pk_state();
    m_pkValue = msg.pk();
    CopyFight(*this, msg);
    m_info.m_fightIngcapacity = msg.fight();
    m_honor = msg.honor();
    m_goldBook = msg.honor();
    m_wuHun = msg.wuhun();
    m_normalEssence = msg.normalessence();
    m_superiorEssence = msg.superioressence();
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerFightingChange, m_info.m_fightIngcapacity);
    m_bloodJade = msg.blood_jade();
    m_aegis = msg.aegis();
    m_office = msg.office();
    m_dragonSpirit = msg.dragon_spirit();
    m_credit = msg.credit();
    m_zsLevel = msg.zs_level();
    m_zsExp = msg.zs_exp();
    m_luckyval = msg.new_luck();
    m_isShBake = msg.is_shabake();
    // Each list is emptied before it is refilled, otherwise a second record would duplicate the
    // equipment. The entries are copies made from the message, so they stay valid after it is
    // gone.
    m_BaEquips.clear();
    for (const auto& ba : msg.ba_equips())
        m_BaEquips.push_back(std::make_shared<ProtoNetWorkMessage::ba_equip>(ba));
    m_SamsaraEquips.clear();
    for (const auto& item : msg.samsara_equips())
        m_SamsaraEquips.push_back(std::make_shared<ProtoNetWorkMessage::item_info>(item));
    m_sbkEquips.clear();
    for (const auto& e : msg.sbk_equips())
        m_sbkEquips.push_back(std::make_shared<ProtoNetWorkMessage::sbk_equip>(e));
    m_fashionList.assign(msg.fashions().begin(), msg.fashions().end());
    m_sbk_ClothIsEquip = msg.is_sbk_coat();
    m_sbk_WeaponIsEquip = msg.is_sbk_weapon();
    UpdateRedDots({RedDot::ZRedDotEnum::RebirthReminder, RedDot::ZRedDotEnum::AllPlayActivity});
}

void PlayerData::FightPropertyChange(const ProtoNetWorkMessage::gs2c_player_fight_property& msg) {
    // The old rating is kept because the comparison and the hooks below need it, and m_info is
    // overwritten further down.
    const std::int32_t old = m_info.m_fightIngcapacity;
    if (msg.fight() != old) {
        // Widened to 64 bits so that the subtraction cannot overflow. FightingRose runs only for a
        // gain and receives both ratings; FightingChanged runs for a change in either direction.
        if (static_cast<std::int64_t>(msg.fight()) - old >= 1)
            PlayerHooks::FightingRose()(msg.fight(), old);
        PlayerHooks::FightingChanged()(msg.fight());
    }
    CopyFight(*this, msg);
    m_info.m_fightIngcapacity = msg.fight();
    // The attack speed is set together with the level, so a level change has to set it again, as
    // ApplySingleProperty does.
    m_info.SetAttackSpeed(msg.attack_speed(), m_info.m_level);
    // Both events come after the fields are written, so listeners given this object read the new
    // values.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerPropertyChange, this);
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerFightingChange, msg.fight());
}

// The message carries the new balance, not the change. Gains and losses are worked out against the
// stored value, which is why MoneyText has to run before the assignment in each case that uses it.
void PlayerData::MoneyChange(const ProtoNetWorkMessage::gs2c_money_changed& msg) {
    const std::int32_t value = msg.money_value();
    auto& hub = UIEM::instance();
    switch (msg.money_type()) {
        case Gold_Type:
            m_coin = value;
            break;
        case Shoe_Type:
            MoneyText(m_gold, value, 100001001, 100001002);
            m_gold = value;
            PlayerHooks::ShoeMoneyChanged()();
            hub.OnEvent(UIEventEnum::MergeActivity_Coin);
            break;
        case BindGold_Type:
            // Only a rise in this currency refreshes these red dots; a loss or an equal amount
            // skips them.
            if (static_cast<std::int64_t>(value) - m_bindCoin >= 1)
                UpdateRedDots({RedDot::ZRedDotEnum::EquipIntensify, RedDot::ZRedDotEnum::EquipMedal,
                               RedDot::ZRedDotEnum::EquipStartUp, RedDot::ZRedDotEnum::RuneStone,
                               RedDot::ZRedDotEnum::EquipForge});
            MoneyText(m_bindCoin, value, 100001003, 100001004);
            hub.OnEvent(UIEventEnum::WingReminder);
            m_bindCoin = value;
            hub.OnEvent(UIEventEnum::MedalLvUpRef);
            hub.OnEvent(UIEventEnum::Refresh_Wing);
            hub.OnEvent(UIEventEnum::UpdateConsumeLabel);
            hub.OnEvent(UIEventEnum::EquipSmritiUI);
            break;
        case BindShoe_Type:
            MoneyText(m_bindGold, value, 100001005, 100001006);
            m_bindGold = value;
            break;
        case League_Devote:
            // This reason updates the contribution silently: no gain or loss text and no warehouse
            // refresh. The general money event after the switch is still sent.
            if (msg.change_reason() == 1096) {
                set_m_league_devote(value);
                break;
            }
            // The getter reads the old amount through its hook, so this must come before the
            // setter.
            MoneyText(m_league_devote(), value, 100001007, 100001008);
            set_m_league_devote(value);
            hub.OnEvent(UIEventEnum::RefreshGuildWareHouseDevote);
            break;
        case BloodJade:
            m_bloodJade = value;
            // The four treasure currencies show no text here; the hook receives the kind and the
            // new total.
            PlayerHooks::TreasureMoneyChanged()(eCimeliaType::BloodJade, value);
            break;
        case Aegis:
            m_aegis = value;
            PlayerHooks::TreasureMoneyChanged()(eCimeliaType::Aegis, value);
            break;
        case Office:
            m_office = value;
            PlayerHooks::TreasureMoneyChanged()(eCimeliaType::Office, value);
            break;
        case DragonSpirit:
            m_dragonSpirit = value;
            PlayerHooks::TreasureMoneyChanged()(eCimeliaType::DragonSpirit, value);
            break;
        default:
            break;
    }
    // Reached for every money type, including those without a case and those whose amount did not
    // change.
    hub.OnEvent(UIEventEnum::MainPlayerMoneyChange, this);
    UpdateRedDots({RedDot::ZRedDotEnum::OpenServerActivityReminder});
    UpdateRedDots({RedDot::ZRedDotEnum::OpenServerBiPinReminder});
}

// The level is stored twice and both copies must agree: helper code reads m_vipLevel, others may
// read m_info. The hook runs after both are set.
void PlayerData::SetVip(std::int32_t level) {
    m_info.m_vipLevel = level;
    m_vipLevel = level;
    PlayerHooks::VipChanged()(level);
}

// The name is also stored twice; the PlayerLeagueName helper reads the copy in m_info.
void PlayerData::SetLeague(const std::string& name) {
    m_info.m_leagueName = name;
    m_leagueName = name;
}

void PlayerData::ApplySingleProperty(std::int32_t type, std::int64_t data) {
    // Fields of 32 bits take this narrowed value, while experience, treasures, essences and credit
    // take the full 64-bit data. A new case should pick the one that fits its field.
    const std::int32_t v = static_cast<std::int32_t>(data);
    switch (static_cast<CommonEnum::Property_Type>(type)) {
        case CommonEnum::Property_Type::Level:
            m_info.m_level = v;
            // Passes the current attack speed back in with the new level, since SetAttackSpeed
            // takes both.
            m_info.SetAttackSpeed(m_info.m_attackSpeed, v);
            break;
        case CommonEnum::Property_Type::Exp:
            m_info.m_exp = data;
            break;
        case CommonEnum::Property_Type::Hp:
            m_info.m_HP = v;
            break;
        case CommonEnum::Property_Type::Mp:
            m_info.m_MP = v;
            break;
        case CommonEnum::Property_Type::StateFlag:
            m_info.m_state = v;
            break;
        case CommonEnum::Property_Type::Pk:
            m_info.m_pkValue = v;
            break;
        case CommonEnum::Property_Type::PkState:
            m_info.m_pkState = v;
            break;
        case CommonEnum::Property_Type::HpMax:
            m_info.m_maxHP = v;
            break;
        case CommonEnum::Property_Type::MpMax:
            m_info.m_maxMP = v;
            break;
        case CommonEnum::Property_Type::VipLevel:
            // Goes through SetVip so that both copies change and the VipChanged hook runs.
            SetVip(v);
            break;
        case CommonEnum::Property_Type::TotalTreasure:
            m_totalGold = v;
            break;
        case CommonEnum::Property_Type::Speed:
            // The speed arrives in hundredths: 350 becomes 3.5.
            m_info.m_speed = static_cast<float>(v) * 0.01f;
            break;
        case CommonEnum::Property_Type::TitleId:
            m_info.m_titleID = v;
            break;
        case CommonEnum::Property_Type::CampID:
            m_info.m_camp = v;
            break;
        case CommonEnum::Property_Type::Honor:
            m_info.m_honor = v;
            m_goldBook = data;
            break;
        case CommonEnum::Property_Type::Wing:
            m_info.m_wings = v;
            break;
        case CommonEnum::Property_Type::WingView:
            m_info.m_wingview = v;
            break;
        case CommonEnum::Property_Type::BloodJade:
            m_bloodJade = data;
            break;
        case CommonEnum::Property_Type::Aegis:
            m_aegis = data;
            break;
        case CommonEnum::Property_Type::Office:
            m_office = data;
            break;
        case CommonEnum::Property_Type::DragonSpirit:
            m_dragonSpirit = data;
            break;
        case CommonEnum::Property_Type::NormalEssence:
            m_normalEssence = data;
            break;
        case CommonEnum::Property_Type::SuperiorEssence:
            m_superiorEssence = data;
            break;
        case CommonEnum::Property_Type::Credit:
            m_credit = data;
            break;
        case CommonEnum::Property_Type::ZSLevel:
            m_zsLevel = v;
            break;
        case CommonEnum::Property_Type::ZSExp:
            m_zsExp = data;
            break;
        case CommonEnum::Property_Type::LuckyVal:
            m_luckyval = data;
            break;
        default:
            // 43 has no name in the enumeration: the achievement points.
            if (type == 43)
                PlayerHooks::AchievementPoints()(v);
            break;
    }
}

// Installs the lookup of a bag item by its unique id. It is a linear search over the package that
// skips empty entries and returns nullptr when no item has that id.
ORRIN_REGISTER {
    LocallySaveFile::BagItem().Set([](std::int64_t uuid) -> std::shared_ptr<Item> {
        for (const auto& [key, item] : GameGlobalData::instance().playerData().m_items.PackageItems())
            if (item && item->ID() == uuid)
                return item;
        return nullptr;
    });
}

// Installs the helpers' read access to the player. Each function fetches the player data when it
// is called, so it reports current values and not those at registration.
ORRIN_REGISTER {
    HelperHooks::PlayerInfo().Set([] { return &GameGlobalData::instance().playerData().m_info; });
    HelperHooks::Player().Set([](PlayerValue value) -> std::int64_t {
        const PlayerData& p = GameGlobalData::instance().playerData();
        switch (value) {
            case PlayerValue::Level:
                return p.m_info.m_level;
            case PlayerValue::ZSLevel:
                return p.m_zsLevel;
            case PlayerValue::VIPLevel:
                return p.m_vipLevel;
            case PlayerValue::Sex:
                return p.m_info.m_sex;
            case PlayerValue::Career:
                return p.m_info.m_career;
            case PlayerValue::CreateTime:
                return p.m_info.m_createTime;
            case PlayerValue::PkState:
                return p.m_info.m_pkState;
            case PlayerValue::Gold:
                return p.m_gold;
            case PlayerValue::BindGold:
                return p.m_bindGold;
            case PlayerValue::Coin:
                return p.m_coin;
            case PlayerValue::BindCoin:
                return p.m_bindCoin;
            case PlayerValue::LeagueDevote:
                return p.m_league_devote();
            case PlayerValue::FreeCells:
                // The grid count is widened first, so the subtraction is done in 64 bits like the
                // return type.
                return std::int64_t{p.m_items.CurGridNum()} - p.m_items.ItemCount();
        }
        // Reached only for a value outside the cases above.
        return 0;
    });
    HelperHooks::PlayerLeagueName().Set(
        [] { return GameGlobalData::instance().playerData().m_info.m_leagueName; });
    HelperHooks::WornEquipIds().Set([] {
        std::vector<std::int64_t> ids;
        // Slots without an item are skipped, so positions in the result do not correspond to slot
        // numbers.
        for (const auto& slot : GameGlobalData::instance().playerData().m_equips.m_equips)
            if (slot.m_Item)
                ids.push_back(slot.m_Item->ID());
        return ids;
    });
    HelperHooks::BagStacks().Set([](std::int32_t itemId) {
        return GameGlobalData::instance().playerData().m_items.GetPackageIDItem(itemId);
    });
    HelperHooks::BagItems().Set([] {
        // Builds a new list of shared pointers: later changes to the bag do not alter it, and the
        // items stay alive as long as the caller holds them.
        std::vector<std::shared_ptr<Item>> items;
        for (const auto& [key, item] : GameGlobalData::instance().playerData().m_items.PackageItems())
            items.push_back(item);
        return items;
    });
}
