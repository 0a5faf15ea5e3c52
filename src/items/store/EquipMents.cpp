/*
 * Holds the player's fifteen worn slots, moves pieces between them and the bag, and answers which
 * slot a piece fits, whether it beats the worn one and whether a worn piece can be upgraded. Two
 * numberings meet here: the EquipPart index of a slot, and the part code that an item carries,
 * which both hands share. Init fills the slots from the player's property message; after that
 * SetEquipMent applies each reported change through EquipMent, which alters slot and bag together,
 * and then raises the events and model hooks. The upgrade checks read the worn item, the config
 * tables and the bag, and change none of them.
 */
#include "items/store/EquipMents.h"

#include <algorithm>

#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "items/ItemOwner.h"
#include "items/store/ItemManager.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// Indexed by EquipPart, so its order has to follow that enum. The value is what Item::Equipment()
// holds. LeftBracelet (3) and RightBracelet (8) both give 8, LeftRing (4) and RightRing (7) both
// give 9. ItemManager::GetEquipPart carries the same table, and the two must be changed together.
constexpr std::int32_t kPartCodes[EquipMents::SlotCount] = {4, 3, 5, 8, 9, 1, 2, 9, 8, 6, 7, 11, 12, 13, 14};

ItemManager& Bag() {
    return *ItemOwner::Bag()();
}

}  // namespace

std::int32_t EquipMents::CodeOfPart(EquipPart part) {
    // The cast to int comes first because an EquipPart may hold any number. Length (15) and
    // negative values fall outside the table and give 0.
    const auto i = static_cast<int>(part);
    return i >= 0 && i < static_cast<int>(SlotCount) ? kPartCodes[i] : 0;
}

// The range test is what guards SetEquipMent, which casts the server's part number without looking
// at it. The pointer leads into m_equips and is valid as long as this object.
EquipMent* EquipMents::GetEquipMent(EquipPart part) {
    const auto i = static_cast<int>(part);
    return i >= 0 && i < static_cast<int>(SlotCount) ? &m_equips[static_cast<std::size_t>(i)] : nullptr;
}

// Borrows the non-const lookup, which changes nothing, and hands its result out as const again.
const EquipMent* EquipMents::GetEquipMent(EquipPart part) const {
    return const_cast<EquipMents*>(this)->GetEquipMent(part);
}

// Null has two meanings here: the part has no slot, or nothing is worn in it.
std::shared_ptr<Item> EquipMents::GetEquipMentItem(EquipPart part) const {
    const EquipMent* slot = GetEquipMent(part);
    return slot ? slot->m_Item : nullptr;
}

// Takes an item's part code, while the overload above takes a slot. The type of the argument alone
// decides between them, and the numbers differ: slot 1 is Clothe, but code 1 is Weapon.
std::shared_ptr<Item> EquipMents::GetEquipMentItem(std::int32_t code) const {
    switch (code) {
        case 1:
            return GetEquipMentItem(EquipPart::Weapon);
        case 2:
            return GetEquipMentItem(EquipPart::Assistant);
        case 3:
            return GetEquipMentItem(EquipPart::Clothe);
        case 4:
            return GetEquipMentItem(EquipPart::Head);
        case 5:
            return GetEquipMentItem(EquipPart::Belt);
        case 6:
            return GetEquipMentItem(EquipPart::Boot);
        // Both codes lead to the necklace slot. The way back through CodeOfPart gives 7.
        case 7:
        case 10:
            return GetEquipMentItem(EquipPart::NeckLace);
        case 8:
            return GetEquipMentItem(EquipPart::LeftBracelet);
        case 9:
            return GetEquipMentItem(EquipPart::LeftRing);
        case 11:
            return GetEquipMentItem(EquipPart::DouLi);
        case 12:
            return GetEquipMentItem(EquipPart::MianJu);
        case 13:
            return GetEquipMentItem(EquipPart::RuanJia);
        case 14:
            return GetEquipMentItem(EquipPart::PiFeng);
        default:
            return nullptr;
    }
}

EquipPart EquipMents::GetEquipMent(std::int32_t code, std::int64_t changeID) const {
    switch (code) {
        case 1:
            return EquipPart::Weapon;
        case 2:
            return EquipPart::Assistant;
        case 3:
            return EquipPart::Clothe;
        case 4:
            return EquipPart::Head;
        case 5:
            return EquipPart::Belt;
        case 6:
            return EquipPart::Boot;
        case 7:
        case 10:
            return EquipPart::NeckLace;
        case 11:
            return EquipPart::DouLi;
        case 12:
            return EquipPart::MianJu;
        case 13:
            return EquipPart::RuanJia;
        case 14:
            return EquipPart::PiFeng;
        // Codes 8 and 9 have two slots each. An empty left hand is filled first, then an empty
        // right one. With both worn, the right slot is chosen if its piece has the id changeID; if
        // changeID matches neither piece, the left one is replaced.
        case 8:
        case 9: {
            const EquipPart left = code == 8 ? EquipPart::LeftBracelet : EquipPart::LeftRing;
            const EquipPart right = code == 8 ? EquipPart::RightBracelet : EquipPart::RightRing;
            const std::shared_ptr<Item> l = GetEquipMentItem(left);
            const std::shared_ptr<Item> r = GetEquipMentItem(right);
            if (!l)
                return left;
            if (!r)
                return right;
            return r->ID() == changeID ? right : left;
        }
        default:
            return EquipPart::Length;
    }
}

