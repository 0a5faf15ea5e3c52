/*
 * Models one item: it is built from a server record, a bare id or a short text, and it derives
 * attributes, display lines and a fight value. AnalysisItemInfo copies the configuration row
 * first, because the type found there selects the attribute parser. Attributes stay in separate
 * maps by source, so a server change can replace one source alone, and SumAttribute adds sources
 * up on request. Attribute types are plain numbers shared by the maps, and attack ranges use
 * neighbouring numbers (6 and 7, 8 and 9, 10 and 11). A count change also raises the reminders and
 * events tied to particular ids.
 */
#include "items/model/Item.h"

#include <optional>
#include <stdexcept>

#include "config/EquipattributeDefManager.h"
#include "config/ItemDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/Items.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/LocallySaveFile.h"
#include "items/ItemHooks.h"
#include "items/ItemOwner.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotLater.h"

namespace {

using RedDot::ZRedDotEnum;

// The upper type of each career's attack pair; PreviewBaseStrongAttribute looks the strengthen
// bonus up under it.
constexpr std::int32_t kMaxPhy = 7, kMaxMag = 9, kMaxTas = 11;

// A count change's reminders are evaluated at the end of the frame, once for all its changes.
void Dot(ZRedDotEnum key) {
    RedDot::Later::Update({key});
}

void Raise(UIEventEnum key) {
    UIEM::instance().OnEvent(key);
}

// Silent unless debug errors are switched on. The configuration faults reported here do not stop
// the item from being built.
void LogRunning(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, text, true);
}

// A table cell part as int32; a part that is not a number is a configuration fault.
std::int32_t StrictPart(std::string_view part, std::string_view cell) {
    std::int32_t v = 0;
    if (!TableHelper::TryParseInt32(part, v))
        throw std::runtime_error("attribute text is not a number: " + std::string(cell));
    return v;
}

// The parts are views into the text, which must outlive them. There is at least one part, so
// parts[0] exists even for an empty text, and neighbouring or trailing separators give empty
// parts: "a;;b" has three.
std::vector<std::string_view> SplitView(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// "type,value;type,value" into a map: entries whose type part the drop list contains are
// skipped (an empty entry is always skipped); a type given twice is a configuration fault.
void AddAttributeString(std::string_view cell, std::string_view drops, AttrMap& into) {
    for (std::string_view entry : SplitView(cell, ';')) {
        const std::vector<std::string_view> parts = SplitView(entry, ',');
        // For career 1 the text "6,20;8,15" keeps 6=20 and skips 8. An empty part is found in any
        // string, even an empty drop list, which is why a trailing semicolon does no harm. The
        // test stands before the value check, so a skipped entry may lack its value.
        if (drops.find(parts[0]) != std::string_view::npos)
            continue;
        if (parts.size() < 2)
            throw std::runtime_error("attribute entry without a value: " + std::string(cell));
        const std::int32_t type = StrictPart(parts[0], cell);
        if (!into.Set(type, StrictPart(parts[1], cell)))
            throw std::runtime_error("attribute type given twice: " + std::string(cell));
    }
}

// The career of the player's own unit; 0 without one.
std::int32_t OwnCareer() {
    const std::optional<ItemOwnerRecord> own = ItemOwner::OwnUnit()();
    return own ? own->career : 0;
}

// Names the attack pairs of the other two careers, so that a career keeps only its own: career 1
// keeps 6 and 7. An unknown career drops no type.
std::string_view DropsOf(std::int32_t career) {
    switch (career) {
        case 1:
            return "8,9,10,11";
        case 2:
            return "6,7,10,11";
        case 3:
            return "6,7,8,9";
        default:
            return "";
    }
}

// A missing type reads as 0, so the sums need no presence test.
std::int32_t EntryOf(const AttrMap& map, std::int32_t key) {
    const std::int32_t* v = map.Find(key);
    return v ? *v : 0;
}

bool IsSoulEquip(eItemType type, std::int32_t detail) {
    return type == eItemType::VALUE_ITEM && detail == 15;
}

// The types whose table attributes are parsed as soon as an item is built from an id or a text.
bool ParsesOnTemplate(eItemType type) {
    return type == eItemType::EQUIP_ITEM || type == eItemType::WING_SUIT || type == eItemType::BA_EQUIP ||
           type == eItemType::LunHui_EQUIP;
}

// Places count from 1 and the array from 0: place 1 reads 30028 and place 8 reads 30023. The range
// test comes before the array access, and other places give an empty name.
std::string PlaceName(std::int32_t place) {
    static constexpr int kNames[] = {30028, 30021, 30026, 30024, 30020, 30027, 30022, 30023};
    return place >= 1 && place <= 8 ? GameHelpers::Language(kNames[place - 1]) : std::string();
}

}  // namespace

Stone_Item_Info::Stone_Item_Info(std::int32_t holeId, std::int32_t holeType, std::int32_t stoneDataId,
                                 std::int32_t bindFlag)
    : hole_id(holeId), type(holeType), strone_data_id(stoneDataId), bind(bindFlag) {
    // The two tables are looked up independently, so a stone known to only one of them still gets
    // that part of its data. Data id 0 stands for an empty hole.
    if (const StoneDef* stone = StoneDefManagerInstance::instance().GetDataByID(stoneDataId)) {
        desc = stone->m_desc.str();
        lv = std::to_string(stone->m_level);
    }
    if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(stoneDataId))
        icon = row->m_bagicon.str();
}

Item::Item() = default;

Item::Item(std::int32_t id) : m_ItemID(id) {
    m_count = std::make_shared<Counter>(0);
    // Must come before the type test, since it is what sets m_ItemType for an item built from an
    // id.
    AnalysisItemInfo(id);
    if (ParsesOnTemplate(m_ItemType))
        AnalysisItemAttribute();
}

Item::Item(std::int32_t id, std::int32_t number) : m_ItemID(id) {
    m_count = std::make_shared<Counter>(number);
    AnalysisItemInfo(id);
    // Unlike the constructor that takes only an id, this one parses soul equipment too.
    if (ParsesOnTemplate(m_ItemType) || IsSoulEquip(m_ItemType, m_detailtype))
        AnalysisItemAttribute();
}

Item::Item(const ProtoNetWorkMessage::item_info& message) {
    Init(message);
}

// Reads "id,count,bind": "1001,5,1" is five bound pieces of item 1001. Parts after the third are
// ignored and an unreadable one counts as 0. Fewer than three parts, id 0 or a count below 1 leave
// a shell with id 0 that never reaches the tables.
Item::Item(std::string_view str) {
    const std::vector<std::string_view> parts = SplitView(str, ',');
    if (parts.size() < 3) {
        m_ItemID = 0;
        return;
    }
    std::int32_t v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (!TableHelper::TryParseInt32(parts[static_cast<std::size_t>(i)], v[i]))
            v[i] = 0;
    if (v[0] == 0 || v[1] < 1) {
        m_ItemID = 0;
        return;
    }
    m_ItemID = v[0];
    m_count = std::make_shared<Counter>(v[1]);
    m_bind = v[2];
    AnalysisItemInfo(m_ItemID);
    if (ParsesOnTemplate(m_ItemType))
        AnalysisItemAttribute();
}

