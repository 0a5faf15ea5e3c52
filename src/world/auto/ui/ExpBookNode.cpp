/*
 * Fills one row for an experience book and acts on its button. Both SetNode and OnClickBtn branch
 * on how many of the item the bag holds: with at least one the row offers use, otherwise it looks
 * for a supply row and the shop row behind it to offer a purchase. Using a book while a different
 * one is active first asks for confirmation. Call SetNode before a click can have any effect,
 * because the click works on the item stored there.
 */
#include "world/auto/ui/ExpBookNode.h"

#include <string>

#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/UIOnhookRewardDataMgr.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<ExpBookNode> ExpBookNode::s_class =
    Engine::ClassInfo<ExpBookNode>("ExpBookNode").Method("OnClickBtn", &ExpBookNode::OnClickBtn);

namespace {

// A supply row of this type is bought through the quick-buy window.
constexpr std::int32_t kQuickBuySupply = 1;

// Gives an empty Ref when the path does not exist, so a layout lacking one of these parts still
// loads and later writes that test the Ref pass over it.
template <class T>
Engine::Ref<T> Child(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<T>(t ? t->sceneObject()->GetComponent<T>() : nullptr);
}

// Without global data the count is 0, which the callers treat the same as an empty bag.
std::int64_t HeldCount(std::int32_t itemId) {
    return GameGlobalData::HasInstance()
               ? GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(itemId)
               : 0;
}

using WidgetSet::SetText;

// Switches the widget's whole scene object, not just its drawing, and ignores an empty Ref.
template <class T>
void SetShown(const Engine::Ref<T>& widget, bool on) {
    if (T* w = widget.Get())
        w->sceneObject()->set_active(on);
}

using HintWindow::CloseHint;

}  // namespace

void ExpBookNode::OnCreate() {
    Engine::Transform* root = transform();
    m_icon = Child<Engine::UI::Sprite>(root, "Icon");
    m_name = Child<Engine::UI::Label>(root, "Name");
    m_num = Child<Engine::UI::Label>(root, "Num");
    m_consumeLabel = Child<Engine::UI::Label>(root, "ConsumeLabel");
    m_consumeIcon = Child<Engine::UI::Sprite>(root, "ConsumeIcon");
    m_des = Child<Engine::UI::Label>(root, "Des");
    if (Engine::Transform* t = root->Find("QuickUseButton")) {
        // Kept as a scene object because SetNode hides the entire button when the book cannot be
        // bought.
        m_button = t->sceneObject();
        Engine::UI::EventListener::Get(t->sceneObject())->onClick =
            [self = Engine::Ref<ExpBookNode>(this)](Engine::SceneObject*) {
                if (ExpBookNode* node = self.Get())
                    node->OnClickBtn();
            };
    }
    m_buttonLabel = Child<Engine::UI::Label>(root, "QuickUseButton/Label");
}

