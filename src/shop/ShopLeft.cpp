/*
 * Fills the list side of the shop from one of three sources and turns clicks and ticks into sale
 * or decomposition requests. Events drive it: SetShowData hides the pooled cells, refills them
 * through Cell and Fill, and ends in Recaver, which resets scroll and selection. A click on a cell
 * raises ShopItemCallBack, which comes back to ItemBeCallBack. The one-key path runs from the
 * choices in Onkey through OneKeySellBtnCallBack to QualityRun. UIShopData::m_CurrentType steers
 * several of these steps, so it has to be set before a refill is asked for.
 */
#include "shop/ShopLeft.h"

#include <string>

#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "net/NetworkHelper.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "shop/ShopLists.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<ShopItemPre> ShopItemPre::s_class =
    Engine::ClassInfo<ShopItemPre>("ShopItemPre")
        .Field("m_icon", &ShopItemPre::m_icon)
        .Field("m_quality", &ShopItemPre::m_quality)
        .Field("m_name", &ShopItemPre::m_name)
        .Field("m_level", &ShopItemPre::m_level)
        .Field("m_currencyValue", &ShopItemPre::m_currencyValue)
        .Field("m_numValue", &ShopItemPre::m_numValue)
        .Field("m_strenLv", &ShopItemPre::m_strenLv)
        .Field("m_strenbg", &ShopItemPre::m_strenbg)
        .Field("m_lock", &ShopItemPre::m_lock)
        .Field("m_GoldType", &ShopItemPre::m_GoldType)
        .Field("m_Toggle", &ShopItemPre::m_Toggle);
// The two sell callbacks are registered by name, and OnStart attaches no click handler for them,
// so changing these strings would cut off whatever looks them up. The run-time state (m_list,
// Onkey, SellList, m_panelStart) is not registered.
const Engine::ClassInfo<ShopLeft> ShopLeft::s_class =
    Engine::ClassInfo<ShopLeft>("ShopLeft")
        .Field("m_shopItem", &ShopLeft::m_shopItem)
        .Field("m_grid", &ShopLeft::m_grid)
        .Field("m_cheak", &ShopLeft::m_cheak)
        .Field("m_oneKeySellPanel", &ShopLeft::m_oneKeySellPanel)
        .Field("m_oneKeyToggle", &ShopLeft::m_oneKeyToggle)
        .Field("scrollView", &ShopLeft::scrollView)
        .Field("m_oneKeySellBtnLabel", &ShopLeft::m_oneKeySellBtnLabel)
        .Field("m_batchSellBtn", &ShopLeft::m_batchSellBtn)
        .Method("OneKeySellBtnCallBack", &ShopLeft::OneKeySellBtnCallBack)
        .Method("BatchSellBtnCallBack", &ShopLeft::BatchSellBtnCallBack);

using UICommon::UICommonMethod;

namespace {

constexpr Item_Quality kWhite = Item_Quality::White, kGreen = Item_Quality::Green, kBlue = Item_Quality::Blue,
                       kViolet = Item_Quality::Violet, kGolden = Item_Quality::Golden;
constexpr std::int32_t kSellSound = 4002;

const std::pair<const char*, Item_Quality> kQualityNames[] = {
    {"White", kWhite}, {"Green", kGreen}, {"Blue", kBlue}, {"Violet", kViolet}, {"Golden", kGolden}};

// Announces the selection to every subscriber of the event, this list included. A null cell means
// that nothing is selected.
void RaiseSelected(ShopItemPre* cell) {
    UIEM::instance().OnEvent(UIEventEnum::ShopItemCallBack, cell);
}

}  // namespace

// A cell without a tick box reads as unticked, so the batch sale passes over it.
bool ShopItemPre::Toggle() const {
    const Engine::UI::Toggle* t = m_Toggle.Get();
    return t && t->value();
}

void ShopItemPre::set_Toggle(bool value) {
    if (Engine::UI::Toggle* t = m_Toggle.Get())
        t->Set(value, false);
}

void ShopItemPre::SetToggle(bool shown) {
    if (Engine::UI::Toggle* t = m_Toggle.Get())
        t->sceneObject()->set_active(shown);
}

