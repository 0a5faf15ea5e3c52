/*
 * Keeps the client's four packages, namely the bag, the warehouse, the gold egg house and the
 * special lottery house, each as a map from slot to shared item. A list message replaces a whole
 * package, after which single slots are added, removed or changed. Adding and removing alter the
 * map first and then raise events and red dots, so listeners read the new state.
 * OfferBetterEquipment and ResolveItem decide what becomes of a new piece of equipment. The
 * queries scan a package and return lists that share its Item objects; some sorted lists are kept
 * in members and rebuilt at each call.
 */
#include "items/store/ItemManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "core/states/GameStateMachine.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/UIEquipmentTips.h"
#include "protocol/block_16xxx.pb.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotLater.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"

namespace {

using RedDot::ZRedDotEnum;

// A bag change's reminders wait for the end of the frame: a frame may bring a hundred changes.
void Dots(std::initializer_list<ZRedDotEnum> keys) {
    RedDot::Later::Update(keys);
}

void Raise(UIEventEnum key) {
    UIEM::instance().OnEvent(key);
}

// The callers go on without the item, so an empty slot leaves a trace just when debug errors are
// switched on.
void LogEmptySlot(std::int32_t slot) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, Format(GameHelpers::Language(1013273), slot));
}

// The gate of all four Add methods. It refuses a null item, a negative position and a new slot
// once the limit is reached; on false the package is unchanged and the caller raises nothing. With
// a limit of 100 and 100 entries, an item for a held slot passes and one for a free slot does not.
// The slot number itself is not compared with the limit.
bool Stores(PackageMap& package, const ItemPtr& item, std::int32_t limit) {
    if (!item || item->PackagePos() < 0)
        return false;
    // The limit counts entries: an item for a slot already held takes no new one.
    if (!package.ContainsKey(item->PackagePos()) && static_cast<std::int32_t>(package.size()) >= limit)
        return false;
    package.Set(item->PackagePos(), item);
    return true;
}

std::string GainText(const Item& item, std::int32_t gain) {
    return Format(GameHelpers::Language(302102024),
                  GameHelpers::instance().GetStringByQuality(item.Name(), item.Quality()),
                  TableHelper::GetNumberString(gain));
}

// The same two kinds as NoPrompt in BagProcessers.cpp, so both have to be changed together.
bool NoPrompt(eItemType type) {
    return type == eItemType::BA_EQUIP || type == eItemType::LunHui_EQUIP;
}

// A null oldItem means there is no worn piece to set beside the new one. If the panel cannot be
// opened, the prompt is dropped.
void OpenNewItemPrompt(const ItemPtr& oldItem, const ItemPtr& item) {
    if (UIEquipmentTips* tips =
            UIManager::instance().OpenUI<UIEquipmentTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->SetItem(oldItem, item, 0);
}

// The selected skill travels with the event and is null while the player has no skill data, so
// listeners have to expect that.
void RefreshSkillWindow() {
    const PlayerData& player = GameHelpers::playerData();
    Skill* selected = player.m_skill ? player.m_skill->m_currentSelect : nullptr;
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Skill, selected);
}

// A missing row counts as 0. Used as a package limit, that makes Stores refuse each item that
// needs a new slot.
std::int32_t ConstInt(const ConstDefineDef* row) {
    return row ? row->m_value_int : 0;
}

}  // namespace

ItemManager::ItemManager() = default;

// Refills the package in place from the full list. Unlike the Add methods it files items under the
// record's index and applies no limit.
void ItemManager::ReplacePackage(PackageMap& package, const ProtoNetWorkMessage::gs2c_bag_items& msg,
                                 bool bag) {
    package.Clear();
    // Better pieces are offered just for the bag and just in play, so a list that arrives in
    // another game state opens no prompts. HasInstance is asked first, so the state machine is not
    // touched before it exists.
    const bool inPlay =
        bag && GameStateMachine::HasInstance() && GameStateMachine::instance().IsIn(GameStateEnum::Game_Play);
    for (const auto& record : msg.items()) {
        auto item = std::make_shared<Item>(record);
        // Set answers false for a slot that is already filled. A list naming a slot twice
        // contradicts itself, so it is rejected by an exception; the records before the repeated
        // one stay in the package.
        if (!package.Set(record.index(), item))
            throw std::runtime_error(Format("package list repeats slot {0}", record.index()));
        if (inPlay)
            OfferBetterEquipment(item);
    }
}

