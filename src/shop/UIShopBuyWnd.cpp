/*
 * Runs a purchase dialog: a chosen shop cell fills the item details and attribute rows, a picker
 * holds the count and price, and the buy button sends a request to the map server. OnCreate has to
 * run first, since it looks up the widgets by path and wires the clicks. ItemBeCallBack is the way
 * in. It stores the cell in UIShopData, from which the later handlers read back the item, the
 * mode, the NPC id and the count. Handlers that change the picker then call Refresh to bring the
 * widgets into line.
 */
#include "shop/UIShopBuyWnd.h"

#include <string>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/ShopLeft.h"
#include "shop/UIShopData.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIShopBuyWnd> UIShopBuyWnd::s_class = Engine::ClassInfo<UIShopBuyWnd>("UIShopBuyWnd");

using UICommon::UICommonMethod;

namespace {

// Wraps the component found at a path below root in a Ref, so that OnCreate fills a field of any
// widget type with one call.
template <class T>
Engine::Ref<T> At(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<T>(UICommonMethod::FindComponent<T>(root, path));
}

}  // namespace

// Read from the constant table at each call and not cached; both places that rebuild the picker
// pass it as the upper bound.
std::int32_t UIShopBuyWnd::Limit() {
    return GameHelpers::GetConstInt(eConstDefine::MaxNumInMall);
}

void UIShopBuyWnd::OnCreate() {
    // Paths are relative to the dialog's own object, so renaming or moving a node in the layout
    // breaks its lookup here.
    Engine::SceneObject* o = sceneObject();
    m_close = UICommonMethod::FindGameObject(o, "close");
    m_ItemIcon = At<Engine::UI::Sprite>(o, "ItemInfos/ItemIcon");
    m_qua = At<Engine::UI::Sprite>(o, "ItemInfos/qua");
    m_name = At<Engine::UI::Label>(o, "ItemInfos/name");
    m_Lv = At<Engine::UI::Label>(o, "ItemInfos/Lv");
    m_Fight = At<Engine::UI::Label>(o, "ItemInfos/Fight");
    m_strenLv = At<Engine::UI::Label>(o, "ItemInfos/strenLv");
    m_TotleConsumeNum = At<Engine::UI::Label>(o, "TotleInfos/TotleConsumeNum");
    m_ConsumeIcon = At<Engine::UI::Sprite>(o, "TotleInfos/ConsumeIcon");
    m_SinglePrice = At<Engine::UI::Label>(o, "SingleInfos/SinglePrice");
    m_SinglePriceIcon = At<Engine::UI::Sprite>(o, "SingleInfos/SinglePriceIcon");
    m_NeedNum = At<Engine::UI::Label>(o, "NumPicker/NeedNum");
    m_add = UICommonMethod::FindGameObject(o, "NumPicker/add");
    m_sub = UICommonMethod::FindGameObject(o, "NumPicker/sub");
    m_Max = UICommonMethod::FindGameObject(o, "NumPicker/Max");
    m_Input = At<Engine::UI::InputField>(o, "NumPicker/Input");
    m_BuyBtn = UICommonMethod::FindGameObject(o, "BuyBtn");
    m_ItemName = At<Engine::UI::Label>(o, "ItemInfo/ItemName");
    m_occ = At<Engine::UI::Label>(o, "ItemInfo/occ");
    m_Info = At<Engine::UI::Label>(o, "ItemInfo/Info");
    m_buyPanelSV = At<Engine::UI::ScrollView>(o, "ItemInfo/ScrollView");
    m_BaseAttributeGrid = At<Engine::UI::Grid>(o, "ItemInfo/ScrollView/BaseAttributeGrid");
    m_AttributeInfos = UICommonMethod::FindGameObject(o, "ItemInfo/AttributeInfos");
    // The handlers hold this Ref instead of a raw pointer and test it at each call, so an event
    // that finds no dialog does nothing.
    const Engine::Ref<UIShopBuyWnd> self(this);
    auto bind = [&self](Engine::SceneObject* target, void (UIShopBuyWnd::*handler)()) {
        UICommonMethod::SetUiEventListenerClick(target, [self, handler](Engine::SceneObject*) {
            if (UIShopBuyWnd* wnd = self.Get())
                (wnd->*handler)();
        });
    };
    bind(m_BuyBtn.Get(), &UIShopBuyWnd::BuyBtnOnClick);
    bind(m_close.Get(), &UIShopBuyWnd::CloseCallBack);
    bind(m_add.Get(), &UIShopBuyWnd::AddCallBack);
    bind(m_sub.Get(), &UIShopBuyWnd::SubCallBack);
    bind(m_Max.Get(), &UIShopBuyWnd::MaxCallBack);
    // Typing and submitting both end in InputChange, which reads the field itself and so ignores
    // the text passed in.
    if (Engine::UI::InputField* input = m_Input.Get()) {
        auto typed = [self](const std::string&) {
            if (UIShopBuyWnd* wnd = self.Get())
                wnd->InputChange();
        };
        input->AddOnChange(typed);
        input->AddOnSubmit(typed);
    }
}