// Takes over the configuration row. A missing row is logged and leaves the fields as they were, so
// the type Init took from the message survives; with a row, the table's type replaces it. The rest
// of the method concerns equipment alone.
void Item::AnalysisItemInfo(std::int32_t id) {
    const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(id);
    if (!row) {
        LogRunning(Format("物品配置表错误:{0}", id));
    } else {
        m_itemInfo = row;
        m_ItemType = static_cast<eItemType>(row->m_type);
        m_detailtype = row->m_detailtype;
        m_ifuse = row->m_ifuse;
        m_name = row->m_name.str();
        m_icon = row->m_bagicon.str();
        m_equipMesh = row->m_equipMesh.str();
        m_description = row->m_description.str();
        m_overlaycnt = row->m_overlaycnt;
        m_buyType = row->m_buytype;
        m_buyPrice = row->m_buyprice;
        m_sellType = row->m_selltype;
        m_sellPrice = row->m_sellprice;
        m_uselevel = row->m_uselevel;
        m_usecareer = row->m_usecareer;
        m_usesex = row->m_usesex;
        m_quality = row->m_quality;
        m_equipment = row->m_equipment;
        m_canQuickUse = row->m_canquickuse;
        m_autoDrink = row->m_drink_medicine;
        m_canShow = row->m_canShow;
        m_param1 = row->m_param1;
        m_param2 = row->m_param2;
        m_param3 = row->m_param3;
        m_param4 = row->m_param4;
        m_param5 = row->m_param5;
        m_zsLevel = row->m_zhuanshengLv;
        m_canGodCast = row->m_godCast;
        if (const ItemDefEx* ex = ItemDefManagerInstance::instance().GetExDataByID(id))
            m_showType.assign(ex->ShowType().begin(), ex->ShowType().end());
        m_preview = row->m_preview.str();
    }
    if (m_ItemType != eItemType::EQUIP_ITEM)
        return;
    if (!EquipattributeDefManagerInstance::instance().GetDataByID(id)) {
        LogRunning(Format("物品显示属性表错误:{0}", id));
        return;
    }
    m_randAttDef = Equip_rand_propDefManagerInstance::instance().GetDataByID(id);
    // A missing random-attribute row is reported only from quality 2 upwards, and only when the
    // item's own row exists.
    if (!m_randAttDef && row && row->m_quality >= 2)
        LogRunning(Format("随机属性配置表错误:{0}", id));
    const EquipattributeDefEx* ex = EquipattributeDefManagerInstance::instance().GetExDataByID(id);
    if (!ex)
        return;
    // Names and values are matched by position, so lists of unequal length are refused whole and
    // no value is shown under the wrong name.
    if (ex->Attr().size() != ex->AttrValue().size()) {
        LogRunning(Format("物品显示属性条数与值不对应:{0}", id));
        return;
    }
    for (std::size_t i = 0; i < ex->Attr().size(); ++i)
        m_localBaseAttribute.Set(GameHelpers::GetLanguageString(ex->Attr()[i]),
                                 std::string(ex->AttrValue()[i]));
}

// Order matters: the message fields come first, then the table row, which may replace the type,
// and only then the branches that depend on the type. Medals take their attributes from the table,
// other items from the message.
void Item::Init(const ProtoNetWorkMessage::item_info& message) {
    m_ID = message.id();
    m_ItemID = message.item_id();
    m_ItemType = static_cast<eItemType>(message.type());
    m_count = std::make_shared<Counter>(message.count());
    m_packagePos = message.index();
    m_bind = message.bind();
    m_strongLevel = message.strong_level();
    m_endure = message.endure();
    m_lucky = message.lucky();
    m_GodCastLevel = message.god_cast();
    m_expire_time = message.expire_time();
    m_EquipStartID = message.rise_star();
    m_currentStarsLimit = message.stars_limit();
    AnalysisItemInfo(m_ItemID);
    if (m_ItemType == eItemType::HONOR_ITEM)
        AssemblyMedalAttribute(m_ItemID);
    else
        AnalysisItemGemAndAttribute(&message);
    if (m_ItemType == eItemType::EQUIP_ITEM) {
        // Star id 0 means the piece's first star row, derived from the item id: item 1234 gives
        // 12340. The product is formed in 64 bits so that a large item id does not overflow.
        if (m_EquipStartID == 0)
            m_EquipStartID = std::int64_t{m_ItemID} * 10;
        AssemblyEquipStarAttribute(m_EquipStartID, m_starAttribute);
        const Equip_starDef* star = Equip_starDefManagerInstance::instance().GetDataByID(m_EquipStartID);
        // Without a star row the piece counts as quality 0 with no stars.
        m_equipQuality = star ? star->m_quality : 0;
        m_equipStart = star ? star->m_star : 0;
    }
}

std::int32_t Item::UseType() const {
    return m_itemInfo ? m_itemInfo->m_usetype : 0;
}

std::int32_t Item::vipLimitLevel() const {
    // A shell given its id afterwards still answers its row's limit.
    const ItemDef* row = m_itemInfo ? m_itemInfo : ItemDefManagerInstance::instance().GetDataByID(m_ItemID);
    return row ? row->m_vipLimit : 0;
}

// Answers -1 both for another kind of item and for a missing row. The row found is kept in
// _baaDef, which is why the method is not const.
std::int32_t Item::GetBaEquipType() {
    if (m_ItemType != eItemType::BA_EQUIP)
        return -1;
    _baaDef = BaEquipmentDefManagerInstance::instance().GetDataByID(m_ItemID);
    return _baaDef ? _baaDef->m_type : -1;
}

// Orders by descending id: 5 against 9 gives 1, so an ascending sort puts 9 first. Nothing but the
// id is compared, so two stacks of the same item are equal.
std::int32_t Item::CompareTo(const Item& other) const {
    if (m_ItemID == other.m_ItemID)
        return 0;
    return m_ItemID < other.m_ItemID ? 1 : -1;
}

std::string Item::GetItemTypeToString() const {
    const auto type = static_cast<std::int32_t>(m_ItemType);
    // Language ids run in step with the type: type 1 uses 210200000 and type 11 uses 210200010.
    return type >= 1 && type <= 11 ? GameHelpers::Language(210200000 + (type - 1)) : std::string();
}

