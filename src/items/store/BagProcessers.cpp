/*
 * Applies the server's bag messages to the ItemManager and tells the UI what changed. The handlers
 * for adding, deleting and changing items pick the package by a number in the message and pass the
 * work to the manager. Items entering or leaving the player's own bag take a longer path through
 * GainIntoBag and LossFromBag, which change the store first and then run the hooks, events and red
 * dots that depend on the item's id, kind and career. The handlers keep no state of their own:
 * what lasts sits in the manager reached through ItemOwner::Bag().
 */
#include "items/store/BagProcessers.h"

#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "core/Finder.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "items/ItemOwner.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "platform/Log.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotLater.h"
#include "ui/widgets/UICommonHint.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_bag_items);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_bag_add_item);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_bag_delete_items);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_open_bag);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_item_change);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_item_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_bag_sell_items);

namespace NetWorkMessage {

namespace {

using RedDot::ZRedDotEnum;

// The first call yields a callable and the second one the bag. The result is dereferenced without
// a test, so a bag must be installed before the first message is processed.
ItemManager& Bag() {
    return *ItemOwner::Bag()();
}

// Evaluated at the end of the frame, once however many bag messages asked.
void Dots(std::initializer_list<ZRedDotEnum> keys) {
    RedDot::Later::Update(keys);
}

// For events without an argument. Events that carry an item, an id or a text call OnEvent
// directly.
void Raise(UIEventEnum key) {
    UIEM::instance().OnEvent(key);
}

// The answer of the add, delete and change handlers to type 4: the message is logged and no
// package is touched.
void Wtf() {
    Engine::Log::Error("WTF!");
}

void GatherCheck(std::int32_t itemId) {
    ItemHooks::GatheredCountChanged()(itemId);
}

void RefreshSkillWindow() {
    ItemOwner::SkillBooksChanged()();
}

void OpenPrompt(const std::shared_ptr<Item>& item) {
    ItemHooks::OfferEquipment()(nullptr, item);
}

// The two equipment kinds that get no new-item prompt. OpenPrompt does not ask this itself, so the
// test belongs to its callers.
bool NoPrompt(const Item& item) {
    return item.ItemType() == eItemType::BA_EQUIP || item.ItemType() == eItemType::LunHui_EQUIP;
}

bool In(std::int32_t id, std::initializer_list<std::int32_t> ids) {
    for (std::int32_t v : ids)
        if (v == id)
            return true;
    return false;
}

// The special ids of a bag gain, in the table's order.
void SpecialIdsOfGain(const std::shared_ptr<Item>& item, std::int32_t itemId, std::int32_t count,
                      ItemManager& bag) {
    // These are separate ifs and not an else chain, so one gain can match several of them. An id
    // handled by number still reaches the table check for EquipInlay further down.
    if (itemId == 40000004)
        Raise(UIEventEnum::Shoe_Count_Change);
    if (itemId == 47000000) {
        Dots({ZRedDotEnum::EquipMedal});
        Raise(UIEventEnum::MedalLvUpRef);
    }
    if (In(itemId, {40000019, 40000020, 40000021}))
        Dots({ZRedDotEnum::EquipStartUp});
    if (itemId == 50040006)
        ItemHooks::RingMaterialChanged()();
    if (In(itemId, {8080801, 8080802}))
        Dots({ZRedDotEnum::BaEquip});
    if (In(itemId, {1010301, 1010302, 1010303}))
        Dots({ZRedDotEnum::ShaBaKe});
    // Decided by the item table and not by a fixed id. An id without a row is skipped, because the
    // null test stands before m_type is read.
    if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(itemId); row && row->m_type == 2)
        Dots({ZRedDotEnum::EquipInlay});
    // The gained count is put into the bag before the prompt opens, so anything the prompt reads
    // there belongs to this gain.
    if (itemId == 80000015) {
        bag.set_ChangedGoldBar(count);
        if (!NoPrompt(*item))
            OpenPrompt(item);
    }
    if (itemId == 80000006) {
        if (!NoPrompt(*item))
            bag.set_ChangedGoldBrick(count);
        OpenPrompt(item);
    }
    if (In(itemId, {1010325, 1010324}))
        OpenPrompt(item);
    if (itemId == 40000012) {
        Raise(UIEventEnum::WingReminder);
        Raise(UIEventEnum::Refresh_Wing);
    }
    if (itemId == 40000034)
        Dots({ZRedDotEnum::TurnIntoGold, ZRedDotEnum::EquipForge});
    if (itemId == 9909410) {
        Raise(UIEventEnum::GoldenEggFresh);
        Dots({ZRedDotEnum::TimeLimitActivity});
        Raise(UIEventEnum::UpdateActivityBtn);
    }
}

// Stores the item and, once the bag has taken it, runs the steps that depend on it: gain text,
// skill-book offer, equipment offer, counters, special ids and at last the decompose check.
// AddItem has by then raised the general bag events, so only what depends on this item or this
// player is added here.
void GainIntoBag(const ProtoNetWorkMessage::item_info& record) {
    ItemManager& bag = Bag();
    // Copied once, so the career and level tests below all judge by the same values.
    const ItemOwnerRecord player = ItemOwner::Record()();
    auto item = std::make_shared<Item>(record);
    // A refused item (a full bag, a bad slot) is not the player's: no gain text, no prompt for it
    // and above all no decompose request for an item the client does not hold.
    if (!bag.AddItem(item)) {
        Engine::Log::Warning("gs2c_bag_add_item: slot " + std::to_string(record.index()) +
                             " refused by the bag");
        return;
    }
    GatherCheck(item->ItemID());
    UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                             Format(GameHelpers::Language(302102024),
                                    GameHelpers::instance().GetStringByQuality(item->Name(), item->Quality()),
                                    TableHelper::GetNumberString(item->number())));
    if (item->detailtype() == 1 || item->UseType() == static_cast<std::int32_t>(eItemUseType::SkillExpPill))
        RefreshSkillWindow();
    // A book is offered only for the player's exact career and from its use level on: at level 30
    // a book with UseLevel 30 is offered, one with 31 is not.
    if (item->ItemType() == eItemType::EXPEND_ITEM && item->detailtype() == 1 &&
        item->UseCareer() == player.career && player.level >= item->UseLevel())
        ItemHooks::OfferSkillBook()(item);
    // Says whether the player has a use for the piece, not whether a prompt was shown. It is kept
    // because the decompose step further down must leave a wanted piece alone.
    const bool wanted = ItemManager::OfferBetterEquipment(item);
    if (item->ItemType() == eItemType::EXPEND_ITEM && item->detailtype() == 7 &&
        item->UseType() == static_cast<std::int32_t>(eItemUseType::Buff))
        Raise(UIEventEnum::OnhookExpBookItemListRef);
    if (item->detailtype() == 1 && item->UseCareer() == player.career)
        Dots({ZRedDotEnum::Skill, ZRedDotEnum::RoleSkill});
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_UpdateQuickItemNumber, record.item_id());
    // The hook takes a signed change: the gained count here, the negated count in LossFromBag.
    ItemHooks::CountChanged()(record.item_id(), record.count());
    SpecialIdsOfGain(item, record.item_id(), record.count(), bag);
    Raise(UIEventEnum::TurnIntoGoldUpdataItem);
    Raise(UIEventEnum::UpdateMoneyInfo);
    // Goods that are no equipment get here too, since the offer answers false for them.
    // ResolveItem turns them away by their item type.
    if (!wanted)
        ItemManager::ResolveItem(*item);
    if (item->ItemID() == 44000000)
        Raise(UIEventEnum::ItemWoMaHaoJiao);
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_AutoUseItem, item);
}