// Each list event is raised after its package is complete, since a listener called earlier would
// show a half-filled one. Types without a case are ignored.
void ItemManager::PackageListInit(const ProtoNetWorkMessage::gs2c_bag_items& msg) {
    switch (msg.type()) {
        case kBag:
            ReplacePackage(m_items, msg, true);
            Raise(UIEventEnum::MainPlayerBagList);
            Dots({ZRedDotEnum::LotteryKeyReminder});
            break;
        case kWarehouse:
            ReplacePackage(m_warehouseItems, msg, false);
            Raise(UIEventEnum::WHouseBagList);
            break;
        case kGoldEggHouse:
            ReplacePackage(m_gold_egghouseItems, msg, false);
            Raise(UIEventEnum::GoldenEggCangKuFresh);
            break;
        case kSpecialLotteryHouse:
            ReplacePackage(m_specialLottery_houseItems, msg, false);
            Raise(UIEventEnum::SpecialLotteryDrawCangKuFresh);
            break;
        default:
            break;
    }
}

// Returns whether the piece is wanted: wearable now, and either stronger than the worn one or
// without a rival. Whether a prompt opens is a separate matter and does not alter the answer.
// False covers a weaker piece as well as one the player cannot wear, and GainIntoBag passes either
// on to ResolveItem.
bool ItemManager::OfferBetterEquipment(const ItemPtr& item, bool prompt) {
    if (!item)
        return false;
    const PlayerData& player = GameHelpers::playerData();
    const GamePlayerInfo& info = player.m_info;
    // Equipment 0 marks goods that are not worn. UseCareer 0 and UseSex 2 fit everyone. Both
    // levels must be reached already: at level 60 a piece with UseLevel 61 is turned down.
    if (item->Equipment() == 0 || (item->UseCareer() != info.m_career && item->UseCareer() != 0) ||
        (item->UseSex() != info.m_sex && item->UseSex() != 2) || info.m_level < item->UseLevel() ||
        player.m_zsLevel < item->ZsLevel())
        return false;
    const ItemPtr worn = GoodsTipsManager::instance().NewItemCheckCompare(*item);
    if (worn) {
        bool wornIsWeaker = false;
        GoodsTipsManager::instance().CompareRightLeftItem(item, worn, wornIsWeaker);
        if (!wornIsWeaker)
            return false;
        // The guide only holds the prompt back: a better piece is still wanted, never decomposed.
        const bool guide = UGuideData::HasInstance() && UGuideData::instance().IsGuideIng;
        if (prompt && !guide && !NoPrompt(item->ItemType()))
            OpenNewItemPrompt(worn, item);
        return true;
    }
    // There is no worn piece to compare with, so a wearable item is wanted without further tests.
    if (prompt && !NoPrompt(item->ItemType()))
        OpenNewItemPrompt(nullptr, item);
    return true;
}

// Stores the item under its own PackagePos, which the caller has to set beforehand. On a refusal
// no event is raised, and the false answer is how GainIntoBag knows to stop.
bool ItemManager::AddItem(ItemPtr item, bool flag) {
    (void)flag;
    if (!Stores(m_items, item, GameHelpers::MAX_PACKAGE))
        return false;
    auto& hub = UIEM::instance();
    hub.OnEvent(UIEventEnum::MainPlayerBagAdd, item);
    Dots({ZRedDotEnum::LotteryKeyReminder});
    Dots({ZRedDotEnum::ShootSoul, ZRedDotEnum::FightSoul, ZRedDotEnum::TianFu});
    Raise(UIEventEnum::FightSoul_ItemCount);
    Raise(UIEventEnum::Skill_BookCountChange);
    Dots({ZRedDotEnum::RoleSkill, ZRedDotEnum::Skill});
    Dots(
        {ZRedDotEnum::FourInages, ZRedDotEnum::GodCast, ZRedDotEnum::EquipForge, ZRedDotEnum::HuanWuDevelop});
    Raise(UIEventEnum::UpdateGodCastItemCount);
    Raise(UIEventEnum::FourInagesRefreshRight);
    const std::int32_t id = item->ItemID();
    // The three cases exclude each other, so the item kind is asked just for ids that the first
    // two do not name.
    if (id == 8080901 || id == 8080902 || id == 8080903) {
        Dots({ZRedDotEnum::ShenLian, ZRedDotEnum::ShenLianSL, ZRedDotEnum::ShenLianQH});
    } else if (id == 9101001 || id == 9101002) {
        Raise(UIEventEnum::LianMoPanelFresh);
        Dots({ZRedDotEnum::MoHun, ZRedDotEnum::LianHun});
    } else if (item->ItemType() == eItemType::EXPEND_ITEM && item->detailtype() == 1) {
        Raise(UIEventEnum::Skill_ActivityStudyUp);
        Raise(UIEventEnum::Skill_NodeFresh);
    }
    return true;
}