// A null cell, or one without an item, clears the selection and shows a price of 0. Any other cell
// goes to SetInfos and then ShopBuy.
void UIShopBuyWnd::ItemBeCallBack(ShopItemPre* cell) {
    if (!cell || !cell->m_Item) {
        UIShopData::m_CurrentShopItem = {};
        UICommonMethod::SetActive(m_BuyBtn.Get(), true);
        UICommonMethod::SetLabel(m_SinglePrice.Get(), "0");
        // The unit price has to go to 0 as well, or the picker would go on working with the price
        // of the item shown before.
        m_picker = {1, 0, Limit()};
        Refresh();
        return;
    }
    // SetInfos records the cell as the selection, which Shown and the buy button read; ShopBuy
    // then sets the price and the count.
    SetInfos(cell);
    ShopBuy(cell);
}

// Dereferences the cell and its item without a test, so the caller must have checked both, as
// ItemBeCallBack does.
void UIShopBuyWnd::SetInfos(ShopItemPre* cell) {
    UIShopData::m_CurrentShopItem = Engine::Ref<ShopItemPre>(cell);
    const Item& item = *cell->m_Item;
    const GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetLabel(m_ItemName.Get(), item.Name());
    UICommonMethod::SetLabel(m_occ.Get(), GameHelpers::GetCareer(item.UseCareer()));
    UICommonMethod::SetLabel(m_name.Get(), helpers.GetStringByQuality(item.Name(), item.Quality()));
    UICommonMethod::SetSprite(m_qua.Get(), helpers.GetQualityIconName(item.Quality()));
    UICommonMethod::SetSprite(m_ItemIcon.Get(), item.Icon());
    UICommonMethod::SetLabel(m_Lv.Get(), std::to_string(item.UseLevel()));
    // Both branches set the active state because one label serves one item after another: an item
    // at level 0 hides it, and the next at level 1 must bring it back.
    if (item.iStrongLevel() < 1) {
        UICommonMethod::SetActive(m_strenLv.Get(), false);
    } else {
        UICommonMethod::SetActive(m_strenLv.Get(), true);
        UICommonMethod::SetLabel(m_strenLv.Get(), "+" + item.StrongLevel());
    }
    UICommonMethod::SetLabel(m_Info.Get(), item.Description());
    const auto& pairs = item.GetLocalBaseAttribute();
    Engine::SceneObject* templ = m_AttributeInfos.Get();
    Engine::UI::Grid* grid = m_BaseAttributeGrid.Get();
    // Rows are pooled and only the shortfall is cloned: with 3 rows and 5 pairs two are added,
    // with 3 rows and 2 pairs none. Without a template or a grid nothing is cloned.
    while (templ && grid && m_Attributes.size() < pairs.size()) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(*templ, grid->transform());
        row->transform()->set_localPosition({0, 0, 0});
        row->transform()->set_localScale({1, 1, 1});
        m_Attributes.emplace_back(row);
    }
    std::size_t i = 0;
    for (const auto& [name, value] : pairs) {
        // The pool can be shorter than the pairs when the template or the grid was missing above.
        if (i >= m_Attributes.size())
            break;
        Engine::SceneObject* row = m_Attributes[i++].Get();
        if (!row)
            continue;
        row->set_active(true);
        UICommonMethod::SetLabel(row->GetComponent<Engine::UI::Label>(), name);
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(row, "value"), value);
    }
    // Here i stands at the first unused row, so rows left over from an item with more attributes
    // are hidden.
    for (; i < m_Attributes.size(); ++i)
        UICommonMethod::SetActive(m_Attributes[i].Get(), false);
    // Back to the top, so that the scroll position of the previous item does not carry over; the
    // grid is laid out after the rows' active states are settled.
    if (Engine::UI::ScrollView* view = m_buyPanelSV.Get())
        view->ResetPosition();
    if (grid)
        grid->Reposition();
}