std::string Item::GetEquipmentTypeToString() const {
    if (m_ItemType != eItemType::EQUIP_ITEM)
        return {};
    static constexpr int kNames[] = {30028, 0,     30021, 30020,   30022,   30027,   30026,
                                     30023, 30024, 30025, 1010713, 1010714, 1010715, 1010716};
    // The array is indexed by part minus one. Part 2 has no name, only the filler 0, and is
    // refused here before the lookup.
    if (m_equipment < 1 || m_equipment > 14 || m_equipment == 2)
        return {};
    return GameHelpers::Language(kNames[m_equipment - 1]);
}

std::string Item::GetBaEquipTypeToString() {
    m_typeDef = BaEquipmentDefManagerInstance::instance().GetDataByID(m_ItemID);
    return m_typeDef ? PlaceName(m_typeDef->m_place) : std::string();
}

std::string Item::GetLunHuiEquipTypeToString() {
    m_samequipDef = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(m_ItemID);
    return m_samequipDef ? PlaceName(m_samequipDef->m_place) : std::string();
}

// Touches only the star limit, which returns to the table's value, and the strengthen level; the
// attribute maps stay as they are.
void Item::RevertEquipment() {
    m_currentStarsLimit = m_itemInfo ? m_itemInfo->m_starLimit : 0;
    m_strongLevel = 0;
}

void Item::ItemChangeValue(const ProtoNetWorkMessage::change_value& change) {
    // Only type 1 carries a count. Other types skip the whole block and reach just the
    // gathered-count hook at the end.
    if (change.type() == 1) {
        // The message carries the new total, not the difference: with 7 held, a value of 5 reports
        // -2. The difference has to be taken before the holder is replaced, because number() still
        // reads the old one.
        const std::int32_t newCount = NarrowInt32(change.value());
        ItemHooks::CountChanged()(m_ItemID, WrapSub(newCount, number()));
        // A fresh holder: whoever kept the old one keeps the old count.
        m_count = std::make_shared<Counter>(newCount);
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_UpdateQuickItemNumber, m_ItemID);
        const std::int32_t id = m_ItemID;
        const auto in = [id](std::initializer_list<std::int32_t> ids) {
            for (std::int32_t v : ids)
                if (v == id)
                    return true;
            return false;
        };
        // These tests are independent, not a chain, so one change may set off several of them. The
        // events are raised after the new count is in place, so listeners read the new number.
        if (id == 40000004)
            Raise(UIEventEnum::Shoe_Count_Change);
        if (id == 4040001) {
            Dot(ZRedDotEnum::FightSoul);
            Dot(ZRedDotEnum::ShootSoul);
            Raise(UIEventEnum::FightSoul_ItemCount);
        }
        if (m_itemInfo && m_itemInfo->m_usetype == 2) {
            Dot(ZRedDotEnum::RoleSkill);
            Dot(ZRedDotEnum::Skill);
            Raise(UIEventEnum::Skill_BookCountChange);
        }
        if (id == 8308056) {
            Dot(ZRedDotEnum::GodCast);
            Dot(ZRedDotEnum::EquipForge);
            Raise(UIEventEnum::UpdateGodCastItemCount);
        }
        if (in({8308033, 8308034, 8308035})) {
            Dot(ZRedDotEnum::TianFu);
            Raise(UIEventEnum::TianFuAssetChange);
        }
        if (ItemHooks::FeedsTalentBoss()(id)) {
            Dot(ZRedDotEnum::TianFuBoss);
            Raise(UIEventEnum::TianFuBossUpdate);
        }
        if (in({8308076, 8308077, 8308075}))
            Dot(ZRedDotEnum::HuanWuDevelop);
        if (ItemHooks::IsBossTicket()(id)) {
            Dot(ZRedDotEnum::WorldBoss);
            Raise(UIEventEnum::SYBossReminder);
            Raise(UIEventEnum::ShengYuanBoss);
        }
        if (ItemHooks::IsActivityToken()(id)) {
            Dot(ZRedDotEnum::ActivityMall);
            Raise(UIEventEnum::DaiBi);
        }
        if (in({8080801, 8080802}))
            Dot(ZRedDotEnum::BaEquip);
        if (in({1010301, 1010302, 1010303}))
            Dot(ZRedDotEnum::ShaBaKe);
        if (in({8080901, 8080902, 8080903})) {
            Dot(ZRedDotEnum::ShenLian);
            Dot(ZRedDotEnum::ShenLianSL);
            Dot(ZRedDotEnum::ShenLianQH);
        }
        if (id == 47000000) {
            Dot(ZRedDotEnum::EquipMedal);
            Raise(UIEventEnum::MedalLvUpRef);
        }
        if (in({40000001, 40000002}))
            Dot(ZRedDotEnum::EquipIntensify);
        if (in({40000012, 71100015, 71100016, 71100017, 71100014})) {
            Raise(UIEventEnum::WingReminder);
            Raise(UIEventEnum::Refresh_Wing);
        }
        if (in({40000019, 40000020, 40000021}))
            Dot(ZRedDotEnum::EquipStartUp);
        if (id == 40000034) {
            Dot(ZRedDotEnum::TurnIntoGold);
            Dot(ZRedDotEnum::EquipForge);
        }
        if (m_ItemType == eItemType::GEM_ITEM)
            Dot(ZRedDotEnum::EquipInlay);
        if (id == 50040001)
            ItemHooks::RingMaterialChanged()();
        if (in({9101001, 9101002})) {
            Raise(UIEventEnum::LianMoPanelFresh);
            Dot(ZRedDotEnum::MoHun);
            Dot(ZRedDotEnum::LianHun);
        }
        // Decided by the table, not by a list of ids: a new row there is enough to bring an item
        // under these reminders.
        if (FourPowerDefManagerInstance::instance().GetDataByID(id)) {
            Dot(ZRedDotEnum::FourInages);
            Dot(ZRedDotEnum::EquipForge);
        }
        if (m_itemInfo && m_itemInfo->m_usetype == 45)
            UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                     Format(GameHelpers::Language(1011469), m_itemInfo->m_param1));
    }
    ItemHooks::GatheredCountChanged()(m_ItemID);
}

// ---- attributes ----