void ShopItemPre::OnStart() {
    // The handler captures a Ref and checks it at click time, so a click that arrives after the
    // cell is gone does nothing.
    const Engine::Ref<ShopItemPre> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (ShopItemPre* cell = self.Get())
            RaiseSelected(cell);
    };
}

void ShopItemPre::SetData(const ShopItemData& good) {
    Fill(good.m_Item, true);
}

void ShopItemPre::SetData(const std::shared_ptr<Item>& item) {
    Fill(item, false);
}

// Shared by both SetData overloads. With good true the cell shows the buying price and currency,
// no count and no lock; otherwise it shows the selling price and currency, the stack count, and a
// lock when the item is bound. A null item clears m_Item but leaves the old texts and sprites in
// place, so callers must not show such a cell as filled.
void ShopItemPre::Fill(const std::shared_ptr<Item>& item, bool good) {
    m_Item = item;
    if (!item)
        return;
    const GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetLabel(m_name.Get(), helpers.GetStringByQuality(item->Name(), item->Quality()) + "(" +
                                               helpers.GetOccupationString(item->UseCareer()) + ")");
    UICommonMethod::SetLabel(m_level.Get(), std::to_string(item->UseLevel()));
    UICommonMethod::SetLabel(m_numValue.Get(),
                             good ? std::string() : TableHelper::GetNumberString(item->number()));
    // Cells are reused, so the else branch has to blank the level and its background; otherwise an
    // item at level 0 would keep the "+7" of the item shown there before.
    if (item->iStrongLevel() >= 1) {
        UICommonMethod::SetLabel(m_strenLv.Get(), "+" + item->StrongLevel());
        UICommonMethod::SetSprite(m_strenbg.Get(), GameHelpers::GetStrengthBgSprite(*item));
    } else {
        UICommonMethod::SetLabel(m_strenLv.Get(), "");
        UICommonMethod::SetSprite(m_strenbg.Get(), "");
    }
    const std::string currency =
        GameHelpers::GetIconWithCurrencyType(good ? item->BuyType() : item->SellType());
    // An empty icon name leaves the sprite as it was. The scale is set after the sprite is fitted
    // to its image, so a 40-pixel icon is drawn at 32.
    if (Engine::UI::Sprite* gold = m_GoldType.Get(); gold && !currency.empty()) {
        gold->set_spriteName(currency);
        gold->MakePixelPerfect();
        gold->transform()->set_localScale({0.8f, 0.8f, 1});
    }
    UICommonMethod::SetLabel(m_currencyValue.Get(),
                             std::to_string(good ? item->BuyValue() : item->SellValue()));
    UICommonMethod::SetSprite(m_icon.Get(), item->Icon());
    if (!good)
        if (Engine::UI::Sprite* icon = m_icon.Get())
            icon->MakePixelPerfect();
    UICommonMethod::SetSprite(m_quality.Get(), helpers.GetQualityIconName(item->Quality()));
    UICommonMethod::SetActive(m_lock.Get(), !good && item->Bind() != 0);
}

void ShopLeft::OnCreate() {
    // Taken before the player can scroll; Recaver moves the view back to this position.
    if (Engine::UI::ScrollView* view = scrollView.Get())
        m_panelStart = view->transform()->localPosition();
    UIEventManager& hub = UIEM::instance();
    // SetShowData is overloaded, so the cast picks the version whose parameter matches what the
    // event carries: a mode byte here, an item group for ShopFlite.
    hub.AddEvent(UIEventEnum::ShopItemChange, this,
                 static_cast<void (ShopLeft::*)(std::uint8_t)>(&ShopLeft::SetShowData));
    hub.AddEvent(UIEventEnum::ShopFlite, this,
                 static_cast<void (ShopLeft::*)(eItemType)>(&ShopLeft::SetShowData));
    hub.AddEvent(UIEventEnum::ShopOneKeyChange, this, &ShopLeft::OneKeyPanelCallBack);
    hub.AddEvent(UIEventEnum::ShopItemCallBack, this, &ShopLeft::ItemBeCallBack);
    m_subscribed = true;
}