// The item is fetched before the slot is emptied, and the shared pointer keeps it alive so that
// its id, count and kind can still be read afterwards. For an empty slot just UpdateExpBtn is
// raised, as there is no item to report on.
void LossFromBag(std::int32_t slot) {
    ItemManager& bag = Bag();
    const std::shared_ptr<Item> item = bag.GetItem(slot);
    bag.RemoveItem(slot);
    Raise(UIEventEnum::UpdateExpBtn);
    if (!item)
        return;
    const std::int32_t id = item->ItemID();
    GatherCheck(id);
    Raise(UIEventEnum::UpdateMoneyInfo);
    // The slot is emptied as a whole, so the full stack is the change: a lost stack of 20 is
    // reported as -20.
    ItemHooks::CountChanged()(id, WrapSub(0, item->number()));
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_UpdateQuickItemNumber, id);
    if (id == 47000000)
        Dots({ZRedDotEnum::EquipMedal});
    if (In(id, {40000001, 40000002}))
        Dots({ZRedDotEnum::EquipIntensify});
    if (In(id, {40000019, 40000020, 40000021}))
        Dots({ZRedDotEnum::EquipStartUp});
    if (id == 40000034)
        Dots({ZRedDotEnum::TurnIntoGold, ZRedDotEnum::EquipForge});
    if (In(id, {8080801, 8080802}))
        Dots({ZRedDotEnum::BaEquip});
    if (In(id, {1010301, 1010302, 1010303}))
        Dots({ZRedDotEnum::ShaBaKe});
    if (item->ItemType() == eItemType::GEM_ITEM)
        Dots({ZRedDotEnum::EquipInlay});
    if (item->detailtype() == 1 && item->UseCareer() == ItemOwner::Record()().career)
        Dots({ZRedDotEnum::Skill, ZRedDotEnum::RoleSkill});
    // The announced number is the row's m_param1 times the lost stack: 10 and a stack of 3 give
    // x30. Both factors are widened to 64 bits before the multiplication, so a large product does
    // not overflow.
    if (const ItemDef* row = item->info(); row && row->m_usetype == 45)
        UIEM::instance().OnEvent(
            UIEventEnum::NewMessage,
            Format("获得神龙许愿次数:x{0}", std::int64_t{row->m_param1} * std::int64_t{item->number()}));
}

}  // namespace

