/*
 * Runs the detail side of the NPC shop, from the choice of a cell to the request that follows.
 * ItemBeCallBack takes the chosen cell and, when buying or selling, stores it in UIShopData, fills
 * the labels and loads the picker. The mode and the selected cell live in UIShopData, so the
 * handlers read them afresh on each click through Mode and Selected. A count edit changes m_picker
 * and then goes through UpdateNumPicker, which brings it back into range before showing it. Buying
 * sends at once, while selling and decomposing ask for confirmation first.
 */
#include "shop/ShopRight.h"

#include <string>

#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/OrderedMap.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/ItemSelectedEffectManager.h"
#include "net/MapServer.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/ShopLeft.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// Pairs the members with text names. A renamed member keeps its old name here until the string is
// changed too. m_currencyValue and m_CurrencyValue differ only in case and are two separate
// labels.
const Engine::ClassInfo<ShopRight> ShopRight::s_class =
    Engine::ClassInfo<ShopRight>("ShopRight")
        .Field("m_gBtn", &ShopRight::m_gBtn)
        .Field("m_cBtn", &ShopRight::m_cBtn)
        .Field("m_gLab", &ShopRight::m_gLab)
        .Field("m_cLab", &ShopRight::m_cLab)
        .Field("m_name", &ShopRight::m_name)
        .Field("m_occ", &ShopRight::m_occ)
        .Field("m_currency", &ShopRight::m_currency)
        .Field("m_currencyValue", &ShopRight::m_currencyValue)
        .Field("m_Attributes", &ShopRight::m_Attributes)
        .Field("m_RandAttributes", &ShopRight::m_RandAttributes)
        .Field("m_gem", &ShopRight::m_gem)
        .Field("m_Bottom", &ShopRight::m_Bottom)
        .Field("m_GoldNum", &ShopRight::m_GoldNum)
        .Field("m_CurrencyValue", &ShopRight::m_CurrencyValue)
        .Field("m_numpicker", &ShopRight::m_numpicker)
        .Field("m_Add", &ShopRight::m_Add)
        .Field("m_Sub", &ShopRight::m_Sub)
        .Field("m_OneKeyBtn", &ShopRight::m_OneKeyBtn)
        .Field("m_NormalBtn", &ShopRight::m_NormalBtn)
        .Field("m_BuyBtn", &ShopRight::m_BuyBtn)
        .Field("NumInput", &ShopRight::NumInput)
        .Field("m_surepanel", &ShopRight::m_surepanel)
        .Field("m_filtrate", &ShopRight::m_filtrate)
        .Field("m_MaxBtn", &ShopRight::m_MaxBtn)
        .Field("m_icon", &ShopRight::m_icon)
        .Field("m_qua", &ShopRight::m_qua)
        .Field("m_nameR", &ShopRight::m_nameR)
        .Field("m_level", &ShopRight::m_level)
        .Field("m_strenLv", &ShopRight::m_strenLv)
        .Field("m_strenbg", &ShopRight::m_strenbg)
        .Field("m_fight", &ShopRight::m_fight)
        .Field("m_introduce", &ShopRight::m_introduce)
        .Field("m_title", &ShopRight::m_title)
        .Field("m_recaverTitle", &ShopRight::m_recaverTitle)
        .Field("m_Price", &ShopRight::m_Price)
        .Field("m_Gold", &ShopRight::m_Gold)
        .Field("m_PriceType", &ShopRight::m_PriceType)
        .Field("m_GoldType", &ShopRight::m_GoldType)
        .Field("m_buyPanelSV", &ShopRight::m_buyPanelSV)
        .Field("m_buyPanelT", &ShopRight::m_buyPanelT)
        .Method("NumChangeValue", &ShopRight::NumChangeValue)
        .Method("closeBtnOnClick", &ShopRight::closeBtnOnClick);

using UICommon::UICommonMethod;