// The warehouse is held to the same limit as the bag.
bool ItemManager::AddWhouseItem(ItemPtr item) {
    if (!Stores(m_warehouseItems, item, GameHelpers::MAX_PACKAGE))
        return false;
    UIEM::instance().OnEvent(UIEventEnum::WHouseBagAdd, item);
    return true;
}

// The limit of this house comes from the constants table through MAX_EggBox, not from MAX_PACKAGE.
bool ItemManager::AddGoldEgghouseItem(ItemPtr item) {
    if (!Stores(m_gold_egghouseItems, item, MAX_EggBox()))
        return false;
    Raise(UIEventEnum::GoldenEggCangKuFresh);
    return true;
}

bool ItemManager::AddSpecialLotteryItem(ItemPtr item) {
    if (!Stores(m_specialLottery_houseItems, item, MAX_lotteryBox()))
        return false;
    Raise(UIEventEnum::SpecialLotteryDrawCangKuFresh);
    Raise(UIEventEnum::SpecialLotteryFresh);
    return true;
}

// Raises one fixed set of events and dots for any slot. The removed item is not at hand here, so
// what AddItem limits to certain ids or to skill books goes out each time.
void ItemManager::RemoveItem(std::int32_t slot) {
    if (!m_items.Remove(slot)) {
        LogEmptySlot(slot);
        return;
    }
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagRemove, slot);
    Dots({ZRedDotEnum::LotteryKeyReminder});
    Dots({ZRedDotEnum::FightSoul, ZRedDotEnum::ShootSoul, ZRedDotEnum::TianFu});
    Raise(UIEventEnum::FightSoul_ItemCount);
    Raise(UIEventEnum::Skill_BookCountChange);
    Raise(UIEventEnum::Skill_NodeFresh);
    Raise(UIEventEnum::Skill_ActivityStudyUp);
    Dots({ZRedDotEnum::RoleSkill, ZRedDotEnum::Skill});
    Dots(
        {ZRedDotEnum::FourInages, ZRedDotEnum::GodCast, ZRedDotEnum::EquipForge, ZRedDotEnum::HuanWuDevelop});
    Raise(UIEventEnum::UpdateGodCastItemCount);
    Raise(UIEventEnum::FourInagesRefreshRight);
    Dots({ZRedDotEnum::ShenLian, ZRedDotEnum::ShenLianSL, ZRedDotEnum::ShenLianQH});
    Raise(UIEventEnum::LianMoPanelFresh);
    Dots({ZRedDotEnum::MoHun, ZRedDotEnum::LianHun});
}

// Removing from an empty warehouse slot does nothing and is not logged, unlike in the bag. The two
// houses below behave the same way.
void ItemManager::RemoveWhouseItem(std::int32_t slot) {
    if (m_warehouseItems.Remove(slot))
        UIEM::instance().OnEvent(UIEventEnum::WHouseBagRemove, slot);
}

void ItemManager::RemoveGoldEgghouseItem(std::int32_t slot) {
    if (m_gold_egghouseItems.Remove(slot))
        Raise(UIEventEnum::GoldenEggCangKuFresh);
}

void ItemManager::RemoveSpecialLotteryItem(std::int32_t slot) {
    if (m_specialLottery_houseItems.Remove(slot)) {
        Raise(UIEventEnum::SpecialLotteryDrawCangKuFresh);
        Raise(UIEventEnum::SpecialLotteryFresh);
    }
}