void ShopLeft::OnStart() {
    // QualityRun walks the entries in this order, with Golden before Violet. Until this line has
    // run the list is empty: SetOnkey then changes nothing and Chosen answers false.
    Onkey = {{kWhite, false}, {kGreen, false}, {kBlue, false}, {kGolden, false}, {kViolet, false}};
    const Engine::Ref<ShopLeft> self(this);
    for (const auto& toggle : m_oneKeyToggle)
        if (Engine::UI::Toggle* t = toggle.Get())
            UICommonMethod::SetUiEventListenerClick(t->sceneObject(), [self](Engine::SceneObject* sender) {
                if (ShopLeft* left = self.Get())
                    left->OneKeyBtnCallBack(sender);
            });
    UICommonMethod::SetUiEventListenerClick(m_oneKeySellPanel.Get(), [self](Engine::SceneObject* sender) {
        if (ShopLeft* left = self.Get())
            left->CloseOneKeySellPanel(sender);
    });
    if (Engine::UI::ScrollView* view = scrollView.Get()) {
        view->onDragStarted = [self] {
            if (ShopLeft* left = self.Get())
                left->dragStart();
        };
        view->onDragFinished = [self] {
            if (ShopLeft* left = self.Get())
                left->dragFinish();
        };
    }
}

void ShopLeft::OnDestroy() {
    if (Engine::UI::ScrollView* view = scrollView.Get()) {
        view->onDragStarted = nullptr;
        view->onDragFinished = nullptr;
    }
    // Without a completed OnCreate there is nothing to remove. The removals below repeat the same
    // event and method pairs, casts included; an event added there needs its partner here, or the
    // hub would keep a pointer to a destroyed object.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::ShopItemChange, this,
                    static_cast<void (ShopLeft::*)(std::uint8_t)>(&ShopLeft::SetShowData));
    hub.RemoveEvent(UIEventEnum::ShopFlite, this,
                    static_cast<void (ShopLeft::*)(eItemType)>(&ShopLeft::SetShowData));
    hub.RemoveEvent(UIEventEnum::ShopOneKeyChange, this, &ShopLeft::OneKeyPanelCallBack);
    hub.RemoveEvent(UIEventEnum::ShopItemCallBack, this, &ShopLeft::ItemBeCallBack);
}

// Returns the cell at an index, growing the pool as needed. With 3 cells, Cell(4) creates those
// named "3" and "4" and returns the last. Cells are hidden between fills and not destroyed, so
// m_list can be longer than the current list. The result is null when the template or the grid is
// missing, which each caller checks.
ShopItemPre* ShopLeft::Cell(std::size_t i) {
    while (m_list.size() <= i) {
        ShopItemPre* templ = m_shopItem.Get();
        Engine::UI::Grid* grid = m_grid.Get();
        if (!templ || !grid)
            return nullptr;
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
        o->transform()->set_localPosition({0, 0, 0});
        o->transform()->set_localScale({1, 1, 1});
        o->set_name(std::to_string(m_list.size()));
        m_list.emplace_back(o->GetComponent<ShopItemPre>());
    }
    return m_list[i].Get();
}