bool Item::ParseTableAttributes(TableMaps& maps, std::string* drops) const {
    // Writes only to the caller's maps and leaves the item alone, so that Fighting can evaluate
    // table values without changing anything. The return value tells whether the table for this
    // kind of item has a row. The maps are emptied first, so values from an earlier parse cannot
    // linger.
    maps = TableMaps{};
    if (drops)
        drops->clear();
    const std::int32_t id = m_ItemID;
    std::string dropList;
    // The drop list follows the career of the player's own unit at this moment, not the career the
    // item is made for. Without a unit nothing is dropped for career.
    const auto fromString = [&](std::string_view cell, AttrMap& into) {
        into.Clear();
        dropList = std::string(DropsOf(OwnCareer()));
        AddAttributeString(cell, dropList, into);
    };
    bool found = true;
    if (m_ItemType == eItemType::NORMAL_ITEM && m_detailtype == 7) {
        const FourPowerDef* row = FourPowerDefManagerInstance::instance().GetDataByID(id);
        if (!row)
            return false;
        if (row->m_hp >= 1)
            maps.base.Set(2, row->m_hp);
        // Only the player's own attack pair is taken from the row; with no known career the item
        // contributes no attack.
        switch (OwnCareer()) {
            case 3:
                // One positive bound is enough to store both, so a range of 0 to 12 is kept as
                // 10=0 and 11=12.
                if (row->m_dow_attack_bottom >= 1 || row->m_dow_attack_top >= 1) {
                    maps.base.Set(10, row->m_dow_attack_bottom);
                    maps.base.Set(11, row->m_dow_attack_top);
                }
                break;
            case 2:
                if (row->m_magic_attack_bottom >= 1 || row->m_magic_attack_top >= 1) {
                    maps.base.Set(8, row->m_magic_attack_bottom);
                    maps.base.Set(9, row->m_magic_attack_top);
                }
                break;
            case 1:
                if (row->m_phy_attack_bottom >= 1 || row->m_phy_attack_top >= 1) {
                    maps.base.Set(6, row->m_phy_attack_bottom);
                    maps.base.Set(7, row->m_phy_attack_top);
                }
                break;
            default:
                break;
        }
        if (row->m_phy_defence >= 1)
            maps.base.Set(12, row->m_phy_defence);
        if (row->m_magic_defence >= 1)
            maps.base.Set(13, row->m_magic_defence);
        if (row->m_holy_damage >= 1) {
            maps.jiPin.Clear();
            maps.jiPin.Set(static_cast<std::int32_t>(eAttributeType::GoldDamage), row->m_holy_damage);
        }
    } else if (IsSoulEquip(m_ItemType, m_detailtype)) {
        const GhostEquipmentDef* row = GhostEquipmentDefManagerInstance::instance().GetDataByID(id);
        found = row != nullptr;
        if (row)
            fromString(row->m_addition, maps.moHun);
    } else if (m_ItemType == eItemType::WING_SUIT) {
        const WingEquipmentDef* row = WingEquipmentDefManagerInstance::instance().GetDataByID(id);
        found = row != nullptr;
        if (row)
            fromString(row->m_addition, maps.base);
    } else if (m_ItemType == eItemType::BA_EQUIP) {
        const BaEquipmentDef* row = BaEquipmentDefManagerInstance::instance().GetDataByID(id);
        found = row != nullptr;
        if (row) {
            // The ordinary and the god additions go to separate maps, because FightValueOf gives
            // some entries of the second one extra weight.
            fromString(row->m_addition, maps.baEquip);
            fromString(row->m_godAddition, maps.jiPin);
        }
    } else if (m_ItemType == eItemType::LunHui_EQUIP) {
        const SamsaraEquipmentDef* row = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(id);
        found = row != nullptr;
        if (row)
            fromString(row->m_addition, maps.samsara);
    } else {
        // Every kind not named above is looked up in the equipment table. A missing row returns
        // false, which sends Fighting back to the item's own maps.
        const EquipmentDef* row = EquipmentDefManagerInstance::instance().GetDataByID(id);
        if (!row)
            return false;
        const auto v = [](const TableString& cell) { return GetDefAttributeValue(cell.view()); };
        if (v(row->m_hp) >= 1)
            maps.base.Set(2, v(row->m_hp));
        const auto pair = [&](const TableString& lo, const TableString& hi, std::int32_t type) {
            // Here both bounds must be at least 1: a range of 3 to 8 is stored, one of 0 to 8 is
            // not.
            if (v(lo) >= 1 && v(hi) >= 1) {
                maps.base.Set(type, v(lo));
                maps.base.Set(type + 1, v(hi));
            }
        };
        pair(row->m_phy_attack_bottom, row->m_phy_attack_top, 6);
        pair(row->m_magic_attack_bottom, row->m_magic_attack_top, 8);
        pair(row->m_dow_attack_bottom, row->m_dow_attack_top, 10);
        if (v(row->m_phy_defence) >= 1)
            maps.base.Set(12, v(row->m_phy_defence));
        if (v(row->m_magic_defence) >= 1)
            maps.base.Set(13, v(row->m_magic_defence));
    }
    if (drops)
        *drops = dropList;
    return found;
}

void Item::AnalysisItemAttribute() {
    TableMaps maps;
    std::string drops;
    // A fault in a table string stops the parse with the table maps cleared.
    m_baseAttribute.Clear();
    m_baEquipbaseAttribute.Clear();
    m_samsaraEquipbaseAttribute.Clear();
    m_MoHunEquipbaseAttribute.Clear();
    m_baEquipJiPinAttribute.Clear();
    removeStr.clear();
    // The result is not needed: without a row the maps come back empty, and the item ends up with
    // no table attributes.
    ParseTableAttributes(maps, &drops);
    m_baseAttribute = std::move(maps.base);
    m_baEquipbaseAttribute = std::move(maps.baEquip);
    m_samsaraEquipbaseAttribute = std::move(maps.samsara);
    m_MoHunEquipbaseAttribute = std::move(maps.moHun);
    m_baEquipJiPinAttribute = std::move(maps.jiPin);
    removeStr = std::move(drops);
}

// Fills the maps from the server's record, one source each. A null record changes nothing.
void Item::AnalysisItemGemAndAttribute(const ProtoNetWorkMessage::item_info* info) {
    if (!info)
        return;
    for (const auto& stone : info->stones())
        m_stones.emplace_back(stone.hole_id(), stone.type(), stone.stone_data_id(), stone.bind());
    AssemblyStoneAttribute();
    for (const auto& line : info->based())
        m_baseAttribute.Set(line.id(), line.value());
    // Keyed by position and not by type, because two random lines may carry the same attribute and
    // both must count.
    for (int i = 0; i < info->rand_size(); ++i)
        m_RandomAttribute.Set(i, info->rand(i));
    // Runs after the base lines are in, since a strengthen bonus is accepted only for an attribute
    // the base already has.
    for (const auto& line : info->base_strong())
        if (m_baseAttribute.ContainsKey(line.id()))
            m_baseStrongAttribute.Set(line.id(), line.value());
    for (int i = 0; i < info->show_rand_size(); ++i)
        m_RandomBaptizeAttribute.Set(i, info->show_rand(i));
}