// The local shared pointer keeps the item alive through the loop, even if a listener empties the
// slot meanwhile. An empty slot ends the call, since a change has nothing to apply to.
void ItemManager::ChangeItem(std::int32_t slot, const ChangeList& changes) {
    const ItemPtr item = GetItem(slot);
    if (!item)
        return;
    auto& hub = UIEM::instance();
    for (const auto& change : changes) {
        // The value is the new count, not a difference: from 5 to 8 is a gain of 3 and is
        // announced as 3, while from 5 to 2 gives -3 and no text. This has to be worked out before
        // ItemChangeValue overwrites the old count, and in 64 bits so that the subtraction cannot
        // overflow.
        const std::int64_t gain = std::int64_t{NarrowInt32(change.value())} - item->number();
        if (gain >= 1) {
            const std::int32_t g = NarrowInt32(gain);
            hub.OnEvent(UIEventEnum::NewMessage, GainText(*item, g));
            // The gain is noted before the prompt opens, because at that moment the item still
            // holds its old count.
            if (item->ItemID() == 80000015) {
                m_changedGoldbar = g;
                if (!NoPrompt(item->ItemType()))
                    OpenNewItemPrompt(nullptr, item);
            } else if (item->ItemID() == 80000006) {
                m_changedGoldbrick = g;
                if (!NoPrompt(item->ItemType()))
                    OpenNewItemPrompt(nullptr, item);
            }
        }
        item->ItemChangeValue(change);
        hub.OnEvent(UIEventEnum::MainPlayerBagChange, item);
        if (item->detailtype() == 1 ||
            item->UseType() == static_cast<std::int32_t>(eItemUseType::SkillExpPill))
            RefreshSkillWindow();
    }
    // Sent once after all changes, so the listener gets the item in its final state.
    hub.OnEvent(UIEventEnum::Transmigrate_AutoUseItem, item);
}

// Changes the same bag as ChangeItem, for the kBagQuiet message: no gain text, no prompt and no
// skill window refresh. The whole list is announced once at the end.
void ItemManager::ChangeItemFromWharehouse(std::int32_t slot, const ChangeList& changes) {
    const ItemPtr item = GetItem(slot);
    if (!item)
        return;
    for (const auto& change : changes) {
        item->ItemChangeValue(change);
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagChange, item);
    }
    Raise(UIEventEnum::MainPlayerBagList);
}

// The warehouse has no event per change. One list event after the loop covers them all.
void ItemManager::ChangeItemInWarehouse(std::int32_t slot, const ChangeList& changes) {
    const ItemPtr item = GetWarehouseItem(slot);
    if (!item)
        return;
    for (const auto& change : changes)
        item->ItemChangeValue(change);
    Raise(UIEventEnum::WHouseBagList);
}

void ItemManager::ChangeItemFromEgghouse(std::int32_t slot, const ChangeList& changes) {
    const ItemPtr* item = m_gold_egghouseItems.Find(slot);
    if (!item)
        return;
    // Find points into the map, so the shared pointer is copied. The copy keeps the item valid
    // whatever happens to the map entry.
    const ItemPtr held = *item;
    for (const auto& change : changes)
        held->ItemChangeValue(change);
    Raise(UIEventEnum::GoldenEggCangKuFresh);
}

void ItemManager::ChangeItemFromLotteryhouse(std::int32_t slot, const ChangeList& changes) {
    const ItemPtr* item = m_specialLottery_houseItems.Find(slot);
    if (!item)
        return;
    const ItemPtr held = *item;
    for (const auto& change : changes)
        held->ItemChangeValue(change);
    Raise(UIEventEnum::SpecialLotteryDrawCangKuFresh);
}

// Decomposes a piece if the player has switched that on for its quality. Qualities 1 to 3 have a
// switch each; for other qualities the answer stays no. The method takes nothing out of the bag
// itself. Its callers have to make sure that the piece is not wanted, because it does not compare
// it with the worn one.
bool ItemManager::ResolveItem(const Item& item) {
    if (item.ItemType() != eItemType::EQUIP_ITEM)
        return false;
    const LocallySaveFile& save = LocallySaveFile::instance();
    bool on = false;
    switch (item.Quality()) {
        case 1:
            on = save.EquWhiteResolution();
            break;
        case 2:
            on = save.EquGreenResolution();
            break;
        case 3:
            on = save.EquBlueResolution();
            break;
        default:
            break;
    }
    if (!on)
        return false;
    GameHelpers::DecomposeItems(item);
    UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                             Format(GameHelpers::Language(1013274),
                                    GameHelpers::instance().GetStringByQuality(item.Name(), item.Quality())));
    return true;
}

// Moves no item and changes no slot: it asks the listeners to list the bag again.
void ItemManager::Sort() {
    Raise(UIEventEnum::MainPlayerBagList);
}