// Refills the list for a mode: 1 shows the shop's goods, 2 the equipment in the bag, 3 the
// sellable bag items. Any other mode leaves the list empty. Recaver reads
// UIShopData::m_CurrentType and not this parameter, so the two have to agree.
void ShopLeft::SetShowData(std::uint8_t mode) {
    for (const auto& cell : m_list)
        UICommonMethod::SetActive(cell.Get(), false);
    if (mode == 3) {
        UICommonMethod::SetActive(m_batchSellBtn.Get(), true);
        const auto items =
            ShopLists::SellableItems(eItemType::ALL_ITEM).value_or(std::vector<ShopLists::ItemPtr>{});
        for (std::size_t i = 0; i < items.size(); ++i)
            if (ShopItemPre* cell = Cell(i)) {
                cell->SetData(items[i]);
                cell->SetToggle(true);
                // A reused cell may still be ticked from an earlier listing; left so, it would put
                // a different item into the batch sale.
                cell->set_Toggle(false);
                cell->sceneObject()->set_active(true);
            }
    } else if (mode == 2) {
        UICommonMethod::SetActive(m_batchSellBtn.Get(), false);
        resolve = ShopLists::EquipItems();
        for (std::size_t i = 0; i < resolve.size(); ++i)
            if (ShopItemPre* cell = Cell(i)) {
                cell->SetData(resolve[i]);
                cell->SetToggle(false);
                cell->sceneObject()->set_active(true);
            }
    } else if (mode == 1) {
        UICommonMethod::SetActive(m_batchSellBtn.Get(), false);
        const auto& goods = UIShopData::m_ShopList;
        // The index into the goods is also the index of the cell, so a skipped good does not shift
        // the ones after it.
        for (std::size_t i = 0; i < goods.size(); ++i) {
            // An id without an item row is no good to offer.
            if (!goods[i].m_Item || goods[i].m_Item->ItemType() == eItemType::NONE)
                continue;
            if (ShopItemPre* cell = Cell(i)) {
                cell->SetData(goods[i]);
                cell->SetToggle(false);
                cell->sceneObject()->set_active(true);
            }
        }
    }
    Recaver();
}

// Refills the list with one group of sellable items and remembers the group, which
// RefreshAfterReply uses to list it again after a sale. A group that cannot be listed yields no
// value, and the list stays empty. The batch button is left as the mode overload set it.
void ShopLeft::SetShowData(eItemType type) {
    UIShopData::m_CurrentItemType = type;
    for (const auto& ref : m_list)
        if (ShopItemPre* cell = ref.Get()) {
            cell->sceneObject()->set_active(false);
            cell->set_Toggle(false);
        }
    if (const auto items = ShopLists::SellableItems(type)) {
        for (std::size_t i = 0; i < items->size(); ++i)
            if (ShopItemPre* cell = Cell(i)) {
                cell->SetData((*items)[i]);
                cell->sceneObject()->set_active(true);
            }
        if (Engine::UI::Grid* grid = m_grid.Get())
            grid->set_repositionNow(true);
    }
    Recaver();
}

// Settles the view after a refill: scroll position first, then the selection, then the grid
// layout. IsKeepShopScroll skips the scroll reset for one refill only, since it is cleared at the
// end; whoever wants the position kept has to set it again before the next one.
void ShopLeft::Recaver() {
    GameHelpers& helpers = GameHelpers::instance();
    Engine::UI::ScrollView* view = scrollView.Get();
    if (!helpers.IsKeepShopScroll && view) {
        // Position and clip offset describe the same scroll, so both go back together. The spring
        // gets the new target as well, or one still moving would pull the view away again.
        view->transform()->set_localPosition(m_panelStart);
        if (Engine::UI::Panel* panel = view->panel())
            panel->set_clipOffset({0, 0});
        if (auto* spring = view->sceneObject()->GetComponent<Engine::UI::SpringPosition>())
            spring->set_target(m_panelStart);
    }
    // Hidden before a selection is raised, because ItemBeCallBack shows the frame again for a real
    // cell. After a null selection it stays hidden.
    UICommonMethod::SetActive(m_cheak.Get(), false);
    const std::uint8_t mode = UIShopData::m_CurrentType;
    // With the scroll kept, a shorter list could leave the view beyond its last row; this brings
    // it back inside the content.
    auto pullBack = [view] {
        if (view)
            view->RestrictWithinBounds(true, view->canMoveHorizontally(), view->canMoveVertically());
    };
    if (mode == 1) {
        // With nothing chosen yet, the first good is: its price and the total stand by the count
        // and the buy button, not blanks.
        ShopItemPre* first = nullptr;
        // Hidden pool cells still hold an item from an earlier fill, so the active check is what
        // limits the search to the current goods.
        for (const auto& ref : m_list)
            if (ShopItemPre* cell = ref.Get(); cell && cell->m_Item && cell->sceneObject()->active()) {
                first = cell;
                break;
            }
        if (UIShopData::m_ShopList.empty() || !first)
            RaiseSelected(nullptr);
        else if (!UIShopData::m_CurrentShopItem.Get())
            RaiseSelected(first);
    } else if (mode == 3) {
        if (Engine::UI::Grid* grid = m_grid.Get())
            grid->set_repositionNow(true);
        // Only a kept scroll with items still in the bag leaves the selection alone; in the other
        // cases it is cleared.
        if (GameGlobalData::instance().playerData().m_items.ItemCount() > 0 && helpers.IsKeepShopScroll)
            pullBack();
        else
            RaiseSelected(nullptr);
    } else {
        if (helpers.IsKeepShopScroll)
            pullBack();
        RaiseSelected(nullptr);
    }
    if (Engine::UI::Grid* grid = m_grid.Get()) {
        grid->Reposition();
        grid->sceneObject()->set_active(false);
        grid->sceneObject()->set_active(true);
    }
    helpers.IsKeepShopScroll = false;
}