void Item::AssemblyMedalAttribute(std::int32_t itemID) {
    m_baseAttribute.Clear();
    m_RandomAttribute.Clear();
    const MedalDef* row = MedalDefManagerInstance::instance().GetDataByID(itemID);
    if (!row)
        return;
    struct Group {
        std::int32_t type, value, maxValue;
        bool pair;
    };
    // The order of the groups decides which ones become base attributes, so moving an entry
    // changes how a medal is shown.
    const Group groups[] = {
        {2, row->m_hp, 0, false},
        {6, row->m_atk_min, row->m_atk_max, true},
        {8, row->m_magic_atk_min, row->m_magic_atk_max, true},
        {10, row->m_dow_atk_min, row->m_dow_atk_max, true},
        {12, row->m_def, 0, false},
        {13, row->m_magic_def, 0, false},
        {17, row->m_ren_xin, 0, false},
        {27, row->m_crit_damage, 0, false},
    };
    int counted = 0;
    std::int32_t line = 0;
    for (const Group& g : groups) {
        if (g.value == 0)
            continue;
        const bool withMax = g.pair && g.maxValue != 0;
        if (counted < 2) {
            m_baseAttribute.Set(g.type, g.value);
            if (withMax)
                m_baseAttribute.Set(g.type + 1, g.maxValue);
        } else {
            ProtoNetWorkMessage::properity p;
            p.set_id(g.type);
            p.set_value(g.value);
            // Lines are numbered without gaps and the upper bound directly follows the lower one,
            // because GetRandomBaptizeAtr looks for the other half of a pair at the next position.
            m_RandomAttribute.Set(line++, p);
            if (withMax) {
                p.set_id(g.type + 1);
                p.set_value(g.maxValue);
                m_RandomAttribute.Set(line++, p);
            }
        }
        ++counted;
    }
}

void Item::ChangeMedalAttribute(std::int32_t newItemID) {
    m_ItemID = newItemID;
    AnalysisItemInfo(newItemID);
    AssemblyMedalAttribute(newItemID);
}

// Loads the other medal's row and attributes but keeps m_ItemID, so CompareTo and lookups by that
// id still use the former one. ChangeMedalAttribute changes the id as well.
void Item::GetMedalAttribute(std::int32_t newItemID) {
    AnalysisItemInfo(newItemID);
    AssemblyMedalAttribute(newItemID);
}

void Item::AnalysisItemStone(const ProtoNetWorkMessage::stone_item_info& stone) {
    Stone_Item_Info n(stone.hole_id(), stone.type(), stone.stone_data_id(), stone.bind());
    std::optional<std::size_t> old;
    // Without a break the last record of the hole wins, should several share it.
    for (std::size_t i = 0; i < m_stones.size(); ++i)
        if (m_stones[i].hole_id == n.hole_id)
            old = i;
    if (old) {
        // Copied, because appending to the vector may move its elements and leave a reference
        // dangling. The new record keeps the hole type known here, not the message's, and moves to
        // the end of the list.
        const Stone_Item_Info o = m_stones[*old];
        m_stones.emplace_back(n.hole_id, o.type, n.strone_data_id, n.bind);
        // Removal by equality takes the first equal record, as the list's own removal does.
        for (auto it = m_stones.begin(); it != m_stones.end(); ++it)
            if (*it == o) {
                m_stones.erase(it);
                break;
            }
    } else {
        m_stones.push_back(std::move(n));
    }
    AssemblyStoneAttribute();
}

// Rebuilt from nothing on each call, so a removed stone leaves no remainder. Equal attributes add
// up: two stones with 6=10 give 20. Empty holes and stones without a row are skipped.
void Item::AssemblyStoneAttribute() {
    m_baseStoneAttribute.Clear();
    for (const Stone_Item_Info& stone : m_stones) {
        if (stone.strone_data_id == 0)
            continue;
        const StoneDef* row = StoneDefManagerInstance::instance().GetDataByID(stone.strone_data_id);
        if (!row)
            continue;
        const std::pair<std::int32_t, std::int32_t> columns[] = {
            {2, row->m_hp},          {6, row->m_atk_min},  {7, row->m_atk_max},  {8, row->m_magic_min},
            {9, row->m_magic_max},   {10, row->m_dow_min}, {11, row->m_dow_max}, {12, row->m_def},
            {13, row->m_magic_def},  {14, row->m_hit},     {15, row->m_miss},    {26, row->m_crit},
            {28, row->m_crit_dodge}, {19, row->m_exp},
        };
        for (const auto& [type, value] : columns)
            if (value != 0)
                CalculationAttribute(static_cast<eAttributeType>(type), m_baseStoneAttribute, value);
    }
}

// Empties the hole in place under the given type. The record and its position stay, and a hole
// that has no record gets none.
void Item::RecastItemStone(std::int32_t id, std::int32_t type) {
    for (Stone_Item_Info& stone : m_stones)
        if (stone.hole_id == id)
            stone = Stone_Item_Info(id, type, 0, 0);
}

// Fills the list it is given and not the member, so that GetEquipStarAttribute can work out the
// next star's values beside the current ones. A missing row leaves the list empty.
void Item::AssemblyEquipStarAttribute(std::int64_t itemID, AttrMap& list) {
    list.Clear();
    const Equip_starDef* row = Equip_starDefManagerInstance::instance().GetDataByID(itemID);
    if (!row)
        return;
    const std::pair<std::int32_t, std::int32_t> columns[] = {
        {2, row->m_hp},          {6, row->m_atk_min},  {7, row->m_atk_max},  {8, row->m_magic_min},
        {9, row->m_magic_max},   {10, row->m_dow_min}, {11, row->m_dow_max}, {12, row->m_def},
        {13, row->m_magic_def},  {14, row->m_hit},     {15, row->m_miss},    {26, row->m_crit},
        {28, row->m_crit_dodge}, {17, row->m_ren_xin},
    };
    for (const auto& [type, value] : columns)
        if (value != 0)
            CalculationAttribute(static_cast<eAttributeType>(type), list, value);
}

void Item::SetEquipStart(std::int64_t equipStartID, std::int32_t bind) {
    m_EquipStartID = equipStartID;
    AssemblyEquipStarAttribute(equipStartID, m_starAttribute);
    if (const Equip_starDef* row = Equip_starDefManagerInstance::instance().GetDataByID(equipStartID)) {
        m_equipQuality = row->m_quality;
        m_equipStart = row->m_star;
        // Part 1 alone changes its look, and only with some quality or from ten stars up: quality
        // 0 with 9 stars raises nothing, with 10 stars it does.
        if (m_equipment == 1 && (m_equipQuality > 0 || m_equipStart > 9))
            Raise(UIEventEnum::WeaponChangeTexture);
    } else {
        m_equipQuality = 0;
        m_equipStart = 0;
    }
    m_bind = bind;
}