// A three-way comparison in which a negative result puts t0 first. The larger id, count, bind
// value and quality go first, each consulted just when the ones before are equal: ids 200 and 100
// give -1. The last step is negated, so the smaller item type goes first.
std::int32_t ItemManager::ComperPackegPos(const Item& t0, const Item& t1) {
    const auto desc = [](std::int32_t a, std::int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); };
    if (const int c = desc(t0.ItemID(), t1.ItemID()))
        return c;
    if (const int c = desc(t0.number(), t1.number()))
        return c;
    if (const int c = desc(t0.Bind(), t1.Bind()))
        return c;
    if (const int c = desc(t0.Quality(), t1.Quality()))
        return c;
    return -desc(t0.GetItemType(), t1.GetItemType());
}

// The row is looked up once and then kept. If it is missing, the pointer stays null, the limit is
// 0 and the next call looks again.
std::int32_t ItemManager::MAX_EggBox() {
    if (!_eggDef)
        _eggDef = ConstDefineDefManagerInstance::instance().GetDataByID(169);
    return ConstInt(_eggDef);
}

std::int32_t ItemManager::MAX_lotteryBox() {
    if (!_lotteryDef)
        _lotteryDef = ConstDefineDefManagerInstance::instance().GetDataByID(170);
    return ConstInt(_lotteryDef);
}

// ---- queries ----

template <class Pred>
std::vector<ItemPtr> ItemManager::BagWhere(Pred pred, std::size_t reserve) const {
    // The base of most list queries. The result follows the map's order and shares its items with
    // the bag, so changing an item of the list changes the one in the bag. The reserve is just
    // room allocated ahead and does not cap the result.
    std::vector<ItemPtr> list;
    list.reserve(reserve);
    for (const auto& [slot, item] : m_items)
        if (item && pred(*item))
            list.push_back(item);
    return list;
}

ItemPtr ItemManager::GetItem(std::int32_t slot) const {
    if (const ItemPtr* item = m_items.Find(slot))
        return *item;
    LogEmptySlot(slot);
    return nullptr;
}

ItemPtr ItemManager::GetWarehouseItem(std::int32_t slot) const {
    if (const ItemPtr* item = m_warehouseItems.Find(slot))
        return *item;
    LogEmptySlot(slot);
    return nullptr;
}

// Takes a position within the map, not a slot: index 1 is the second entry, whatever slot it has.
// Adding or removing an item can shift the positions, so an index should not be kept. A negative
// index gives null without a log line.
ItemPtr ItemManager::GetDicItem(std::int32_t index) const {
    if (index < 0)
        return nullptr;
    if (index >= ItemCount()) {
        LogEmptySlot(index);
        return nullptr;
    }
    const auto* entry = m_items.At(static_cast<std::size_t>(index));
    return entry ? entry->second : nullptr;
}

ItemPtr ItemManager::GetPackageItemByID(std::int64_t uuid) const {
    for (const auto& [slot, item] : m_items)
        if (item && item->ID() == uuid)
            return item;
    return nullptr;
}

// The loop does not stop at a hit, so with several stacks of the id the last one in the map's
// order is returned.
ItemPtr ItemManager::GetPackageItemByConID(std::int32_t id) const {
    ItemPtr found;
    for (const auto& [slot, item] : m_items)
        if (item && item->ItemID() == id)
            found = item;
    return found;
}

// These currency ids are answered from the player's balance and not from the bag, and two of them
// share m_bindCoin. For other ids the stacks are added up in 64 bits: 99 and 20 give 119. A caller
// can so check coins and goods in the same way.
std::int64_t ItemManager::GetPackageIDItemNum(std::int32_t itemId) const {
    const PlayerData& player = GameHelpers::playerData();
    switch (itemId) {
        case 80000001:
        case 80000004:
            return player.m_bindCoin;
        case 80000010:
            return player.m_gold;
        case 80000011:
            return player.m_bindGold;
        default:
            break;
    }
    std::int64_t total = 0;
    for (const auto& [slot, item] : m_items)
        if (item && item->ItemID() == itemId)
            total += item->number();
    return total;
}

// Counts bag stacks of one bind state. It has no currency cases, so an id such as 80000001 is not
// answered from the balance here.
std::int64_t ItemManager::GetPackageIDItemNum(std::int32_t itemId, std::int32_t bind) const {
    std::int64_t total = 0;
    for (const auto& [slot, item] : m_items)
        if (item && item->ItemID() == itemId && item->Bind() == bind)
            total += item->number();
    return total;
}

std::vector<ItemPtr> ItemManager::GetPackageIDItem(std::int32_t itemId) const {
    return BagWhere([&](const Item& i) { return i.ItemID() == itemId; });
}