// Moves the single selection frame onto the chosen cell by making it a child, so it scrolls and
// hides with that cell. In mode 3 the cell's index is also stored in KeepShopIndex.
void ShopLeft::ItemBeCallBack(ShopItemPre* cell) {
    if (!cell)
        return;
    if (Engine::SceneObject* frame = m_cheak.Get()) {
        frame->set_active(true);
        frame->transform()->SetParent(cell->transform(), false);
        frame->transform()->set_localPosition({0, 0, 0});
    }
    if (UIShopData::m_CurrentType == 3)
        for (std::size_t i = 0; i < m_list.size(); ++i)
            if (m_list[i].Get() == cell)
                GameHelpers::instance().KeepShopIndex = static_cast<std::int32_t>(i);
}

void ShopLeft::SetOnkey(Item_Quality quality, bool value) {
    for (auto& [q, chosen] : Onkey)
        if (q == quality)
            chosen = value;
}

bool ShopLeft::Chosen(std::int32_t quality) const {
    return Chosen(static_cast<Item_Quality>(quality));
}

// A quality that has no entry in Onkey counts as not chosen.
bool ShopLeft::Chosen(Item_Quality quality) const {
    for (const auto& [q, chosen] : Onkey)
        if (q == quality)
            return chosen;
    return false;
}

// Opens or closes the one-key panel and brings the choices back to White and Green. Closing clears
// all toggles and entries first; opening only switches these two on. The tick marks and Onkey have
// to change together, because OneKeyBtnCallBack flips the stored value without reading the toggle.
void ShopLeft::OneKeyPanelCallBack(bool open) {
    if (!open) {
        for (const auto& toggle : m_oneKeyToggle)
            if (Engine::UI::Toggle* t = toggle.Get())
                t->Set(false, false);
        for (auto& entry : Onkey)
            entry.second = false;
    }
    // The first two toggles must be the White and Green ones, since exactly those two entries are
    // set below.
    for (std::size_t i = 0; i < m_oneKeyToggle.size() && i < 2; ++i)
        if (Engine::UI::Toggle* t = m_oneKeyToggle[i].Get())
            t->Set(true, false);
    SetOnkey(kWhite, true);
    SetOnkey(kGreen, true);
    const std::uint8_t mode = UIShopData::m_CurrentType;
    if (mode == 3 || mode == 2) {
        UICommonMethod::SetActive(m_oneKeySellPanel.Get(), open);
        UICommonMethod::SetLabel(m_oneKeySellBtnLabel.Get(),
                                 GameHelpers::Language(mode == 3 ? 40003 : 900354));
    }
}

void ShopLeft::OneKeyBtnCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    const std::string& name = sender->name();
    // The quality is read from the object's name: "OneKey_Blue" has its first underscore at index
    // 6, so the rest from index 7 is "Blue". Names without the prefix are ignored, while a
    // prefixed name with no known quality is logged. Renaming these objects breaks the choice.
    if (name.rfind("OneKey", 0) != 0)
        return;
    const auto bar = name.find('_');
    if (bar != std::string::npos) {
        const std::string quality = name.substr(bar + 1);
        for (const auto& [text, value] : kQualityNames)
            if (quality == text) {
                SetOnkey(value, !Chosen(value));
                return;
            }
    }
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "Not Find Quality");
}