namespace {

// Upper bound of a purchase count. A sale is bounded by the stack's own number instead.
constexpr std::int32_t kBuyMax = 99;
// The channels are 0 to 255 values divided down to the 0 to 1 range, so 238 becomes about 0.93.
const Engine::Color kTabOn{238 / 255.f, 201 / 255.f, 102 / 255.f, 1};
const Engine::Color kTabOff{226 / 255.f, 226 / 255.f, 226 / 255.f, 1};

// The mode as this code uses it: 1 buys, 2 decomposes, 3 sells. It is shared shop state, and this
// class itself writes only 1 or 3, in SetToggle.
std::uint8_t Mode() {
    return UIShopData::m_CurrentType;
}

void Show(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
    UICommonMethod::SetActive(o.Get(), shown);
}

// One attribute row: its label shows the name, its "value" child the value.
void FillRow(Engine::SceneObject* row, const std::string& name, const std::string& value) {
    // A row reference may be empty. Its text is then skipped, though the callers have already
    // counted the row as used.
    if (!row)
        return;
    UICommonMethod::SetLabel(row->GetComponent<Engine::UI::Label>(), name);
    UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(row, "value"), value);
    row->set_active(true);
}

// Cuts at the first colon only and drops it: "a:b:c" gives "a" and "b:c". Text without a colon
// comes back whole with an empty value.
std::pair<std::string, std::string> SplitAtColon(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

using HintWindow::CloseHint;

// The item's name as GetStringByQuality renders it for the item's quality; the panel title and the
// confirmations share it.
std::string QualityName(const Item& item) {
    return GameHelpers::instance().GetStringByQuality(item.Name(), item.Quality());
}

}  // namespace

// Records the subscription in m_subscribed so that OnDestroy removes these two handlers only if
// they were added.
void ShopRight::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::ShopItemCallBack, this, &ShopRight::ItemBeCallBack);
    UIEM::instance().AddEvent(UIEventEnum::ShopRecaver, this, &ShopRight::Recaver);
    m_subscribed = true;
}

void ShopRight::OnStart() {
    // The handlers capture a Ref rather than the bare pointer, and test it on each call. A click
    // that arrives after this object is gone then does nothing.
    const Engine::Ref<ShopRight> self(this);
    auto bind = [&self](Engine::SceneObject* o, void (ShopRight::*handler)()) {
        UICommonMethod::SetUiEventListenerClick(o, [self, handler](Engine::SceneObject*) {
            if (ShopRight* right = self.Get())
                (right->*handler)();
        });
    };
    bind(m_Add.Get(), &ShopRight::AddCallBack);
    bind(m_Sub.Get(), &ShopRight::SubCallBack);
    bind(m_BuyBtn.Get(), &ShopRight::BuyCallBack);
    bind(m_OneKeyBtn.Get(), &ShopRight::OneKeyCallBack);
    bind(m_NormalBtn.Get(), &ShopRight::NormalBtnCallBack);
    bind(m_MaxBtn.Get(), &ShopRight::MaxCallBack);
    // Both tabs share one handler, and each passes its own toggle, which SetToggle uses to tell
    // buying from selling.
    for (const auto& tab : {m_gBtn, m_cBtn})
        if (Engine::UI::Toggle* t = tab.Get()) {
            Engine::Ref<Engine::UI::Toggle> ref(t);
            UICommonMethod::SetUiEventListenerClick(t->sceneObject(), [self, ref](Engine::SceneObject*) {
                if (ShopRight* right = self.Get())
                    right->SetToggle(ref.Get());
            });
        }
    if (Engine::UI::InputField* input = NumInput.Get())
        input->AddOnChange([self](const std::string&) {
            // This also fires when the picker itself writes the field; NumChangeValue filters
            // those calls out with m_updating.
            if (ShopRight* right = self.Get())
                right->NumChangeValue();
        });
    Show(m_surepanel, false);
}