std::vector<ItemPtr> ItemManager::GetPackageTypeItem(eItemType type) const {
    return BagWhere([&](const Item& i) { return i.ItemType() == type; }, 32);
}

std::vector<ItemPtr> ItemManager::GetPackageTypeItem(eItemType type, std::int32_t detailType) const {
    return BagWhere([&](const Item& i) { return i.ItemType() == type && i.detailtype() == detailType; });
}

std::vector<ItemPtr> ItemManager::GetPackageTypeItem(eItemType type, std::int32_t detailType,
                                                     eItemUseType useType) const {
    return BagWhere([&](const Item& i) {
        return i.ItemType() == type && i.detailtype() == detailType &&
               i.UseType() == static_cast<std::int32_t>(useType);
    });
}

// This overload excludes: it returns the items that are of neither type. The one above with an int
// as its second argument selects by type and detail type, so the argument's type turns the meaning
// round.
std::vector<ItemPtr> ItemManager::GetPackageTypeItem(eItemType type1, eItemType type2) const {
    return BagWhere([&](const Item& i) { return i.ItemType() != type1 && i.ItemType() != type2; });
}

// Excludes as well: an item is listed if it is none of the five types.
std::vector<ItemPtr> ItemManager::GetPackageTypeItem(eItemType type1, eItemType type2, eItemType type3,
                                                     eItemType type4, eItemType type5) const {
    return BagWhere([&](const Item& i) {
        const eItemType t = i.ItemType();
        return t != type1 && t != type2 && t != type3 && t != type4 && t != type5;
    });
}

// Books with UseCareer 0 are listed for each career, next to those of the career asked for.
std::vector<ItemPtr> ItemManager::GetPackageCareerSkillItem(std::int32_t career) const {
    return BagWhere([&](const Item& i) {
        return i.ItemType() == eItemType::EXPEND_ITEM && i.detailtype() == 1 &&
               (i.UseCareer() == career || i.UseCareer() == 0);
    });
}

std::vector<ItemPtr> ItemManager::GetPackageCareerItem(std::int32_t career) const {
    return BagWhere([&](const Item& i) {
        return i.ItemType() == eItemType::EQUIP_ITEM && (i.UseCareer() == career || i.UseCareer() == 0);
    });
}

std::vector<ItemPtr> ItemManager::GetPackageQualityItem(std::int32_t quality) const {
    return BagWhere(
        [&](const Item& i) { return i.Quality() == quality && i.ItemType() == eItemType::EQUIP_ITEM; });
}

std::vector<ItemPtr> ItemManager::GetPackageQuickItem() const {
    return BagWhere([](const Item& i) { return i.CanQuickUse() == 1; });
}

// Asks for exactly this use level, not for a minimum.
std::vector<ItemPtr> ItemManager::GetPackageItemsByType(eItemType type, std::int32_t level) const {
    return BagWhere([&](const Item& i) { return i.ItemType() == type && i.UseLevel() == level; });
}

// The level argument also picks the mode. Below 1 the list holds strengthened pieces, and quality
// is ignored. From 1 on it holds unstrengthened ones at or above both bounds: 60 and 3 list pieces
// with UseLevel 60 or more and Quality 3 or more. Type, career and sex are tested in both modes.
std::vector<ItemPtr> ItemManager::GetPackageTypeEquip(eItemType type, std::int32_t career, std::int32_t sex,
                                                      std::int32_t level, std::int32_t quality) const {
    return BagWhere([&](const Item& i) {
        if (i.ItemType() != type || (i.UseCareer() != career && i.UseCareer() != 0) ||
            (i.UseSex() != sex && i.UseSex() != 2))
            return false;
        if (level < 1)
            return i.iStrongLevel() > 0;
        return i.iStrongLevel() == 0 && i.UseLevel() >= level && i.Quality() >= quality;
    });
}

// Returns the part code that items carry, not an EquipPart: RightRing, slot 7, gives 9, and Length
// gives 0.
std::int32_t ItemManager::GetEquipPart(EquipPart part) {
    static constexpr std::int32_t kCodes[] = {4, 3, 5, 8, 9, 1, 2, 9, 8, 6, 7, 11, 12, 13, 14};
    const auto i = static_cast<int>(part);
    return i >= 0 && i < 15 ? kCodes[i] : 0;
}