// Puts the warning on a second line under the question. The run starts only after the player
// agrees, and reads Onkey at that moment, not when the question was opened.
void ShopLeft::Confirm(std::int32_t textId, const std::string& warning, bool sell) {
    const Engine::Ref<ShopLeft> self(this);
    ShopLists::Ask(GameHelpers::Language(textId) + "\n" + warning, [self, sell] {
        if (ShopLeft* left = self.Get())
            left->QualityRun(sell);
    });
}

// Selling asks for confirmation whatever is chosen. Breaking down asks only from Blue upwards:
// White and Green alone run at once, while Green and Violet bring up the question with the violet
// warning.
void ShopLeft::OneKeySellBtnCallBack() {
    const bool blue = Chosen(kBlue), violet = Chosen(kViolet), golden = Chosen(kGolden);
    const std::string warning = ShopLists::QualityWarning(violet, golden, true);
    const std::uint8_t mode = UIShopData::m_CurrentType;
    if (mode == 3) {
        Confirm(30084, warning, true);
    } else if (mode == 2) {
        // Blue and better is worth a second thought before it is broken down.
        if (blue || violet || golden)
            Confirm(30083, warning, false);
        else
            QualityRun(false);
    }
}

// Sends one request per chosen quality that has items in the bag. SellList is overwritten on each
// pass, so afterwards it holds the last chosen quality looked up, possibly empty.
void ShopLeft::QualityRun(bool sell) {
    UIManager::instance().CloseUI<UICommonHint>();
    // The loop works on a copy, so the set of qualities is fixed at the start even if a handler
    // resets Onkey during the run.
    const auto snapshot = Onkey;
    const ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    for (const auto& [quality, chosen] : snapshot) {
        if (!chosen)
            continue;
        SellList = bag.GetPackageQualityItem(static_cast<std::int32_t>(quality));
        if (SellList.empty())
            continue;
        if (sell)
            SellItemVoid();
        else
            DecomposeItemVoid();
    }
    // Comes back to OneKeyPanelCallBack, which closes the panel and restores the default choices,
    // so it has to follow the loop.
    UIEM::instance().OnEvent(UIEventEnum::ShopOneKeyChange, false);
}

void ShopLeft::BatchSellBtnCallBack() {
    const Engine::Ref<ShopLeft> self(this);
    // AskBatchSale calls this collector twice, once to choose the warning and once on agreement,
    // so the sale follows the ticks as they stand then. If the list is gone by that time the
    // result is empty and nothing is sold.
    ShopLists::AskBatchSale([self] {
        std::vector<std::shared_ptr<Item>> ticked;
        if (ShopLeft* left = self.Get())
            for (const auto& ref : left->m_list)
                if (ShopItemPre* cell = ref.Get();
                    cell && cell->sceneObject()->active() && cell->Toggle() && cell->m_Item)
                    ticked.push_back(cell->m_Item);
        if (ShopLeft* left = self.Get())
            left->SellList = ticked;
        return ticked;
    });
}

void ShopLeft::CloseOneKeySellPanel(Engine::SceneObject* sender) {
    (void)sender;
    UIEM::instance().OnEvent(UIEventEnum::ShopOneKeyChange, false);
}

void ShopLeft::SellItemVoid() {
    ShopLists::SellAll(SellList);
}

void ShopLeft::DecomposeItemVoid() {
    GameHelpers::DecomposeItems(SellList);
    AudioPlayHelper::PlaySFX(kSellSound);
}

Engine::Routine ShopLeft::SellItem() {
    GameHelpers::SellItems(SellList);
    // The sound waits for the next frame, whereas SellItemVoid plays it in the same call.
    co_await Engine::NextFrame{};
    AudioPlayHelper::PlaySFX(kSellSound);
}

Engine::Routine ShopLeft::DecomposeItem() {
    // A long decomposition holds the screen until its request is out.
    const bool hold = SellList.size() > 9;
    if (hold)
        NetworkHelper::OpenHoldOn();
    GameHelpers::DecomposeItems(SellList);
    AudioPlayHelper::PlaySFX(kSellSound);
    co_await Engine::NextFrame{};
    if (hold)
        NetworkHelper::CloseHoldOn();
}

void ShopLeft::dragStart() {}

void ShopLeft::dragFinish() {}