void Item::ChangeBaseStrongAttribute(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>* list,
    std::int32_t strongLevel) {
    // A null list takes the bonus away but leaves the strengthen level untouched.
    if (!list) {
        m_baseStrongAttribute.Clear();
        return;
    }
    // Built aside, so that a refused list leaves the piece as it was.
    AttrMap bonus;
    // Walking the base attributes makes lines for attributes the piece lacks drop out silently.
    // Only a repeated line for one it has is refused.
    for (const auto& [key, value] : m_baseAttribute)
        for (const auto& line : *list)
            if (line.id() == key && !bonus.Set(line.id(), line.value()))
                throw std::runtime_error("strengthen list names an attribute twice");
    m_baseStrongAttribute = std::move(bonus);
    m_strongLevel = strongLevel;
}

// Tells beforehand whether ChangeBaseStrongAttribute would accept the list, by the same rule. With
// 6 in the base, two lines for 6 give false; two lines for an attribute outside the base are
// ignored and give true.
bool Item::TakesBaseStrongAttribute(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& list) const {
    for (const auto& [key, value] : m_baseAttribute) {
        int lines = 0;
        for (const auto& line : list)
            if (line.id() == key && ++lines > 1)
                return false;
    }
    return true;
}

void Item::PreviewBaseStrongAttribute(std::int32_t id, std::int32_t strongLevel) {
    // Cleared before the lookups, so an id without a row leaves no bonus at all, while the
    // strengthen level stays unchanged.
    m_baseStrongAttribute.Clear();
    const StrengthCostDefEx* ex = Strength_costDefManagerInstance::instance().GetExtDataByID(id);
    if (!Strength_costDefManagerInstance::instance().GetDataByID(id) || !ex)
        return;
    std::int32_t maxType = 0;
    // The item's own career field chooses the column here, not the player's. Any other value
    // leaves maxType at 0, and every base attribute then gets a bonus of 0.
    switch (m_usecareer) {
        case 3:
            maxType = kMaxTas;
            break;
        case 2:
            maxType = kMaxMag;
            break;
        case 1:
            maxType = kMaxPhy;
            break;
        default:
            break;
    }
    // One looked-up value serves all base attributes: if the career 1 column holds 30, a base with
    // 6 and 7 gets 30 for each.
    for (const auto& [key, value] : m_baseAttribute) {
        std::int32_t bonus = 0;
        if (maxType != 0) {
            const std::int32_t* v = ex->Values().Find(maxType);
            if (!v)
                throw std::runtime_error("strengthen row lacks the career's attack type");
            bonus = *v;
        }
        m_baseStrongAttribute.Set(key, bonus);
    }
    m_strongLevel = strongLevel;
}

void Item::ChangeBaseGodCastAttribute() {
    const GodCastDef* row = GodCastDefManagerInstance::instance().GetDataByID(m_ItemID);
    if (!row)
        return;
    m_godCastAttribute.Clear();
    const std::vector<std::string_view> entries = SplitView(row->m_attribute.view(), ';');
    // The levels build on one another, with entry i belonging to level i+1: at level 2 the text
    // "6,10;7,20;2,50" gives 6=10 and 7=20. Level 0 gives an empty map. A level beyond the entries
    // is refused.
    for (std::int32_t i = 0; i < m_GodCastLevel; ++i) {
        if (static_cast<std::size_t>(i) >= entries.size())
            throw std::runtime_error("god-cast level beyond the table's entries");
        const std::vector<std::string_view> parts = SplitView(entries[static_cast<std::size_t>(i)], ',');
        if (parts.size() < 2)
            throw std::runtime_error("god-cast entry without a value");
        if (!m_godCastAttribute.Set(StrictPart(parts[0], row->m_attribute.view()),
                                    StrictPart(parts[1], row->m_attribute.view())))
            throw std::runtime_error("god-cast attribute given twice");
    }
}

void Item::ChangeRandBaptizeAttribute(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& list) {
    // Replaces the baptize lines, which SumAttribute does not count. Only the random lines, set by
    // ChangeBaptizeRandAttribute, take part in the totals.
    m_RandomBaptizeAttribute.Clear();
    for (int i = 0; i < list.size(); ++i)
        m_RandomBaptizeAttribute.Set(i, list.Get(i));
}

void Item::ChangeBaptizeRandAttribute(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& list) {
    m_RandomAttribute.Clear();
    for (int i = 0; i < list.size(); ++i)
        m_RandomAttribute.Set(i, list.Get(i));
}

// Adds to an existing entry where a plain Set would not accumulate. WrapAdd makes an overflow wrap
// around, since overflow of a plain signed addition is undefined.
void Item::CalculationAttribute(eAttributeType type, AttrMap& data, std::int32_t addProperty) {
    const auto key = static_cast<std::int32_t>(type);
    if (std::int32_t* v = data.Find(key))
        *v = WrapAdd(*v, addProperty);
    else
        data.Set(key, addProperty);
}

// The table maps come through the view, so the same sum serves the item's own maps and a fresh
// parse; the random, strengthen, god-cast and stone parts are read from the item either way. With
// base 10, random lines of 3 and 2 and a stone of 5 for one type, the answer is 20. The star and
// baptize maps are not included.
std::int32_t Item::SumAttribute(eAttributeType type, const MapsView& maps) const {
    const auto t = static_cast<std::int32_t>(type);
    std::int32_t sum = EntryOf(*maps.base, t);
    for (const auto& [line, p] : m_RandomAttribute)
        if (p.id() == t)
            sum = WrapAdd(sum, p.value());
    sum = WrapAdd(sum, EntryOf(m_baseStrongAttribute, t));
    sum = WrapAdd(sum, EntryOf(m_godCastAttribute, t));
    sum = WrapAdd(sum, EntryOf(*maps.baEquip, t));
    sum = WrapAdd(sum, EntryOf(*maps.samsara, t));
    sum = WrapAdd(sum, EntryOf(*maps.moHun, t));
    sum = WrapAdd(sum, EntryOf(*maps.jiPin, t));
    return WrapAdd(sum, EntryOf(m_baseStoneAttribute, t));
}

// The view only points at the item's maps, so it must not outlive the item. The order has to match
// the one Fighting uses for its scratch maps.
Item::MapsView Item::OwnMaps() const {
    return {&m_baseAttribute, &m_baEquipbaseAttribute, &m_samsaraEquipbaseAttribute,
            &m_MoHunEquipbaseAttribute, &m_baEquipJiPinAttribute};
}

std::int32_t Item::GetAttributeValue(eAttributeType type) const {
    return SumAttribute(type, OwnMaps());
}