void ShopRight::OnDestroy() {
    // Clearing the flag before the removal makes a second call harmless, and a call without
    // OnCreate removes nothing.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEM::instance().RemoveEvent(UIEventEnum::ShopItemCallBack, this, &ShopRight::ItemBeCallBack);
    UIEM::instance().RemoveEvent(UIEventEnum::ShopRecaver, this, &ShopRight::Recaver);
}

// Null when no cell is selected, when the cell is gone or when it holds no item, so callers need
// just one test. The pointer is borrowed from the cell's shared item; code that outlives the call
// must hold the shared pointer instead.
Item* ShopRight::Selected() const {
    ShopItemPre* cell = UIShopData::m_CurrentShopItem.Get();
    return cell ? cell->m_Item.get() : nullptr;
}

// Handles both a chosen cell and an empty choice. The price rows are switched on first because the
// empty decompose page below hides them, and a later choice has to bring them back.
void ShopRight::ItemBeCallBack(ShopItemPre* cell) {
    Show(m_Price, true);
    Show(m_Gold, true);
    const std::uint8_t mode = Mode();
    // Nothing chosen: the selection is dropped and the old item's name, career and attribute rows
    // are cleared, so they do not linger under an empty page.
    if (!cell || !cell->m_Item) {
        Show(m_surepanel, false);
        UIShopData::m_CurrentShopItem = {};
        UICommonMethod::SetLabel(m_name.Get(), "");
        UICommonMethod::SetLabel(m_occ.Get(), "");
        for (const auto& row : m_Attributes)
            Show(row, false);
        // The empty buy page still shows its bar, with a unit price of 0 and a count of 1, hence a
        // total of 0.
        if (mode == 1) {
            Show(m_Bottom, true);
            Show(m_BuyBtn, true);
            Show(m_OneKeyBtn, false);
            Show(m_NormalBtn, false);
            UICommonMethod::SetLabel(m_GoldNum.Get(), GameHelpers::Language(40025));
            UICommonMethod::SetLabel(m_currency.Get(), GameHelpers::Language(40007));
            UICommonMethod::SetLabel(m_currencyValue.Get(), "0");
            m_picker = {1, 0, kBuyMax};
            UpdateNumPicker();
        } else if (mode == 2) {
            Show(m_OneKeyBtn, true);
            Show(m_recaverTitle, true);
            Show(m_Price, false);
            Show(m_Gold, false);
        }
        return;
    }
    const Item& item = *cell->m_Item;
    // Decomposing goes straight to its confirmation. It returns before the selection is stored, so
    // m_CurrentShopItem stays as it was.
    if (mode == 2) {
        DecomposeAsk(cell);
        return;
    }
    if (mode != 1 && mode != 3)
        return;
    // Stored before the picker is shown, because the count handlers look the item up through
    // Selected.
    UIShopData::m_CurrentShopItem = Engine::Ref<ShopItemPre>(cell);
    FillDetail(item);
    // Hidden for every item first; only equipment on the sell page turns it back on, so a previous
    // item's figure cannot remain.
    UICommonMethod::SetActive(m_fight.Get(), false);
    Show(m_gem, false);
    Show(m_Bottom, true);
    if (mode == 3) {
        Show(m_OneKeyBtn, true);
        Show(m_NormalBtn, true);
        Show(m_BuyBtn, false);
        UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(40003));
        UICommonMethod::SetLabel(m_GoldNum.Get(), GameHelpers::Language(40006));
        SetCurrency(item.SellType());
        UICommonMethod::SetLabel(m_currencyValue.Get(), std::to_string(item.SellValue()));
        if (item.ItemType() == eItemType::EQUIP_ITEM) {
            UICommonMethod::SetActive(m_fight.Get(), true);
            UICommonMethod::SetLabel(m_fight.Get(), std::to_string(item.Fighting()));
        }
        // The initialisers are count, unit price and bound, in the order the struct declares them.
        // A stack of 20 selling at 15 each gives {1, 15, 20}: the total starts at 15 and reaches
        // 300 at most.
        m_picker = {1, item.SellValue(), item.number()};
    } else {
        Show(m_OneKeyBtn, false);
        Show(m_NormalBtn, false);
        Show(m_BuyBtn, true);
        UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(40002));
        UICommonMethod::SetLabel(m_GoldNum.Get(), GameHelpers::Language(40025));
        SetCurrency(item.BuyType());
        UICommonMethod::SetLabel(m_currencyValue.Get(), std::to_string(item.BuyValue()));
        // The bound is the fixed limit, not what the player can pay for; only the max button takes
        // the player's coin into account.
        m_picker = {1, item.BuyValue(), kBuyMax};
    }
    // Needed after either branch: replacing m_picker alone leaves the previous item's count and
    // total on screen.
    UpdateNumPicker();
}