// Has the same precondition as SetInfos: the cell and its item must exist.
void UIShopBuyWnd::ShopBuy(ShopItemPre* cell) {
    const Item& item = *cell->m_Item;
    UICommonMethod::SetActive(m_BuyBtn.Get(), true);
    UICommonMethod::SetActive(m_Fight.Get(), false);
    const std::string sprite = GameHelpers::GetIconWithCurrencyType(item.BuyType());
    // An empty sprite name leaves both currency icons as they were.
    if (!sprite.empty()) {
        UICommonMethod::SetSprite(m_SinglePriceIcon.Get(), sprite);
        UICommonMethod::SetSprite(m_ConsumeIcon.Get(), sprite);
    }
    UICommonMethod::SetLabel(m_SinglePrice.Get(), std::to_string(item.BuyValue()));
    // A new picker starts at 1, so a count chosen for the previous item is not taken over.
    m_picker = {1, item.BuyValue(), Limit()};
    Refresh();
}

// Show gets m_updating as well. InputChange returns while it is set, so a value written to the
// field from here does not count as typing.
void UIShopBuyWnd::Refresh() {
    m_picker.Show(m_Input.Get(), m_TotleConsumeNum.Get(), m_updating);
}

// Null when nothing is selected or the cell has no item. The pointer is borrowed from the cell, so
// use it at once and do not store it.
const Item* UIShopBuyWnd::Shown() {
    ShopItemPre* cell = UIShopData::m_CurrentShopItem.Get();
    return cell ? cell->m_Item.get() : nullptr;
}

void UIShopBuyWnd::AddCallBack() {
    m_picker.Add(Shown(), UIShopData::m_CurrentType);
    Refresh();
}

void UIShopBuyWnd::SubCallBack() {
    m_picker.Sub();
    Refresh();
}

void UIShopBuyWnd::InputChange() {
    if (m_updating)
        return;
    std::string text;
    // The field is the first choice; the label is read only when the layout has no input field.
    if (const Engine::UI::InputField* input = m_Input.Get())
        text = input->value();
    else if (const Engine::UI::Label* label = m_NeedNum.Get())
        text = label->text();
    // The widgets are redrawn only when the picker reports that the text calls for it.
    if (m_picker.Typed(text, Shown(), UIShopData::m_CurrentType))
        Refresh();
}

void UIShopBuyWnd::MaxCallBack() {
    m_picker.Max(Shown(), UIShopData::m_CurrentType);
    Refresh();
}

// The request takes its count from UIShopData while the total comes from the picker, so the two
// must be kept equal.
void UIShopBuyWnd::BuyBtnOnClick() {
    ShopItemPre* cell = UIShopData::m_CurrentShopItem.Get();
    if (!cell || !cell->m_Item || UIShopData::m_CurrentNum < 1)
        return;
    const Item& item = *cell->m_Item;
    // Only a price of type 2 is compared with the player's balance and reported to tracking; other
    // currencies go straight to the server.
    const bool gold = item.BuyType() == 2;
    const std::int64_t total = m_picker.Total();
    // The gold is tested before anything is asked of the server.
    if (gold && GameGlobalData::instance().playerData().m_gold < total) {
        // The dialog stays open here, so the player can lower the count and try again.
        UIHelper::ShowNoGold();
        return;
    }
    ProtoNetWorkMessage::c2gs_npc_buy request;
    request.set_npc_data_id(UIShopData::m_NpcID);
    request.set_item_data_id(item.ItemID());
    request.set_num(UIShopData::m_CurrentNum);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_npc_buy);
    // Reported when the request is sent, not when the server answers.
    if (gold)
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, item.Name(), m_picker.numPicker,
                                    static_cast<float>(total), AssetType::Gold);
    // Closes without waiting for a reply. The object is only switched off, so the widgets and the
    // pooled rows remain for the next item.
    sceneObject()->set_active(false);
}

void UIShopBuyWnd::CloseCallBack() {
    sceneObject()->set_active(false);
}