// Weighs health at a tenth, attack and defence at one and the special attributes at ten. For
// career 1 with health 105, attack 10 to 20, defences 3 and 4 and 2 in type 26, the sum is 10.5 +
// 30 + 7 + 20 = 67.5, which TruncInt32 turns into 67.
std::int32_t Item::FightValueOf(const MapsView& maps) const {
    const auto V = [&](std::int32_t t) { return SumAttribute(static_cast<eAttributeType>(t), maps); };
    float f = static_cast<float>(V(2)) / 10.0f + 0.0f;
    switch (m_usecareer) {
        case 3:
            f = f + static_cast<float>(WrapAdd(V(10), V(11)));
            break;
        case 2:
            f = f + static_cast<float>(WrapAdd(V(8), V(9)));
            break;
        case 1:
            f = f + static_cast<float>(WrapAdd(V(6), V(7)));
            break;
        // An item bound to none of the three careers is valued with all three attack pairs.
        default:
            f = f + static_cast<float>(WrapAdd(V(6), V(7)));
            f = f + static_cast<float>(WrapAdd(V(8), V(9)));
            f = f + static_cast<float>(WrapAdd(V(10), V(11)));
            break;
    }
    const float d = static_cast<float>(WrapAdd(V(12), V(13)));
    float s = 0.0f;
    for (std::int32_t t : {14, 15, 26, 28, 17, 27, 22, 21, 16, 29, 20})
        s = s + static_cast<float>(V(t));
    // Keep this grouping: float additions round at each step, so another order could push the
    // result across a whole number and change the truncated value.
    f = (f + d) + s * 10.0f;
    // An extra on top of whatever the sums above already counted: gold damage weighs five and the
    // two ratios two, so gold damage 10 adds 50. Other entries add nothing here.
    for (const auto& [k, v] : *maps.jiPin) {
        if (k == static_cast<std::int32_t>(eAttributeType::GoldDamage))
            f = f + static_cast<float>(WrapMul(5, v));
        else if (k == static_cast<std::int32_t>(eAttributeType::PKBoomAddEquipRatio) ||
                 k == static_cast<std::int32_t>(eAttributeType::PKBoomDecreaseEquipRatio))
            f = f + static_cast<float>(WrapMul(2, v));
    }
    return TruncInt32(f);
}

std::int32_t Item::GetFightValue() const {
    return FightValueOf(OwnMaps());
}

std::int32_t Item::Fighting() const {
    // Parsed anew on each call, so the value follows the current career of the player's unit. The
    // scratch maps replace the item's table maps in the sum, while its random, strengthen,
    // god-cast and stone attributes still count.
    TableMaps scratch;
    // An item with no table source keeps its own attributes in the sum (a medal, say).
    if (!ParseTableAttributes(scratch, nullptr))
        return GetFightValue();
    return FightValueOf({&scratch.base, &scratch.baEquip, &scratch.samsara, &scratch.moHun, &scratch.jiPin});
}

std::int32_t Item::GetBaseAttr(eAttributeType type) const {
    return EntryOf(m_baseAttribute, static_cast<std::int32_t>(type));
}

void Item::GetBaseAttrs(AttrMap& list) const {
    list = m_baseAttribute;
}

// Takes the number before the first comma: "120,150" gives 120. Without a comma the whole text is
// read, and an empty or unreadable text gives 0.
std::int32_t Item::GetDefAttributeValue(std::string_view defvalue) {
    if (defvalue.empty())
        return 0;
    std::int32_t v = 0;
    return TableHelper::TryParseInt32(defvalue.substr(0, defvalue.find(',')), v) ? v : 0;
}

// Joins each attack pair into one line stored under its upper type. From 6=10, 7=20 and 12=5 come
// two lines: "10-20" after the name under key 7, and 5 under key 12. The lower types are skipped
// because the upper one prints them, so a lower bound alone yields no line.
void Item::AttributeLines(const AttrMap& map, OrderedMap<std::int32_t, std::string>& out) const {
    for (const auto& [t, v] : map) {
        if (t == 7 || t == 9 || t == 11) {
            std::string s;
            CheckAssemblyAttribute(t, map, s, false);
            out.Set(t, s);
        } else if (t != 6 && t != 8 && t != 10) {
            out.Set(t, Format("{0}:{1}", GameHelpers::instance().GetAttributeStringByType(t), v));
        }
    }
}

void Item::GetBaseAttribute(OrderedMap<std::int32_t, std::string>& list) const {
    AttributeLines(m_baseAttribute, list);
}

void Item::GetBaEquipBaseAttribute(OrderedMap<std::int32_t, std::string>& list) {
    // Parsed again before reading, because the dropped attack types depend on the player's unit,
    // which may not have existed when the item was built. This refreshes all the table maps, not
    // just the one shown; the two methods below do the same.
    AnalysisItemAttribute();
    AttributeLines(m_baEquipbaseAttribute, list);
}

void Item::GetSamsaraEquipBaseAttribute(OrderedMap<std::int32_t, std::string>& list) {
    AnalysisItemAttribute();
    AttributeLines(m_samsaraEquipbaseAttribute, list);
}

void Item::GetMoHunEquipBaseAttribute(OrderedMap<std::int32_t, std::string>& list) {
    AnalysisItemAttribute();
    AttributeLines(m_MoHunEquipbaseAttribute, list);
}

void Item::GetBaseStrongAttribute(OrderedMap<std::int32_t, std::string>& list) const {
    AttributeLines(m_baseStrongAttribute, list);
}

// Accepts only the upper type of a pair and otherwise returns false with the text untouched. A
// bound missing from the map is printed as 0.
bool Item::CheckAssemblyAttribute(std::int32_t type, const AttrMap& dic, std::string& str,
                                  bool showColor) const {
    if (type != 7 && type != 9 && type != 11)
        return false;
    const std::int32_t lo = EntryOf(dic, type - 1);
    const std::int32_t hi = EntryOf(dic, type);
    const std::string name = GameHelpers::instance().GetAttributeStringByType(type - 1);
    if (showColor) {
        // The upper bound alone sets the grade, so both numbers of the range get the same colour.
        const std::int32_t grade = GetRandAttLevel(type, hi);
        str = Format("{0}:{1}-{2}", name, GetRandAttColor(grade, lo), GetRandAttColor(grade, hi));
    } else {
        str = Format("{0}:{1}-{2}", name, lo, hi);
    }
    return true;
}