void ShopRight::FillDetail(const Item& item) {
    Show(m_surepanel, true);
    const GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetLabel(m_name.Get(), item.Name());
    UICommonMethod::SetLabel(m_occ.Get(), GameHelpers::GetCareer(item.UseCareer()));
    UICommonMethod::SetLabel(m_nameR.Get(), QualityName(item));
    UICommonMethod::SetSprite(m_qua.Get(), helpers.GetQualityIconName(item.Quality()));
    UICommonMethod::SetSprite(m_icon.Get(), item.Icon());
    UICommonMethod::SetLabel(m_level.Get(), std::to_string(item.UseLevel()));
    // Below level 1 the text and the sprite are written as empty rather than skipped, since the
    // widgets still hold what the previous item put there.
    if (item.iStrongLevel() < 1) {
        UICommonMethod::SetLabel(m_strenLv.Get(), "");
        UICommonMethod::SetSprite(m_strenbg.Get(), "");
    } else {
        UICommonMethod::SetLabel(m_strenLv.Get(), "+" + item.StrongLevel());
        UICommonMethod::SetSprite(m_strenbg.Get(), GameHelpers::GetStrengthBgSprite(item));
    }
    UICommonMethod::SetLabel(m_introduce.Get(), item.Description());
    SetAttribute(item);
    if (Engine::UI::ScrollView* view = m_buyPanelSV.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* table = m_buyPanelT.Get())
        table->Reposition();
}

// Reuses a fixed set of rows: all are hidden, then FillRow shows those it fills. Attributes beyond
// the available rows are dropped, so 8 attributes on 5 rows show the first 5.
void ShopRight::SetAttribute(const Item& item) {
    for (const auto& row : m_Attributes)
        Show(row, false);
    for (const auto& row : m_RandAttributes)
        Show(row, false);
    // The buy page lists the local base attributes and stops there, leaving the random rows
    // hidden.
    if (Mode() == 1) {
        std::size_t i = 0;
        for (const auto& [name, value] : item.GetLocalBaseAttribute()) {
            if (i >= m_Attributes.size())
                break;
            FillRow(m_Attributes[i++].Get(), name, value);
        }
        return;
    }
    OrderedMap<std::int32_t, std::string> base;
    item.GetBaseAttribute(base);
    std::size_t i = 0;
    for (const auto& [type, text] : base) {
        if (i >= m_Attributes.size())
            break;
        const auto [name, value] = SplitAtColon(text);
        // The split removed the colon, so it is put back after the name.
        FillRow(m_Attributes[i++].Get(), name + ":", value);
    }
    OrderedMap<std::int32_t, std::string> random;
    item.GetRandomBaptizeAtr(random, item.RandomAttribute(), false);
    // The random attributes have their own rows, so the index starts again at 0.
    i = 0;
    for (const auto& [line, text] : random) {
        if (i >= m_RandAttributes.size())
            break;
        const auto [name, value] = SplitAtColon(text);
        FillRow(m_RandAttributes[i++].Get(), GameHelpers::instance().GetStringByQuality(name + ":", 2),
                value);
    }
}