void Processergs2c_bag_items::process() {
    // No switch is needed here, because PackageListInit reads the package type from the message
    // itself.
    Bag().PackageListInit(*m_ProtoObj);
}

// kBag and kBagQuiet both store into the player's bag. The quiet one runs just AddItem with its
// events and the gather check, without the gain text, the prompts and the special ids of
// GainIntoBag.
void Processergs2c_bag_add_item::process() {
    const auto& msg = *m_ProtoObj;
    ItemManager& bag = Bag();
    switch (msg.type()) {
        case ItemManager::kBag:
            GainIntoBag(msg.add_item());
            break;
        case ItemManager::kWarehouse:
            // AddWhouseItem raises its own event when it stores the item. The list event after it
            // goes out whatever the answer was.
            bag.AddWhouseItem(std::make_shared<Item>(msg.add_item()));
            Raise(UIEventEnum::WHouseBagList);
            break;
        case 4:
            Wtf();
            break;
        case ItemManager::kBagQuiet: {
            // Out of the warehouse: the player took it back on purpose, so it is never decomposed.
            auto item = std::make_shared<Item>(msg.add_item());
            bag.AddItem(item);
            GatherCheck(item->ItemID());
            break;
        }
        case ItemManager::kGoldEggHouse:
            bag.AddGoldEgghouseItem(std::make_shared<Item>(msg.add_item()));
            break;
        case ItemManager::kSpecialLotteryHouse:
            bag.AddSpecialLotteryItem(std::make_shared<Item>(msg.add_item()));
            break;
        default:
            break;
    }
}

