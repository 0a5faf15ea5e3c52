/*
 * Supplies the shop windows with bag lists, confirmation questions, sale requests and the count
 * picker. The lists are read from the bag on each call, so a caller asks again after a change. A
 * batch sale goes from AskBatchSale through Ask to SellAll, and the bag's reply returns through
 * the hook at the end to RefreshAfterReply, which raises the event that refills the list. Picker
 * methods change the count freely, and Show brings it into range before it is displayed or stored.
 */
#include "shop/ShopLists.h"

#include <algorithm>
#include <limits>

#include "config/TableHelper.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "platform/Singletons.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace ShopLists {

namespace {

// The shop state belongs to the session.
[[maybe_unused]] const int g_reset = Engine::Singletons::AddReset([] { UIShopData::Reset(); });

// EXPEND_ITEM stands for three types, so a DRUG_ITEM is found under it and under ALL_ITEM, but not
// under GEM_ITEM.
bool InGroup(eItemType group, eItemType type) {
    switch (group) {
        case eItemType::ALL_ITEM:
            return type != eItemType::HONOR_ITEM;
        case eItemType::EQUIP_ITEM:
        case eItemType::GEM_ITEM:
            return type == group;
        case eItemType::EXPEND_ITEM:
            return type == eItemType::EXPEND_ITEM || type == eItemType::DRUG_ITEM ||
                   type == eItemType::CHEST_ITEM;
        default:
            return false;
    }
}

const PackageMap& Bag() {
    return GameGlobalData::instance().playerData().m_items.PackageItems();
}

}  // namespace

// No value means the group is not one the shop lists; an empty vector means a valid group with
// nothing to sell. Items follow the order of the bag's map.
std::optional<std::vector<ItemPtr>> SellableItems(eItemType group) {
    if (group != eItemType::ALL_ITEM && group != eItemType::EQUIP_ITEM && group != eItemType::GEM_ITEM &&
        group != eItemType::EXPEND_ITEM)
        return std::nullopt;
    std::vector<ItemPtr> out;
    for (const auto& [slot, item] : Bag())
        if (item && item->CanSell() && InGroup(group, item->ItemType()))
            out.push_back(item);
    return out;
}

std::vector<ItemPtr> EquipItems() {
    std::vector<ItemPtr> out;
    for (const auto& [slot, item] : Bag())
        if (item && item->ItemType() == eItemType::EQUIP_ITEM)
            out.push_back(item);
    return out;
}

void Ask(const std::string& text, std::function<void()> confirm) {
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    // If the hint cannot be opened, confirm is dropped and never runs, so nothing is sold without
    // an answer.
    if (!hint)
        return;
    auto close = [] { UIManager::instance().CloseUI<UICommonHint>(); };
    hint->SetHint(HintType::Both | HintType::Text, text, GameHelpers::Language(70002), close,
                  GameHelpers::Language(70001), [close, confirm = std::move(confirm)] {
                      // Closed before confirm runs, so that a new hint opened by confirm is not
                      // shut by this close.
                      close();
                      if (confirm)
                          confirm();
                  });
}

// Violet is tested before golden. With both present the result is text 750008 if bothHasOwnText is
// set, otherwise the violet text 750006.
std::string QualityWarning(bool violet, bool golden, bool bothHasOwnText) {
    if (violet && golden && bothHasOwnText)
        return GameHelpers::Language(750008);
    if (violet)
        return GameHelpers::Language(750006);
    if (golden)
        return GameHelpers::Language(750007);
    return {};
}

void AskBatchSale(std::function<std::vector<ItemPtr>()> ticked) {
    bool violet = false, golden = false;
    // This first call only picks the warning. The question appears even when nothing is ticked,
    // and agreeing then sells nothing.
    for (const auto& item : ticked()) {
        violet = violet || item->Quality() == 4;
        golden = golden || item->Quality() == 5;
    }
    Ask(GameHelpers::Language(1011272) + "\n" + QualityWarning(violet, golden, false), [ticked] {
        if (const auto items = ticked(); !items.empty())
            SellAll(items);
    });
}