// Both hands have one code, so LeftRing and RightRing give the same list. Sex and level are not
// tested, so a listed piece may still be unwearable.
std::vector<ItemPtr> ItemManager::GetBagEquipMentCanEquip(EquipPart part) const {
    const std::int32_t code = GetEquipPart(part);
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    return BagWhere([&](const Item& i) {
        return i.ItemType() == eItemType::EQUIP_ITEM && i.Equipment() == code &&
               (i.UseCareer() == career || i.UseCareer() == 0);
    });
}

// The part is compared with Equipment() as it is. It must be the number the item carries, not an
// EquipPart slot. The same holds for the samsara query below.
std::vector<ItemPtr> ItemManager::GetBagBaEquipMentCanEquip(std::int32_t part) const {
    return BagWhere(
        [&](const Item& i) { return i.ItemType() == eItemType::BA_EQUIP && i.Equipment() == part; });
}

std::vector<ItemPtr> ItemManager::GetBagSamsaraEquipMentCanEquip(std::int32_t part) const {
    return BagWhere(
        [&](const Item& i) { return i.ItemType() == eItemType::LunHui_EQUIP && i.Equipment() == part; });
}

std::vector<ItemPtr> ItemManager::GetPackageGreaterQualityItem(std::int32_t quality) const {
    std::vector<ItemPtr> list = BagWhere([&](const Item& i) {
        // The row is tested for null before m_leaguepoint_in is read, so a piece without a table
        // row is left out.
        return i.Quality() >= quality && i.ItemType() == eItemType::EQUIP_ITEM && i.info() &&
               i.info()->m_leaguepoint_in >= 1 && i.Bind() == 0;
    });
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    std::stable_sort(list.begin(), list.end(), [career](const ItemPtr& a, const ItemPtr& b) {
        // Sorted from high to low, where true ranks above false: the player's career first, then
        // pieces for all careers, then the others, and by quality within each group. A piece of
        // quality 2 for the own career so stands before a career-free one of quality 5. Equal keys
        // keep the bag's order.
        const auto key = [career](const Item& i) {
            return std::tuple(i.UseCareer() == career, i.UseCareer() == 0, i.Quality());
        };
        return key(*a) > key(*b);
    });
    return list;
}

// Each id is listed once, at the place where it first turns up, however many stacks the bag holds.
std::vector<std::int32_t> ItemManager::GetPackageFourPowerItem() const {
    std::vector<std::int32_t> ids;
    for (const auto& [slot, item] : m_items)
        if (item && FourPowerDefManagerInstance::instance().GetDataByID(item->ItemID()) &&
            std::find(ids.begin(), ids.end(), item->ItemID()) == ids.end())
            ids.push_back(item->ItemID());
    return ids;
}

// Returns one item for each id, the first one met whose row has m_if_sublimation 1. The row goes
// through the member m_poDef, which afterwards holds the last lookup, possibly null.
std::vector<ItemPtr> ItemManager::GetPackageFourPowerCanResolveItems() {
    std::vector<ItemPtr> list;
    std::set<std::int32_t> taken;
    for (const auto& [slot, item] : m_items) {
        if (!item)
            continue;
        m_poDef = FourPowerDefManagerInstance::instance().GetDataByID(item->ItemID());
        if (m_poDef && !taken.count(item->ItemID()) && m_poDef->m_if_sublimation == 1) {
            taken.insert(item->ItemID());
            list.push_back(item);
        }
    }
    return list;
}

// Returns a reference to the member list, which each call rebuilds, so a caller that needs the old
// content has to copy it.
const std::vector<ItemPtr>& ItemManager::GetPackageBaEquipItemList() {
    lis = BagWhere([](const Item& i) { return i.ItemType() == eItemType::BA_EQUIP; });
    // A piece without its row sorts as level 0.
    const auto level = [](const Item& i) {
        const BaEquipmentDef* row = BaEquipmentDefManagerInstance::instance().GetDataByID(i.ItemID());
        return row ? row->m_level : 0;
    };
    std::stable_sort(lis.begin(), lis.end(), [&](const ItemPtr& a, const ItemPtr& b) {
        // Ascending by level, with the id deciding ties: level 2 with id 50 stands before level 3
        // with id 10.
        return std::pair(level(*a), a->ItemID()) < std::pair(level(*b), b->ItemID());
    });
    return lis;
}