namespace {
constexpr int kCurrencyIcon = 40;
}  // namespace

// Sets the caption and puts the same icon beside the unit price and the total.
void ShopRight::SetCurrency(std::int32_t type) {
    const std::string sprite = GameHelpers::GetIconWithCurrencyType(type);
    if (sprite.empty())
        return;  // an unknown currency keeps the icons it had
    UICommonMethod::SetLabel(m_currency.Get(), GameHelpers::Language(40007));
    for (const auto& ref : {m_PriceType, m_GoldType})
        if (Engine::UI::Sprite* icon = ref.Get()) {
            icon->set_spriteName(sprite);
            // Its name drawn in it reads at this size, and it keeps clear of the caption and the
            // figure beside it (the icon's own size is an item cell's).
            icon->SetDimensions(kCurrencyIcon, kCurrencyIcon);
            icon->transform()->set_localScale({1, 1, 1});
        }
}

// Switches to the page of the clicked tab. The selection is dropped before the events go out, so a
// listener that reads it does not find an item of the page being left.
void ShopRight::SetToggle(Engine::UI::Toggle* tab) {
    if (!tab)
        return;
    Show(m_recaverTitle, false);
    Show(m_surepanel, false);
    UIShopData::m_CurrentShopItem = {};
    UIEM::instance().OnEvent(UIEventEnum::ShopOneKeyChange, false);
    Engine::UI::Toggle* buy = m_gBtn.Get();
    // The tab is recognised by its object's name, so the two tabs must be named differently.
    // Without a buy tab each click counts as the sell page.
    const bool toBuy = buy && buy->sceneObject()->name() == tab->sceneObject()->name();
    tab->Set(true, false);
    Show(m_filtrate, !toBuy);
    Show(m_OneKeyBtn, !toBuy);
    // The bar still holds the buy page's words and buy button: a sale fills it once a stack is chosen.
    if (!toBuy)
        Show(m_Bottom, false);
    // Must be set before ShopItemChange is raised below, as that event carries the new mode. The
    // ShopOneKeyChange above still goes out under the old one.
    UIShopData::m_CurrentType = toBuy ? 1 : 3;
    if (Engine::UI::Label* g = m_gLab.Get())
        g->set_color(toBuy ? kTabOn : kTabOff);
    if (Engine::UI::Label* c = m_cLab.Get())
        c->set_color(toBuy ? kTabOff : kTabOn);
    UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, UIShopData::m_CurrentType);
}

// Returns the shop to the buy page. SetToggle leaves the other tab alone, so the sell toggle is
// switched off here.
void ShopRight::Recaver() {
    SetToggle(m_gBtn.Get());
    if (Engine::UI::Toggle* sell = m_cBtn.Get())
        sell->Set(false, false);
    // SetToggle returns at once when there is no buy tab; clearing the selection here covers that
    // case as well.
    UIShopData::m_CurrentShopItem = {};
    UIEM::instance().OnEvent(UIEventEnum::ShopOneKeyChange, false);
}

// Every count change ends here. The picker clamps, so a count of 0 after Sub at 1 is shown as 1
// again.
void ShopRight::UpdateNumPicker() {
    m_picker.Show(NumInput.Get(), m_CurrencyValue.Get(), m_updating);
}

void ShopRight::AddCallBack() {
    m_picker.Add(Selected(), Mode());
    UpdateNumPicker();
}

void ShopRight::SubCallBack() {
    m_picker.Sub();
    UpdateNumPicker();
}

void ShopRight::NumChangeValue() {
    // The picker is writing the field itself; handling that notice would start another update from
    // inside the first.
    if (m_updating)
        return;
    // The field's value is what its label shows.
    std::string text;
    if (const Engine::UI::InputField* input = NumInput.Get())
        text = input->value();
    else if (const Engine::UI::Label* label = m_numpicker.Get())
        text = label->text();
    // Text that is not a number leaves the picker unchanged, and the field is not rewritten.
    if (m_picker.Typed(text, Selected(), Mode()))
        UpdateNumPicker();
}

