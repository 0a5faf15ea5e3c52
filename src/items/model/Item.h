/*
 * Models one item as identity, table row, count and several separate attribute maps. An owned item
 * is filled from the server's record, while a template starts from a table id. Attributes from
 * different sources stay in maps of their own, and sums and combat power are worked out over them
 * on request. The private part passes those maps around as a view, so the same arithmetic can run
 * over the item's own maps or over a scratch parse of the tables. Most of the state is plain
 * fields that outside code can write directly, so the setters guard nothing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Timer.h"
#include "helpers/GameEnums.h"
#include "items/model/eItemType.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/records.pb.h"

// Pointers to these rows are all this header needs, so the table headers stay out of it. Code that
// reads a row's fields includes the table's own header, as Prop.cpp does for ItemDef.
class ItemDef;
class Equip_rand_propDef;
class BaEquipmentDef;
class SamsaraEquipmentDef;
class WingEquipmentDef;

// Named codes of ItemDef.m_usetype; other codes pass through as plain numbers.
enum class eItemUseType : std::int32_t {
    // Also what UseType() gives for an item without a row, so a result of 0 does not prove that a
    // row exists; test info() for that.
    None = 0,
    Buff = 1,
    SkillBook = 2,
    TransferReel = 3,
    AcrossCloudArrow = 15,
    CarriageOrder = 28,
    GuildExchange = 29,
    SkillExpPill = 30,
    VipExp = 32,
    ExpBall = 33,
    ZSExp = 34,
    LotterKey = 35,
    LuckyOil = 42,
    SuperLuckyoil = 43,
    FashionItem = 47,
    LunHuiVal = 48,
    MoYuTaoFa = 49,
    LunHunChangle = 50,
};

// One gem hole, copied by value; the texts come from the gem and item tables.
struct Stone_Item_Info {
    // Has to be spelled out: the four-argument constructor below would otherwise suppress the
    // implicit default one, and an empty hole could not be created without arguments.
    Stone_Item_Info() = default;
    Stone_Item_Info(std::int32_t holeId, std::int32_t holeType, std::int32_t stoneDataId,
                    std::int32_t bindFlag);

    std::int32_t hole_id = 0;
    std::int32_t type = 0;
    // The gem in the hole; 0 = empty.
    std::int32_t strone_data_id = 0;
    std::int32_t bind = 0;
    std::string desc;
    std::string icon;
    std::string lv;

    // Compares member by member, texts included. Two holes with the same gem and bind flag are
    // still unequal if one of them has not had its texts filled in.
    bool operator==(const Stone_Item_Info&) const = default;
};

using AttrMap = OrderedMap<std::int32_t, std::int32_t>;
using LineMap = OrderedMap<std::int32_t, ProtoNetWorkMessage::properity>;

// One item: an owned item mirrored from the server's record, or a template of a table id. Shared
// by reference between packages, slots and windows; a handler's change is seen by all of them.
class Item {
public:
    Item();
    // A template of the id with count 0.
    explicit Item(std::int32_t id);
    // Not explicit, unlike the one-argument constructors, so a braced pair such as {101, 5}
    // converts to an Item where one is expected.
    Item(std::int32_t id, std::int32_t number);
    explicit Item(const ProtoNetWorkMessage::item_info& message);
    // A template from a reward cell "id,count,bind"; a malformed cell gives the empty template.
    explicit Item(std::string_view str);

    void Init(const ProtoNetWorkMessage::item_info& message);
    void AnalysisItemInfo(std::int32_t id);

    // Properties.
    std::int64_t ID() const { return m_ID; }
    std::int32_t ItemID() const { return m_ItemID; }
    std::int32_t GetItemType() const { return static_cast<std::int32_t>(m_ItemType); }
    eItemType ItemType() const { return m_ItemType; }
    std::int32_t detailtype() const { return m_detailtype; }
    const ItemDef* info() const { return m_itemInfo; }
    // The count holder itself; null for an empty shell.
    const std::shared_ptr<Counter>& count() const { return m_count; }
    // 0 without a count holder.
    std::int32_t number() const { return m_count ? m_count->number() : 0; }
    // Needs three or more: a count of 3 passes and 2 does not. An item without a count holder
    // reads as 0 and fails too.
    bool CanComponentGem() const { return number() > 2; }
    std::int32_t PackagePos() const { return m_packagePos; }
    void set_PackagePos(std::int32_t v) { m_packagePos = v; }
    std::int32_t Bind() const { return m_bind; }
    void set_Bind(std::int32_t v) { m_bind = v; }
    // The level as text for display. Numeric tests go through iStrongLevel(); Prop::Set checks
    // that one first and then puts this text into "+{0}", so level 7 shows as "+7".
    std::string StrongLevel() const { return std::to_string(m_strongLevel); }
    std::int32_t iStrongLevel() const { return m_strongLevel; }
    // The same field as iStrongLevel(). It is not the level from m_uselevel, which UseLevel()
    // returns.
    std::int32_t Level() const { return m_strongLevel; }
    std::int32_t CurrentStarsLimit() const { return m_currentStarsLimit; }
    std::int32_t LuckValue() const { return m_lucky; }
    void set_LuckValue(std::int32_t v) { m_lucky = v; }
    std::int32_t Endure() const { return m_endure; }
    std::int32_t ExpireTime() const { return m_expire_time; }
    std::int32_t GodCastLevel() const { return m_GodCastLevel; }
    void set_GodCastLevel(std::int32_t v) { m_GodCastLevel = v; }
    std::int32_t CanGodCast() const { return m_canGodCast; }
    std::int32_t EquipQuality() const { return m_equipQuality; }
    std::int32_t EquipStart() const { return m_equipStart; }
    std::int64_t EquipStartID() const { return m_EquipStartID; }
    const std::string& Name() const { return m_name; }
    const std::string& Icon() const { return m_icon; }
    const std::string& EquipMesh() const { return m_equipMesh; }
    const std::string& Description() const { return m_description; }
    std::int32_t Quality() const { return m_quality; }
    std::int32_t Equipment() const { return m_equipment; }
    void set_Equipment(std::int32_t v) { m_equipment = v; }
    std::int32_t UseCareer() const { return m_usecareer; }
    std::int32_t UseSex() const { return m_usesex; }
    std::int32_t UseLevel() const { return m_uselevel; }
    std::int32_t ZsLevel() const { return m_zsLevel; }
    // The row's use type; None without a row.
    std::int32_t UseType() const;
    std::int32_t SellValue() const { return m_sellPrice; }
    // A price of 0 is the mark for "cannot be sold"; there is no separate flag to keep in step
    // with it.
    bool CanSell() const { return m_sellPrice != 0; }
    std::int32_t SellType() const { return m_sellType; }
    std::int32_t BuyValue() const { return m_buyPrice; }
    std::int32_t BuyType() const { return m_buyType; }
    std::int32_t Overlaycnt() const { return m_overlaycnt; }
    std::int32_t CanQuickUse() const { return m_canQuickUse; }
    std::int32_t IfUse() const { return m_ifuse; }
    std::int32_t Autodrink() const { return m_autoDrink; }
    std::int32_t CanShow() const { return m_canShow; }
    std::int32_t Param1() const { return m_param1; }
    std::int32_t Param2() const { return m_param2; }
    std::int32_t Param3() const { return m_param3; }
    std::int32_t Param4() const { return m_param4; }
    std::int32_t Param5() const { return m_param5; }
    const std::string& Preview() const { return m_preview; }
    const std::vector<std::string>& ShowType() const { return m_showType; }
    // Taken by value and moved in, so a caller that passes a temporary or moves its vector pays
    // for no copy of the strings.
    void set_ShowType(std::vector<std::string> v) { m_showType = std::move(v); }
    const OrderedMap<std::string, std::string>& GetLocalBaseAttribute() const { return m_localBaseAttribute; }
    const LineMap& RandomAttribute() const { return m_RandomAttribute; }
    const LineMap& GetRandomBaptizeAttirbute() const { return m_RandomBaptizeAttribute; }
    const std::vector<Stone_Item_Info>& GetStone_Item_Info() const { return m_stones; }
    // The combat power over freshly parsed table attributes. Reading it leaves the item's own
    // attribute maps as they are.
    std::int32_t Fighting() const;

    std::int32_t vipLimitLevel() const;
    // Not const, so it cannot be called through a const Item&, such as the one Prop::ButtonOnClick
    // works with.
    std::int32_t GetBaEquipType();
    // Larger item ids first; 0 for equal ids, so sorting with it is well defined.
    std::int32_t CompareTo(const Item& other) const;
    std::string GetItemTypeToString() const;
    std::string GetEquipmentTypeToString() const;
    std::string GetBaEquipTypeToString();
    std::string GetLunHuiEquipTypeToString();
    void ItemChangeValue(const ProtoNetWorkMessage::change_value& change);
    // Overwrites the stored value and does not add to it: a message carrying 5 over a stored 3
    // leaves 5. UpdateLuckyValue and set_LuckValue write the same field in the same way.
    void ItemLuckChangeValue(const ProtoNetWorkMessage::gs2c_item_lucky& msg) { m_lucky = msg.lucky(); }
    void UpdateLuckyValue(std::int32_t value) { m_lucky = value; }
    // Stores the number alone and leaves m_baseStrongAttribute as it was.
    // ChangeBaseStrongAttribute is the call that takes a new attribute list together with its
    // level.
    void SetStrongLevel(std::int32_t level) { m_strongLevel = level; }
    void UpdateCurrentStarLimit(std::int32_t limit) { m_currentStarsLimit = limit; }
    void RevertEquipment();

    // Attributes.
    void AnalysisItemAttribute();
    void AnalysisItemGemAndAttribute(const ProtoNetWorkMessage::item_info* info);
    void AssemblyMedalAttribute(std::int32_t itemID);
    void ChangeMedalAttribute(std::int32_t newItemID);
    void GetMedalAttribute(std::int32_t newItemID);
    void AnalysisItemStone(const ProtoNetWorkMessage::stone_item_info& stone);
    void AssemblyStoneAttribute();
    void RecastItemStone(std::int32_t id, std::int32_t type);
    // Static, so it has no item of its own to read or change: the id comes in as an argument and
    // the result goes into the caller's map.
    static void AssemblyEquipStarAttribute(std::int64_t itemID, AttrMap& list);
    void SetEquipStart(std::int64_t equipStartID, std::int32_t bind);
    // Throws, leaving the piece unchanged, when the list names one of its attributes twice.
    void ChangeBaseStrongAttribute(
        const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>* list,
        std::int32_t strongLevel);
    // The list names none of the piece's attributes twice: ChangeBaseStrongAttribute takes it.
    bool TakesBaseStrongAttribute(
        const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& list) const;
    void PreviewBaseStrongAttribute(std::int32_t id, std::int32_t strongLevel);
    void ChangeBaseGodCastAttribute();
    // ChangeBaptizeRandAttribute below has the same parameter list, so calling the wrong one of
    // the two compiles without complaint. Check which one a handler needs.
    void ChangeRandBaptizeAttribute(
        const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& list);
    void ChangeBaptizeRandAttribute(
        const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& list);
    // Static as well: it works on the map handed in, which may be a scratch map that belongs to no
    // item.
    static void CalculationAttribute(eAttributeType type, AttrMap& data, std::int32_t addProperty);

    std::int32_t GetAttributeValue(eAttributeType type) const;
    std::int32_t GetBaseAttr(eAttributeType type) const;
    void GetBaseAttrs(AttrMap& list) const;
    static std::int32_t GetDefAttributeValue(std::string_view defvalue);
    // The combat power over the item's current maps.
    std::int32_t GetFightValue() const;

    void GetBaseAttribute(OrderedMap<std::int32_t, std::string>& list) const;
    void GetBaEquipBaseAttribute(OrderedMap<std::int32_t, std::string>& list);
    void GetSamsaraEquipBaseAttribute(OrderedMap<std::int32_t, std::string>& list);
    void GetMoHunEquipBaseAttribute(OrderedMap<std::int32_t, std::string>& list);
    void GetBaseStrongAttribute(OrderedMap<std::int32_t, std::string>& list) const;
    bool CheckAssemblyAttribute(std::int32_t type, const AttrMap& dic, std::string& str,
                                bool showColor) const;
    void GetRandomBaptizeAtr(OrderedMap<std::int32_t, std::string>& dicRankAtr, const LineMap& DicRandomAtr,
                             bool showColor) const;
    void GetEquipStarAttribute(std::vector<std::string>& cur, std::vector<std::string>& nw) const;
    std::int32_t GetRandAttLevel(std::int32_t type, std::int32_t value) const;
    std::string GetRandAttValue(std::int32_t type) const;
    std::string GetRandAttColor(std::int32_t level, std::int32_t value) const;

    // The maps a table parse fills; a scratch set lets the combat power be read without
    // replacing what the server sent.
    struct TableMaps {
        // The same five sources appear as fields, from m_baseAttribute to m_baEquipJiPinAttribute,
        // and as pointers in MapsView. A new table source has to be added in all three places, or
        // a scratch parse and the item's own maps would no longer cover the same attributes.
        AttrMap base, baEquip, samsara, moHun, jiPin;
    };

    // Fields, as the item table and the server's record fill them.
    eItemType m_ItemType = eItemType::NONE;
    std::int64_t m_ID = 0;
    // Starts at -1, so an item that nothing has filled yet is not mistaken for table id 0.
    std::int32_t m_ItemID = -1;
    // Kept at 64 bits to match SetEquipStart, which takes an id of that width; copying it into a
    // 32-bit variable could cut off the high part.
    std::int64_t m_EquipStartID = 0;
    // Borrowed from the item table: the item does not free it, and copies of the item point at the
    // same row. The row has to outlive them all.
    const ItemDef* m_itemInfo = nullptr;
    const Equip_rand_propDef* m_randAttDef = nullptr;
    // Copying an Item copies this pointer and not the Counter behind it, so a count changed
    // through one copy's holder shows in the other. A copy that needs its own count must be given
    // a new Counter.
    std::shared_ptr<Counter> m_count;
    std::int32_t m_packagePos = 0;
    std::int32_t m_bind = 0;
    std::int32_t m_strongLevel = 0;
    // Held by value, so copying the item duplicates its holes; changing them in one copy leaves
    // the other alone, unlike the count.
    std::vector<Stone_Item_Info> m_stones;
    std::int32_t m_endure = 0;
    std::int32_t m_expire_time = 0;
    std::int32_t m_detailtype = 0;
    std::int32_t m_ifuse = 0;
    std::int32_t m_canShow = 0;
    std::string m_name;
    std::string m_icon;
    std::string m_equipMesh;
    std::string m_description;
    std::int32_t m_overlaycnt = 0;
    std::int32_t m_buyType = 0;
    std::int32_t m_buyPrice = 0;
    std::int32_t m_sellType = 0;
    std::int32_t m_sellPrice = 0;
    std::int32_t m_usecareer = 0;
    std::int32_t m_usesex = 0;
    std::int32_t m_uselevel = 0;
    std::int32_t m_zsLevel = 0;
    std::int32_t m_quality = 0;
    std::int32_t m_equipment = 0;
    std::int32_t m_lucky = 0;
    std::int32_t m_equipQuality = 0;
    std::int32_t m_canGodCast = 0;
    std::int32_t m_GodCastLevel = 0;
    std::int32_t m_equipStart = 0;
    std::int32_t m_currentStarsLimit = 0;
    // From here on, attributes from different sources are kept apart, so one source can be
    // replaced, for instance after strengthening, without having to subtract its old share from a
    // common total.
    AttrMap m_baseAttribute;
    AttrMap m_baEquipbaseAttribute;
    AttrMap m_samsaraEquipbaseAttribute;
    AttrMap m_MoHunEquipbaseAttribute;
    AttrMap m_baEquipJiPinAttribute;
    // Stores whole messages where the AttrMap fields store a plain number, so whatever else a line
    // carries besides its value is kept with it.
    LineMap m_RandomAttribute;
    AttrMap m_baseStrongAttribute;
    LineMap m_RandomBaptizeAttribute;
    OrderedMap<std::string, std::string> m_localBaseAttribute;
    AttrMap m_baseStoneAttribute;
    AttrMap m_starAttribute;
    AttrMap m_godCastAttribute;
    std::int32_t m_canQuickUse = 0;
    std::int32_t m_autoDrink = 0;
    std::int32_t m_param1 = 0, m_param2 = 0, m_param3 = 0, m_param4 = 0, m_param5 = 0;
    std::string m_preview;
    // Has the same row type as m_typeDef but is a separate pointer; setting one does not set the
    // other, and either may be null.
    const BaEquipmentDef* _baaDef = nullptr;
    std::vector<std::string> m_showType;
    const BaEquipmentDef* m_typeDef = nullptr;
    const SamsaraEquipmentDef* m_samequipDef = nullptr;
    std::string removeStr;

private:
    // The table parse into `maps`; false when the item's source row is missing.
    bool ParseTableAttributes(TableMaps& maps, std::string* drops) const;
    // Holds bare pointers and owns nothing. A view over a local TableMaps is valid just as long as
    // that local, so it should be passed down and not stored.
    struct MapsView {
        const AttrMap *base, *baEquip, *samsara, *moHun, *jiPin;
    };
    // The view refers to this item's fields and copies no map, so later changes to the maps show
    // through it, and it must not outlive the item.
    MapsView OwnMaps() const;
    // Takes the maps as an argument so that the caller decides whether the item's current values
    // or a fresh table parse are summed.
    std::int32_t SumAttribute(eAttributeType type, const MapsView& maps) const;
    // Gives Fighting() and GetFightValue() one formula to share: the first is about freshly parsed
    // maps, the second about the item's current ones. Keeping the formula here stops the two
    // figures from drifting apart.
    std::int32_t FightValueOf(const MapsView& maps) const;
    void AttributeLines(const AttrMap& map, OrderedMap<std::int32_t, std::string>& out) const;
};