// Compares the id of the single piece, so two rings with the same ItemID can still be told apart.
std::shared_ptr<Item> EquipMents::GetEquipMentItemByID(std::int64_t ID) const {
    for (const EquipMent& slot : m_equips)
        if (slot.m_Item && slot.m_Item->ID() == ID)
            return slot.m_Item;
    return nullptr;
}

// Tells whether the item has more Fighting than what is worn in its place. UseCareer 0 fits each
// career and UseSex 2 both sexes. The use level is not looked at, so a true answer does not mean
// that the item can be put on yet.
bool EquipMents::GetFightUp(const Item& item) const {
    const ItemOwnerRecord info = ItemOwner::Record()();
    if (item.UseCareer() != 0 && item.UseCareer() != info.career)
        return false;
    if (item.UseSex() != 2 && item.UseSex() != info.sex)
        return false;
    const std::int32_t code = item.Equipment();
    // For a pair the weaker hand is the measure: with 100 and 150 worn, an item of 120 is a gain.
    // A free hand makes any fitting item one.
    if (code == 8 || code == 9) {
        const std::shared_ptr<Item> l =
            GetEquipMentItem(code == 8 ? EquipPart::LeftBracelet : EquipPart::LeftRing);
        const std::shared_ptr<Item> r =
            GetEquipMentItem(code == 8 ? EquipPart::RightBracelet : EquipPart::RightRing);
        if (!l || !r)
            return true;
        return item.Fighting() > std::min(l->Fighting(), r->Fighting());
    }
    const std::shared_ptr<Item> worn = GetEquipMentItem(code);
    return !worn || item.Fighting() > worn->Fighting();
}

void EquipMents::Init(const ProtoNetWorkMessage::gs2c_player_property& message) {
    for (const auto& record : message.equips()) {
        // The index comes from the message and is used to address the array, so a record outside 0
        // to 14 is skipped.
        const std::int32_t index = record.index();
        if (index < 0 || index >= static_cast<std::int32_t>(SlotCount))
            continue;
        EquipMent& slot = m_equips[static_cast<std::size_t>(index)];
        // A piece already there is refilled in place, so whoever holds its pointer sees the new
        // values. A new Item is made just for an empty slot.
        if (!slot.m_Item)
            slot.m_Item = std::make_shared<Item>();
        slot.m_Item->Init(record);
        // Weapon and clothes are the two parts that CheakIsNeedChangeModel reports as well.
        // Without player data there is no object to pass to the hook, so it is left out.
        if (m_PlayerData &&
            (index == static_cast<int>(EquipPart::Clothe) || index == static_cast<int>(EquipPart::Weapon)))
            ItemOwner::WornAtEntry()(*m_PlayerData, static_cast<EquipPart>(index), record.item_id());
    }
}

void EquipMent::EquipPutON(std::int32_t k) {
    ItemManager& bag = Bag();
    const std::shared_ptr<Item> item = bag.GetItem(k);
    if (!item)
        return;  // nothing in that cell: the next bag list brings the truth
    // The cell is emptied before the old piece is added: this frees an entry, so a bag that was
    // exactly full can still take it. The old piece must get its new position before AddItem,
    // which files an item under its PackagePos. The local pointer keeps it alive while m_Item is
    // overwritten.
    if (const std::shared_ptr<Item> old = m_Item) {
        bag.RemoveItem(k);
        old->set_PackagePos(item->PackagePos());
        m_Item = item;
        bag.AddItem(old);
    } else {
        m_Item = item;
        bag.RemoveItem(k);
    }
}

// The slot is emptied before the bag gets the piece, so listeners of the bag events no longer find
// it worn. The position is set before AddItem, because that is the key it is stored under.
void EquipMent::EquipGetOFF(std::int32_t k) {
    const std::shared_ptr<Item> worn = std::move(m_Item);
    m_Item.reset();
    if (!worn)
        return;
    worn->set_PackagePos(k);
    Bag().AddItem(worn);
}

// is_equip 1 puts on and 0 takes off. With another value or an unknown part no item moves, but the
// red dots and the package view are still refreshed. The events follow the move, so listeners read
// the slot as it is afterwards.
void EquipMents::SetEquipMent(const ProtoNetWorkMessage::gs2c_sync_equip_event& message) {
    const std::int32_t part = message.part();
    EquipMent* slot = GetEquipMent(static_cast<EquipPart>(part));
    if (slot && (message.is_equip() == 1 || message.is_equip() == 0)) {
        if (message.is_equip() == 1)
            slot->EquipPutON(message.index());
        else
            slot->EquipGetOFF(message.index());
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerEquipChange, part);
        CheakIsNeedChangeModel(part);
    }
    for (RedDot::ZRedDotEnum key : {RedDot::ZRedDotEnum::EquipIntensify, RedDot::ZRedDotEnum::EquipMedal,
                                    RedDot::ZRedDotEnum::EquipStartUp})
        RedDot::ZRedDotMgr::instance().UpdateRedDot(key);
    UIEM::instance().OnEvent(UIEventEnum::RefreshPackage);
}