void SellAll(const std::vector<ItemPtr>& items) {
    GameHelpers::SellItems(items);
    AudioPlayHelper::PlaySFX(4002);
}

// Refills the list only after result code 1 and while the shop is the current window. Mode 3 keeps
// the chosen group; mode 1 lists goods and not the bag, so it needs no refill.
void RefreshAfterReply(std::int32_t code) {
    if (code != 1 || !GameHelpers::instance().IsCurrentShop)
        return;
    // The stacks leave through the bag's own pushes; the shop only lists the bag again.
    if (UIShopData::m_CurrentType == 3)
        UIEM::instance().OnEvent(UIEventEnum::ShopFlite, UIShopData::m_CurrentItemType);
    else if (UIShopData::m_CurrentType == 2)
        UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, std::uint8_t{2});
}

bool IsCoin(std::int32_t type) {
    return type == 1 || type == 3;
}

// The upper limit is applied last and wins: with maxNum 0 the count ends at 0, not 1.
void Picker::Clamp() {
    if (numPicker < 1)
        numPicker = 1;
    if (numPicker >= maxNum)
        numPicker = maxNum;
}

std::int64_t Picker::Affordable(std::int64_t coin, std::int64_t bindCoin, std::int32_t price,
                                std::int32_t max) {
    // A free good would divide by zero: only the count limit holds it.
    if (price <= 0)
        return max;
    // Both coin kinds are added and the division rounds down: 500 and 300 coins at a price of 70
    // buy 11.
    return (coin + bindCoin) / price;
}

void Picker::CapAtStack(const Item* selected, std::uint8_t mode) {
    if ((mode == 2 || mode == 3) && selected)
        numPicker = std::min(numPicker, selected->number());
}

void Picker::Add(const Item* selected, std::uint8_t mode) {
    // Stops at the largest 32-bit value, since one more step would overflow.
    if (numPicker < std::numeric_limits<std::int32_t>::max())
        ++numPicker;
    CapAtStack(selected, mode);
}

// Text that is not a number returns false and keeps the old count. With a stack of 20 in mode 3,
// "50" becomes 20, while "0" is stored as 0 until Show raises it.
bool Picker::Typed(const std::string& text, const Item* selected, std::uint8_t mode) {
    std::int32_t typed = 0;
    if (!TableHelper::TryParseInt32(text, typed))
        return false;
    numPicker = typed;
    CapAtStack(selected, mode);
    return true;
}

void Picker::Max(const Item* selected, std::uint8_t mode) {
    if (mode == 3 && selected) {
        numPicker = selected->number();
    } else if (mode == 1) {
        const PlayerData& player = GameGlobalData::instance().playerData();
        const std::int64_t most =
            Affordable(player.m_coin, player.m_bindCoin, selected ? selected->BuyValue() : 0, maxNum);
        // Limited while still 64 bits wide, because a rich player's result may not fit the 32-bit
        // count.
        numPicker = static_cast<std::int32_t>(std::min<std::int64_t>(most, maxNum));
    }
}

void Picker::Show(Engine::UI::InputField* field, Engine::UI::Label* total, bool& writing) {
    Clamp();
    const std::string text = std::to_string(numPicker);
    if (field && field->value() != text) {
        // The flag is up only during this write, so a change handler that checks it can tell the
        // write from typing.
        writing = true;
        field->set_value(text);
        writing = false;
    }
    if (total)
        total->set_text(std::to_string(Total()));
    UIShopData::m_CurrentNum = numPicker;
}

}  // namespace ShopLists

ORRIN_REGISTER {
    ItemHooks::SoldFromBag().Set([](std::int32_t result) { ShopLists::RefreshAfterReply(result); });
}