// Works like the list above with its own member and the samsara table, so refreshing one list
// leaves the other alone.
const std::vector<ItemPtr>& ItemManager::GetPackageLunHuiEquipItemList() {
    lunHuilis = BagWhere([](const Item& i) { return i.ItemType() == eItemType::LunHui_EQUIP; });
    const auto level = [](const Item& i) {
        const SamsaraEquipmentDef* row =
            SamsaraEquipmentDefManagerInstance::instance().GetDataByID(i.ItemID());
        return row ? row->m_level : 0;
    };
    std::stable_sort(lunHuilis.begin(), lunHuilis.end(), [&](const ItemPtr& a, const ItemPtr& b) {
        return std::pair(level(*a), a->ItemID()) < std::pair(level(*b), b->ItemID());
    });
    return lunHuilis;
}

// Lists a house with the pieces most useful to the player first. The order exists in the returned
// list alone, and the map keeps its slots.
std::vector<ItemPtr> ItemManager::HouseOrder(const PackageMap& house) const {
    std::vector<ItemPtr> list;
    for (const auto& [slot, item] : house)
        if (item)
            list.push_back(item);
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    // The level from the player data is the fallback. When the main character and its controller
    // exist, the controller's level replaces it.
    std::int32_t level = GameHelpers::playerData().m_info.m_level;
    if (MainCharacter* main = MainCharacter::instance())
        if (MainCharacterController* control = main->m_control.Get())
            level = control->Info().m_level;
    const std::int32_t zs = GameHelpers::playerData().m_zsLevel;
    // Compared from left to right and sorted from high to low: fits the career, fits the sex,
    // wearable now, then the combined level, then quality. One ZsLevel weighs as much as 1000 use
    // levels: ZsLevel 1 with UseLevel 10 makes 1010 and goes before ZsLevel 0 with UseLevel 90.
    // The sum is formed in 64 bits so that the multiplication cannot overflow.
    const auto key = [&](const Item& i) {
        return std::tuple(i.UseCareer() == info.m_career || i.UseCareer() == 0,
                          i.UseSex() == 2 || i.UseSex() == info.m_sex,
                          level >= i.UseLevel() && zs >= i.ZsLevel(),
                          std::int64_t{i.UseLevel()} + 1000 * std::int64_t{i.ZsLevel()}, i.Quality());
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const ItemPtr& a, const ItemPtr& b) { return key(*a) > key(*b); });
    return list;
}

// The list is built anew at each call and kept in a member. The returned reference therefore shows
// the new order after the next refresh.
const std::vector<ItemPtr>& ItemManager::GetGoldEggHouseItemListRefresh() {
    m_goldEggList = HouseOrder(m_gold_egghouseItems);
    return m_goldEggList;
}

const std::vector<ItemPtr>& ItemManager::GetSpecialLotteryHouseItemListRefresh() {
    m_specialLotteryList = HouseOrder(m_specialLottery_houseItems);
    return m_specialLotteryList;
}

// Applies the same tests as GetBagEquipMentCanEquip, but stops at the first hit and builds no
// list. The conditions of the two have to stay alike, or the answer would not match the list.
bool ItemManager::BagHaveEquipmentCanEquip(EquipPart part) const {
    const std::int32_t code = GetEquipPart(part);
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    for (const auto& [slot, i] : m_items)
        if (i && i->ItemType() == eItemType::EQUIP_ITEM && i->Equipment() == code &&
            (i->UseCareer() == career || i->UseCareer() == 0))
            return true;
    return false;
}

// Tells the kind by GetBaEquipType and not by the item type that GetBagBaEquipMentCanEquip asks
// for.
bool ItemManager::BagHaveBaEquipCanEquip(std::int32_t type, std::int32_t part) const {
    for (const auto& [slot, i] : m_items)
        if (i && i->Equipment() == part && i->GetBaEquipType() == type)
            return true;
    return false;
}

bool ItemManager::BagHaveSamsaraEquipCanEquip(std::int32_t part) const {
    for (const auto& [slot, i] : m_items)
        if (i && i->Equipment() == part && i->ItemType() == eItemType::LunHui_EQUIP)
            return true;
    return false;
}

// True if the bag holds a wing piece whose table row names this place. The row is kept in the
// member _wingequDef: after a hit it is the matching row, otherwise the last one looked up, which
// may be null. A piece without a row is passed over.
bool ItemManager::CheckCanShowAdd(std::int32_t place) {
    for (const auto& [slot, i] : m_items) {
        if (!i || i->ItemType() != eItemType::WING_SUIT)
            continue;
        _wingequDef = WingEquipmentDefManagerInstance::instance().GetDataByID(i->ItemID());
        if (_wingequDef && _wingequDef->m_place == place)
            return true;
    }
    return false;
}