void Item::GetRandomBaptizeAtr(OrderedMap<std::int32_t, std::string>& out, const LineMap& src,
                               bool showColor) const {
    out.Clear();
    std::int32_t k = 0;
    const auto count = static_cast<std::int32_t>(src.size());
    // Walks positions 0 to size-1 and steps over any that is absent. The output has its own
    // counter, so its keys stay consecutive even when two lines merge into one.
    for (std::int32_t i = 0; i < count;) {
        const ProtoNetWorkMessage::properity* line = src.Find(i);
        if (!line) {
            ++i;
            continue;
        }
        const std::int32_t id = line->id();
        const std::string name = GameHelpers::instance().GetAttributeStringByType(id);
        // Types outside 6 to 11 stand alone; those inside are halves of an attack range and need
        // the following line.
        if (id < 6 || id > 11) {
            const std::string value = showColor
                                          ? GetRandAttColor(GetRandAttLevel(id, line->value()), line->value())
                                          : std::to_string(line->value());
            out.Set(k++, Format("{0}:{1}", name, value));
            ++i;
            continue;
        }
        // A half with nothing after it has no range to show, so it is left out.
        const ProtoNetWorkMessage::properity* next = src.Find(i + 1);
        if (!next) {
            ++i;
            continue;
        }
        // The halves may come in either order: 6=10 then 7=20 and 7=20 then 6=10 both show 10-20.
        // The grade is taken from the line that holds the upper bound.
        const bool isMin = id == 6 || id == 8 || id == 10;
        const std::int32_t lo = isMin ? line->value() : next->value();
        const std::int32_t hi = isMin ? next->value() : line->value();
        const ProtoNetWorkMessage::properity& gradeLine = isMin ? *next : *line;
        if (showColor) {
            const std::int32_t grade = GetRandAttLevel(gradeLine.id(), gradeLine.value());
            out.Set(k++, Format("{0}:{1}-{2}", name, GetRandAttColor(grade, lo), GetRandAttColor(grade, hi)));
        } else {
            out.Set(k++, Format("{0}:{1}-{2}", name, lo, hi));
        }
        // Both halves are used up, so the second is not read again as the start of another pair.
        i += 2;
    }
}

// Appends to both vectors without clearing them, so the caller passes empty ones for a fresh list.
// When the next star id has no row, nothing is added to the second.
void Item::GetEquipStarAttribute(std::vector<std::string>& cur, std::vector<std::string>& nw) const {
    OrderedMap<std::int32_t, std::string> lines;
    AttributeLines(m_starAttribute, lines);
    for (const auto& [t, s] : lines)
        cur.push_back(s);
    const Equip_starDef* row = Equip_starDefManagerInstance::instance().GetDataByID(m_EquipStartID);
    if (!row)
        return;
    AttrMap next;
    AssemblyEquipStarAttribute(row->m_next_id, next);
    OrderedMap<std::int32_t, std::string> nextLines;
    AttributeLines(next, nextLines);
    for (const auto& [t, s] : nextLines)
        nw.push_back(s);
}

// Gives the raw text of the attribute's value ranges. A type without a column here, such as 20,
// gives an empty text, which GetRandAttLevel turns into -1.
std::string Item::GetRandAttValue(std::int32_t type) const {
    const Equip_rand_propDef* r = m_randAttDef;
    if (!r)
        return {};
    switch (type) {
        case 2:
            return r->m_hp.str();
        case 6:
            return r->m_phy_attack_bottom.str();
        case 7:
            return r->m_phy_attack_top.str();
        case 8:
            return r->m_magic_attack_bottom.str();
        case 9:
            return r->m_magic_attack_top.str();
        case 10:
            return r->m_dow_attack_bottom.str();
        case 11:
            return r->m_dow_attack_top.str();
        case 12:
            return r->m_phy_defence.str();
        case 13:
            return r->m_magic_defence.str();
        case 14:
            return r->m_hit.str();
        case 15:
            return r->m_miss.str();
        case 16:
            return r->m_aspeed.str();
        case 17:
            return r->m_cancel_damage.str();
        case 21:
            return r->m_rebound_damage.str();
        case 22:
            return r->m_suck_blood.str();
        case 26:
            return r->m_crit.str();
        case 27:
            return r->m_crit_damage.str();
        case 28:
            return r->m_crit_dodge.str();
        case 29:
            return r->m_speed.str();
        default:
            return {};
    }
}

// The grade is the zero-based index of the first range holding the value, both bounds included:
// with "1,5;6,10;11,20" the value 7 has grade 1. No row, no column or no matching range gives -1.
std::int32_t Item::GetRandAttLevel(std::int32_t type, std::int32_t value) const {
    if (!m_randAttDef)
        return -1;
    // Must stay a named variable: the views in ranges point into it.
    const std::string column = GetRandAttValue(type);
    if (column.empty())
        return -1;
    const std::vector<std::string_view> ranges = SplitView(column, ';');
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const std::vector<std::string_view> parts = SplitView(ranges[i], ',');
        std::int32_t lo = 0, hi = 0;
        if (!TableHelper::TryParseInt32(parts[0], lo)) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                      " 随机属性最小值有错误 :" + std::string(ranges[i]));
            // An unreadable range is passed over but keeps its index, so the grades of the ranges
            // after it do not shift.
            continue;
        }
        if (parts.size() < 2)
            throw std::runtime_error("random attribute range without a maximum: " + std::string(ranges[i]));
        if (!TableHelper::TryParseInt32(parts[1], hi)) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                      " 随机属性最大值有错误 :" + std::string(ranges[i]));
            continue;
        }
        if (lo <= value && value <= hi)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Grades 0 to 4 become qualities 1 to 5. Any other level, including -1 for no grade, falls back to
// quality 1, so the value is still printed.
std::string Item::GetRandAttColor(std::int32_t level, std::int32_t value) const {
    std::int32_t quality = 1;
    if (level >= 0 && level <= 4)
        quality = level + 1;
    else if (level == -1 && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::ResourseLog, " 随机属性错误  : -1");
    return GameHelpers::instance().GetStringByQuality(std::to_string(value), quality);
}

ORRIN_REGISTER {
    LocallySaveFile::UniqueIdOf().Set([](const Item& item) { return item.ID(); });
}

// Gives the shared helpers their way to read items. FactsOf copies the values into a plain record,
// a snapshot that does not follow later changes to the item.
ORRIN_REGISTER {
    HelperHooks::FactsOf().Set([](const Item& item) {
        ItemFacts f;
        f.id = item.ID();
        f.itemId = item.ItemID();
        f.packagePos = item.PackagePos();
        f.number = item.number();
        f.overlay = item.Overlaycnt();
        f.itemType = item.GetItemType();
        f.detailType = item.detailtype();
        f.level = item.Level();
        f.quality = item.Quality();
        f.equipment = item.Equipment();
        f.vipLimitLevel = item.vipLimitLevel();
        f.useType = item.UseType();
        f.luckValue = item.LuckValue();
        f.param1 = item.Param1();
        f.param2 = item.Param2();
        f.godCastLevel = item.GodCastLevel();
        f.canSell = item.CanSell();
        return f;
    });
    HelperHooks::NameOf().Set([](const Item& item) { return item.Name(); });
    HelperHooks::StrongLevelOf().Set([](const Item& item) { return item.StrongLevel(); });
    HelperHooks::EmptyItem().Set([] { return std::make_shared<Item>(); });
}