// After a take-off the slot is empty and the hook receives null. Otherwise it gets a borrowed
// pointer, and the slot stays the owner.
void EquipMents::CheakIsNeedChangeModel(std::int32_t part) {
    if (part == static_cast<int>(EquipPart::Weapon))
        ChangeWeaponMesh(GetEquipMentItem(EquipPart::Weapon).get());
    else if (part == static_cast<int>(EquipPart::Clothe))
        ChangeClotheMesh(GetEquipMentItem(EquipPart::Clothe).get());
}

void EquipMents::ChangeWeaponMesh(const Item* item) {
    ItemOwner::WeaponChanged()(item);
}

void EquipMents::ChangeClotheMesh(const Item* item) {
    ItemOwner::ClothesChanged()(item);
}

bool EquipMents::HavCanIncreaseRunestone() const {
    if (!ItemHooks::RuneStonesOpen()())
        return false;
    // The rune reminder checks the four slots.
    return RedDot::ZRedDotMgr::CheckReminder(RedDot::ZRedDotEnum::RuneStone);
}

bool EquipMent::IsCanIncrease() const {
    if (!m_Item)
        return false;
    // The row id is built by writing quality, use level and the StepUp of the strengthen level one
    // after the other: 3, 70 and 5 give "3705" and so id 3705. If the digits do not parse as a
    // 32-bit number, the answer is no.
    std::int32_t key = 0;
    if (!TableHelper::TryParseInt32(std::to_string(m_Item->Quality()) + std::to_string(m_Item->UseLevel()) +
                                        std::to_string(StepUp(m_Item->iStrongLevel())),
                                    key))
        return false;
    const Strength_costDef* row = Strength_costDefManagerInstance::instance().GetDataByID(key);
    if (!row || m_Item->iStrongLevel() >= row->m_strong_limit)
        return false;
    if (ItemOwner::Record()().bindCoin < row->m_coin)
        return false;
    // One bind state has to cover the whole cost. With 5 needed, 3 pieces of bind 0 and 3 of bind
    // 1 are not enough.
    const ItemManager& bag = Bag();
    return bag.GetPackageIDItemNum(row->m_itemid, 0) >= row->m_num ||
           bag.GetPackageIDItemNum(row->m_itemid, 1) >= row->m_num;
}

bool EquipMent::IsCanStartUp() const {
    if (!m_Item)
        return false;
    const Equip_starDef* row = Equip_starDefManagerInstance::instance().GetDataByID(m_Item->EquipStartID());
    if (!row)
        return false;
    // Each entry is an item id and a count, and all of them must be covered. The size test comes
    // before pair[0] and pair[1] are read; a malformed entry means no, with a log line if debug
    // errors are on.
    for (const std::string& entry : GameHelpers::NormalDecode(row->m_cost_item.view())) {
        const std::vector<std::int32_t> pair = GameHelpers::NormalDecodeToInt(entry, ',');
        if (entry.empty() || pair.size() < 2) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(
                    DebugTypeEnum::RunningLog,
                    "up-star cost entry is not an item and a count: " + row->m_cost_item.str());
            return false;
        }
        // This overload adds up both bind states, unlike the check in IsCanIncrease, and answers
        // some currency ids from the player's balance.
        if (Bag().GetPackageIDItemNum(pair[0]) < pair[1])
            return false;
    }
    // A next id of 0 means that there is no further step, so the answer is no even when the cost
    // is covered.
    return row->m_next_id != 0;
}

bool EquipMent::IsCanInlay() const {
    if (!m_Item)
        return false;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // Without the global row the limit is 0, so just gems with a UseLevel of 0 or less would pass.
    const std::int32_t maxLevel = global ? global->m_gemInlayLevel : 0;
    for (const Stone_Item_Info& hole : m_Item->GetStone_Item_Info()) {
        // A non-zero id means that the hole is filled. Each empty hole looks for a bag gem of its
        // own type, and the first match settles the answer.
        if (hole.strone_data_id != 0)
            continue;
        for (const auto& [slot, gem] : Bag().PackageItems())
            if (gem->ItemType() == eItemType::GEM_ITEM && gem->detailtype() == hole.type &&
                gem->UseLevel() <= maxLevel)
                return true;
    }
    return false;
}

// Read from the equipment table, not from the holes the item lists. An empty slot and a piece
// without a row both give 0.
std::int32_t EquipMent::GetMaxHole() const {
    if (!m_Item)
        return 0;
    const EquipmentDef* row = EquipmentDefManagerInstance::instance().GetDataByID(m_Item->ItemID());
    return row ? row->m_max_hole : 0;
}