// One message can empty several slots. For the bag each slot goes through LossFromBag, so the
// per-item hooks run once per slot; the other packages need no more than their own Remove method,
// which raises the matching events.
void Processergs2c_bag_delete_items::process() {
    const auto& msg = *m_ProtoObj;
    ItemManager& bag = Bag();
    switch (msg.type()) {
        case ItemManager::kBag:
            for (std::int32_t slot : msg.indexs())
                LossFromBag(slot);
            break;
        case ItemManager::kWarehouse:
            for (std::int32_t slot : msg.indexs())
                bag.RemoveWhouseItem(slot);
            break;
        case 4:
            Wtf();
            break;
        case ItemManager::kGoldEggHouse:
            for (std::int32_t slot : msg.indexs())
                bag.RemoveGoldEgghouseItem(slot);
            break;
        case ItemManager::kSpecialLotteryHouse:
            for (std::int32_t slot : msg.indexs())
                bag.RemoveSpecialLotteryItem(slot);
            break;
        default:
            break;
    }
}

// add_grids is the number of new cells, not the new total: with 40 cells open and 5 added, the bag
// is set to 45 while UnlockPackage carries 5. The total is written first, so listeners that read
// it find the new value. Zero changes nothing and raises nothing.
void Processergs2c_open_bag::process() {
    const std::int32_t grids = m_ProtoObj->add_grids();
    if (grids == 0)
        return;
    ItemManager& bag = Bag();
    bag.set_CurGridNum(WrapAdd(bag.CurGridNum(), grids));
    UIEM::instance().OnEvent(UIEventEnum::UnlockPackage, grids);
}

// In this message the package number comes from temp(), with the same constants that type() holds
// in the others. kBag and kBagQuiet change the same bag, but the quiet path tells no gain text and
// opens no prompt.
void Processergs2c_item_change::process() {
    const auto& msg = *m_ProtoObj;
    ItemManager& bag = Bag();
    switch (msg.temp()) {
        case ItemManager::kBag:
            bag.ChangeItem(msg.index(), msg.changes());
            break;
        case ItemManager::kWarehouse:
            bag.ChangeItemInWarehouse(msg.index(), msg.changes());
            Raise(UIEventEnum::WHouseBagList);
            break;
        case 4:
            Wtf();
            break;
        case ItemManager::kBagQuiet:
            bag.ChangeItemFromWharehouse(msg.index(), msg.changes());
            break;
        case ItemManager::kGoldEggHouse:
            bag.ChangeItemFromEgghouse(msg.index(), msg.changes());
            break;
        case ItemManager::kSpecialLotteryHouse:
            bag.ChangeItemFromLotteryhouse(msg.index(), msg.changes());
            break;
        default:
            break;
    }
}

// Code 1 opens a hint, code 0 shows the item, and other codes end without a reaction.
void Processergs2c_item_info::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() == 1) {
        // HintType works as a set of flags, so Center and Text are joined as ints and cast back.
        // The callback captures nothing and closes the panel by its type, so it does not depend on
        // the hint pointer staying valid.
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(
                static_cast<HintType>(static_cast<int>(HintType::Center) | static_cast<int>(HintType::Text)),
                GameHelpers::Language(760033), GameHelpers::Language(70002), [] {
                    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal,
                                                                EUICameraType::Normal);
                });
        return;
    }
    if (msg.ret_code() != 0)
        return;
    // Reading an unset protobuf message field yields a default record, which would show tips for
    // an empty item, so presence is asked first.
    if (!msg.has_item()) {
        Engine::Log::Warning("gs2c_item_info: found, but without its item record");
        return;
    }
    auto item = std::make_shared<Item>(msg.item());
    // Wing pieces have tips of their own. The return keeps the general tips from opening on top of
    // them.
    if (item->ItemType() == eItemType::WING_SUIT) {
        ItemHooks::ShowWingPieceTips()(item, true);
        return;
    }
    ItemHooks::ShowTips()(item, eShowGoodTipsType::SHOW_COMPER, false);
}

// Hands the result code on as it came. No item is taken out of the bag here.
void Processergs2c_bag_sell_items::process() {
    ItemHooks::SoldFromBag()(m_ProtoObj->result());
}

}  // namespace NetWorkMessage