void ShopRight::MaxCallBack() {
    m_picker.Max(Selected(), Mode());
    UpdateNumPicker();
}

// The count comes from UIShopData, where the picker puts it after clamping, not from m_picker. No
// selection or a count below 1 sends nothing. The panel closes right after sending, without
// waiting for the reply.
void ShopRight::BuyCallBack() {
    const Item* item = Selected();
    if (!item || UIShopData::m_CurrentNum < 1)
        return;
    ProtoNetWorkMessage::c2gs_npc_buy request;
    request.set_npc_data_id(UIShopData::m_NpcID);
    request.set_item_data_id(item->ItemID());
    request.set_num(UIShopData::m_CurrentNum);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_npc_buy);
    Show(m_surepanel, false);
}

// Raises the event with true; SetToggle and Recaver raise the same event with false when the page
// changes.
void ShopRight::OneKeyCallBack() {
    UIEM::instance().OnEvent(UIEventEnum::ShopOneKeyChange, true);
}

// Only hides the panel: the selection and the picked count stay as they are.
void ShopRight::closeBtnOnClick() {
    Show(m_surepanel, false);
}

void ShopRight::NormalBtnCallBack() {
    const Item* item = Selected();
    if (!item)
        return;
    const Engine::Ref<ShopRight> self(this);
    if (Mode() == 3) {
        // The question names the item selected now, while SureSell looks up the selection and
        // count again on confirmation.
        ShopLists::Ask(GameHelpers::Language(40022) + Format("{0}？", QualityName(*item)), [self] {
            if (ShopRight* right = self.Get())
                right->SureSell();
        });
    } else if (Mode() == 2) {
        // Holding the shared item keeps it alive until the answer, even if the cell has been
        // refilled or destroyed by then.
        const std::shared_ptr<Item> held = UIShopData::m_CurrentShopItem.Get()->m_Item;
        ShopLists::Ask(Format(GameHelpers::Language(40023), QualityName(*item)), [self, held] {
            GameHelpers::DecomposeItems(*held);
            GameHelpers::instance().IsKeepShopScroll = true;
            if (ShopRight* right = self.Get())
                Show(right->m_surepanel, false);
            CloseHint();
        });
    }
}

void ShopRight::SureSell() {
    const Item* item = Selected();
    // The selection may have been cleared while the question was open; the sale is then logged and
    // dropped.
    if (!item) {
        DebugHelper::LogError(DebugTypeEnum::UI, "not shop sell item");
        return;
    }
    GameHelpers::SellItems(*item, m_picker.numPicker);
    CloseHint();
    GameHelpers::instance().IsKeepShopScroll = true;
    Show(m_surepanel, false);
    AudioPlayHelper::PlaySFX(4002);
}

// Asks about the whole stack and decomposes it on confirmation. The callback holds the item
// itself, so it needs neither this panel nor the cell to survive.
void ShopRight::DecomposeAsk(ShopItemPre* cell) {
    const std::shared_ptr<Item> item = cell->m_Item;
    const std::int32_t q = item->Quality();
    // A quality without its own warning line shows none.
    const std::string tip = q >= 1 && q <= static_cast<std::int32_t>(TipLanguage.size())
                                ? GameHelpers::Language(TipLanguage[q - 1])
                                : "";
    const std::string text =
        Format(GameHelpers::Language(901055),
               Format("{0}*{1}", QualityName(*item), TableHelper::GetNumberString(item->number()))) +
        "/n" + tip;
    ShopLists::Ask(text, [item] {
        GameHelpers::DecomposeItems(*item);
        UIManager::instance().CloseUI<UIGoodsTips>();
        CloseHint();
        ItemSelectedEffectManager::instance().HideUI();
    });
}