// A null item clears the stored one and returns early: the widgets keep their previous contents,
// but clicks do nothing.
void ExpBookNode::SetNode(std::shared_ptr<Item> item) {
    m_item = std::move(item);
    if (!m_item)
        return;
    if (Engine::UI::Sprite* s = m_icon.Get())
        s->set_spriteName(m_item->Icon());
    SetText(m_des, m_item->Description());
    SetText(m_name, m_item->Name());
    // The row may have shown another item before, so both price widgets are hidden and the button
    // is restored first; each branch below then turns on only what it needs.
    SetShown(m_consumeLabel, false);
    SetShown(m_consumeIcon, false);
    if (Engine::SceneObject* b = m_button.Get())
        b->set_active(true);
    const std::int64_t held = HeldCount(m_item->ItemID());
    if (held >= 1) {
        SetShown(m_consumeLabel, true);
        SetText(m_consumeLabel, GameHelpers::Language(1010782));
        SetText(m_num, std::to_string(held));
        SetText(m_buttonLabel, GameHelpers::Language(30030));
        return;
    }
    // The purchase data takes two lookups: the item id finds the supply row, and that row's
    // m_shopID finds the shop row holding the price.
    const SupplementDef* supply = SupplementDefManagerInstance::instance().GetDataByID(m_item->ItemID());
    const ShopDef* shop = supply ? ShopDefManagerInstance::instance().GetDataByID(supply->m_shopID) : nullptr;
    // With either row missing there is no price to show, so the texts are emptied and the button
    // is hidden.
    if (!supply || !shop) {
        SetShown(m_consumeLabel, true);
        SetText(m_consumeLabel, "");
        SetText(m_num, "");
        if (Engine::SceneObject* b = m_button.Get())
            b->set_active(false);
        return;
    }
    const char* sprite = nullptr;
    // Types 1 and 3 share the coin icon. A type outside 1 to 4 leaves sprite null, and the row
    // then shows a text label in place of the icon.
    switch (shop->m_price_type) {
        case 1:
        case 3:
            sprite = kCoinSprite;
            break;
        case 2:
            sprite = kIngotSprite;
            break;
        case 4:
            sprite = kBoundIngotSprite;
            break;
        default:
            break;
    }
    if (sprite) {
        SetShown(m_consumeIcon, true);
        if (Engine::UI::Sprite* s = m_consumeIcon.Get())
            s->set_spriteName(sprite);
    } else {
        SetShown(m_consumeLabel, true);
        SetText(m_consumeLabel, GameHelpers::Language(1010380));
    }
    SetText(m_num, std::to_string(shop->m_price));
    SetText(m_buttonLabel, GameHelpers::Language(10030));
}

// The event is raised right after the request goes out, so listeners run without waiting for an
// answer from the server.
void ExpBookNode::Use() {
    if (!m_item)
        return;
    GameHelpers::SendUseItemMsg(*m_item, 1, 0, false);
    UIEM::instance().OnEvent(UIEventEnum::OnhookExpBookUse);
}

void ExpBookNode::OnClickBtn() {
    if (!m_item)
        return;
    // The count is read again here because the bag may have changed since SetNode filled the row.
    if (HeldCount(m_item->ItemID()) > 0) {
        const UIOnhookRewardDataMgr& onhook = UIOnhookRewardDataMgr::instance();
        const std::shared_ptr<Item>& current = onhook.CurBuffItem();
        // Confirmation is needed only when the active book has a different item id; using the same
        // book again goes straight to Use.
        if (onhook.CurBuff() && current && current->ItemID() != m_item->ItemID()) {
            // The confirmation is answered after this function has returned, so the callback holds
            // a Ref and skips Use if the row is gone by then.
            Engine::Ref<ExpBookNode> self(this);
            if (UICommonHint* hint =
                    UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
                hint->SetHint(HintType::Both | HintType::Text,
                              Format(GameHelpers::Language(1011353), m_item->Name(), current->Name()),
                              GameHelpers::Language(70002), &CloseHint, GameHelpers::Language(70001), [self] {
                                  CloseHint();
                                  if (ExpBookNode* node = self.Get())
                                      node->Use();
                              });
            // Returns whether or not the hint opened, so a book is never used here without the
            // player's answer.
            return;
        }
        Use();
        return;
    }
    const SupplementDef* supply = SupplementDefManagerInstance::instance().GetDataByID(m_item->ItemID());
    // Supply rows of other types end here without sending a request.
    if (!supply || supply->m_type != kQuickBuySupply)
        return;
    // The shop row is only checked for existence; the request itself carries the supply row's item
    // id.
    if (!ShopDefManagerInstance::instance().GetDataByID(supply->m_shopID))
        return;
    // The hook returns a callable, which the second pair of parentheses invokes. It runs before
    // the send, so the value 1 is set by the time a reply can arrive.
    AutoHooks::SetQuickBuyNeed()(1);
    ProtoNetWorkMessage::c2gs_get_single_shop_item msg;
    msg.set_item_id(supply->m_itemID);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_single_shop_item);
}
