/*
 * Draws one bag cell and turns a tap on it into the action that fits the current host. SetData
 * fills the widgets from an Item and RemoveData empties them, while Lock writes to the same icon
 * sprite, collider and click slot, so on an emptied cell it has to run last. Wing, special and
 * samsara pieces also remember their equipment place in _placeDef, and hub events redo the mark
 * and mask of a cell whose type and place match. ItemCallBackHandler reads CURRENT_PACKAGELEFT at
 * the moment of the tap, so the same filled cell can open tips, feed the chat or send a warehouse
 * request.
 */
#include "items/windows/characterEquipItem.h"

#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/GameGlobalData.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/windows/ItemCellRules.h"
#include "items/windows/ItemSelectedEffectManager.h"
#include "items/windows/UIPackage.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "shop/UIActionHouse.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoHooks.h"

// m_box is not bound here: SetData and Lock look the collider up on the icon, add one if there is
// none, and keep it.
const Engine::ClassInfo<characterEquipItem> characterEquipItem::s_class =
    Engine::ClassInfo<characterEquipItem>("characterEquipItem")
        .Field("m_icon", &characterEquipItem::m_icon)
        .Field("m_num", &characterEquipItem::m_num)
        .Field("m_qua", &characterEquipItem::m_qua)
        .Field("m_mark", &characterEquipItem::m_mark)
        .Field("m_markLab", &characterEquipItem::m_markLab)
        .Field("m_bind", &characterEquipItem::m_bind)
        .Field("m_mask", &characterEquipItem::m_mask)
        .Field("m_Lv", &characterEquipItem::m_Lv)
        .Field("m_EquipSpr", &characterEquipItem::m_EquipSpr)
        .Field("m_levelBg", &characterEquipItem::m_levelBg)
        .Field("m_isShowBox", &characterEquipItem::m_isShowBox)
        .Field("m_isShowLv", &characterEquipItem::m_isShowLv)
        .Field("m_isShowEquiped", &characterEquipItem::m_isShowEquiped);

namespace {

// Compared with GetItemType(), which is a different value from the eItemType that ItemType()
// returns and the switch in SetData uses.
constexpr int kEquipItem = 3;

using WidgetSet::Show;

// A widget that is not bound is skipped, so a prefab may leave out parts such as the strengthen
// label.
template <class W>
void ShowWidget(const Engine::Ref<W>& w, bool on) {
    if (W* widget = w.Get())
        widget->sceneObject()->set_active(on);
}

void NewMessage(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void OpenTips(eShowGoodTipsType type, const std::shared_ptr<Item>& item) {
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(type, item, false);
}

}  // namespace

// The three handlers stay registered for the life of the cell, also while it is empty or hidden;
// ShowsPiece is what makes them do nothing then. OnDestroy must remove the same three pairs.
void characterEquipItem::OnCreate() {
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text("");
    auto& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::WingEquipStateChange, this, &characterEquipItem::SetWingEquipState);
    hub.AddEvent(UIEventEnum::BaEquipInBagStateFresh, this, &characterEquipItem::SetBaEquipState);
    hub.AddEvent(UIEventEnum::SamsaraEquipInBagStateFresh, this, &characterEquipItem::SetLunHuiEquipState);
}

void characterEquipItem::OnDestroy() {
    // At shutdown the hub may be gone before the cell, and then there is nothing left to
    // unregister from.
    if (!UIEM::HasInstance())
        return;
    auto& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::WingEquipStateChange, this, &characterEquipItem::SetWingEquipState);
    hub.RemoveEvent(UIEventEnum::BaEquipInBagStateFresh, this, &characterEquipItem::SetBaEquipState);
    hub.RemoveEvent(UIEventEnum::SamsaraEquipInBagStateFresh, this, &characterEquipItem::SetLunHuiEquipState);
}

// _placeDef is optional, and an empty optional equals no number. A piece without a table row
// therefore fails this test even for place 0, and its cell ignores the events.
bool characterEquipItem::ShowsPiece(eItemType type, std::int32_t place) const {
    return m_CurrentItem && m_CurrentItem->ItemType() == type && _placeDef == place;
}

Engine::UI::Label* characterEquipItem::MarkWord() {
    Engine::UI::Sprite* mark = m_mark.Get();
    if (!mark)
        return nullptr;
    // The found word is kept for as long as m_mark refers to the same object. The separate flag
    // also remembers a search that found nothing, so a mark without a word is not searched again
    // on each call.
    if (!m_markWordLooked || !(m_markWordOf == m_mark.handle())) {
        m_markWordLooked = true;
        m_markWordOf = m_mark.handle();
        m_markWord = ItemCellRules::MarkWordOf(*mark);
    }
    return m_markWord.Get();
}

// Replaces the mark and mask that SetData chose by the general rules, and hides the strengthen
// label, which these pieces do not use.
void characterEquipItem::SpecialState(bool mark, bool mask) {
    ShowWidget(m_markLab, false);
    ItemCellRules::ShowMark(m_mark.Get(), mark, MarkWord());
    Show(m_mask, mask);
}

// Reached in two ways: from SetData, just after it stored the place, and from the hub with the
// place whose worn piece changed. The wing mask depends on the item id alone, while the other two
// kinds also pass the use level.
void characterEquipItem::SetWingEquipState(std::int32_t _place) {
    if (!ShowsPiece(eItemType::WING_SUIT, _place))
        return;
    const std::int32_t id = m_CurrentItem->ItemID();
    const UIWingMgr& wings = UIWingMgr::instance();
    SpecialState(wings.isShowMark(id), wings.isShowMask(id));
}

void characterEquipItem::SetBaEquipState(std::int32_t _place) {
    if (!ShowsPiece(eItemType::BA_EQUIP, _place))
        return;
    const std::int32_t id = m_CurrentItem->ItemID();
    SpecialState(BaEquipMgr::instance().isShowMark(id),
                 BaEquipMgr::isShowMask(id, m_CurrentItem->UseLevel()));
}

void characterEquipItem::SetLunHuiEquipState(std::int32_t _place) {
    if (!ShowsPiece(eItemType::LunHui_EQUIP, _place))
        return;
    const std::int32_t id = m_CurrentItem->ItemID();
    const SamsaraMgr& samsara = SamsaraMgr::instance();
    SpecialState(samsara.isShowMark(id), samsara.isShowMask(id, m_CurrentItem->UseLevel()));
}

// The icon has one onClick slot, so setting a handler replaces the one before: opening the item
// and offering the unlock exclude each other. A null handler clears the slot. The listener holds a
// Ref and looks the cell up at click time, so a click after the cell is gone does nothing.
void characterEquipItem::SetIconClick(void (characterEquipItem::*handler)()) {
    Engine::UI::Sprite* icon = m_icon.Get();
    if (!icon)
        return;
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(icon->sceneObject());
    if (!handler) {
        listener->onClick = nullptr;
        return;
    }
    Engine::Ref<characterEquipItem> self(this);
    listener->onClick = [self, handler](Engine::SceneObject*) {
        if (characterEquipItem* cell = self.Get())
            (cell->*handler)();
    };
}

void characterEquipItem::SetData(std::shared_ptr<Item> item, bool isShowBox, bool isShowLv,
                                 bool isShowEquiped) {
    sceneObject()->set_active(true);
    // Stored before any drawing because SetEquipMark reads the level and worn flags from the
    // members.
    m_isShowBox = isShowBox;
    m_isShowLv = isShowLv;
    m_isShowEquiped = isShowEquiped;
    if (!item) {
        RemoveData();
        return;
    }
    if (Engine::UI::Sprite* bg = m_levelBg.Get())
        bg->set_spriteName(GameHelpers::GetStrengthBgSprite(*item));
    m_CurrentItem = item;
    ShowWidget(m_qua, true);
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(item->Icon());
    // Cells are reused, so the previous item's mark must go first. SetEquipMark returns early for
    // an item that is not for this player, and without this reset the old arrow would stay beside
    // the new icon.
    ShowWidget(m_markLab, false);
    ItemCellRules::ShowMark(m_mark.Get(), false, MarkWord());
    if (item->GetItemType() == kEquipItem) {
        SetEquipMark(*item);
    } else {
        if (Engine::UI::Label* lv = m_Lv.Get())
            lv->set_text("");
        Show(m_EquipSpr, false);
    }
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text(ItemCellRules::CountText(item->number()));
    if (Engine::UI::Sprite* qua = m_qua.Get())
        qua->set_spriteName(GameHelpers::instance().GetQualityIconName(item->Quality()));
    Show(m_bind, item->Bind() == 1);
    // This is the general rule; for wing, special and samsara pieces with a table row the switch
    // below overrides it, so it must run before that switch.
    Show(m_mask, ItemCellRules::CannotUse(*item));
    // Without the box flag the collider and click handler are left as they are, which suits lists
    // that only display the item.
    if (m_isShowBox) {
        if (Engine::UI::Sprite* icon = m_icon.Get()) {
            Engine::BoxCollider* box = m_box.Get();
            if (!box)
                box = icon->sceneObject()->GetComponent<Engine::BoxCollider>();
            if (!box)
                box = icon->sceneObject()->AddComponent<Engine::BoxCollider>();
            m_box = box;
            // RemoveData switches the collider off, so a reused cell has to switch it on again.
            box->set_enabled(true);
            box->set_size({100, 100, 0});
            box->set_center({0, 0, 0});
        }
        SetIconClick(&characterEquipItem::ItemCallBackHandler);
    }
    // Cleared first so that a cell going from a wing to a plain item stops answering wing events.
    // In the cases below the place is stored before the state method is called, since ShowsPiece
    // compares the two: with m_place 4, _placeDef becomes 4 and SetWingEquipState(4) passes, while
    // the other order would return at once.
    _placeDef.reset();
    const std::int32_t id = item->ItemID();
    switch (item->ItemType()) {
        case eItemType::WING_SUIT:
            if (const WingEquipmentDef* row = WingEquipmentDefManagerInstance::instance().GetDataByID(id)) {
                _placeDef = row->m_place;
                SetWingEquipState(row->m_place);
            }
            break;
        case eItemType::BA_EQUIP:
            if (const BaEquipmentDef* row = BaEquipmentDefManagerInstance::instance().GetDataByID(id)) {
                _placeDef = row->m_place;
                SetBaEquipState(row->m_place);
            }
            break;
        case eItemType::LunHui_EQUIP:
            if (const SamsaraEquipmentDef* row =
                    SamsaraEquipmentDefManagerInstance::instance().GetDataByID(id)) {
                _placeDef = row->m_place;
                SetLunHuiEquipState(row->m_place);
            }
            break;
        default:
            break;
    }
}

// Draws what only equipment has: strengthen label, level text, worn badge and comparison arrow. It
// relies on SetData having hidden the mark already.
void characterEquipItem::SetEquipMark(const Item& item) {
    if (Engine::UI::Label* lab = m_markLab.Get()) {
        // Level 7 shows "+7"; level 0 empties and hides the label.
        const bool strong = item.Level() >= 1;
        lab->set_text(strong ? "+" + std::to_string(item.Level()) : std::string());
        lab->sceneObject()->set_active(strong);
    }
    if (Engine::UI::Label* lv = m_Lv.Get())
        lv->set_text(m_isShowLv ? GameHelpers::instance().GetTransmigrationLevel(item.UseLevel(), true)
                                : std::string());
    if (m_EquipSpr) {
        bool worn = false;
        // Compares ID(), the id of this one item, and not ItemID(), which selects the table row. A
        // second copy of a worn piece therefore gets no badge.
        if (m_isShowEquiped)
            for (const std::int64_t uuid : GameHelpers::instance().equipNum())
                worn = worn || uuid == item.ID();
        Show(m_EquipSpr, worn);
    }
    Engine::UI::Sprite* mark = m_mark.Get();
    // An item the player cannot wear gets no arrow at all; the mark stays hidden.
    if (!mark || ItemCellRules::NotForPlayer(item))
        return;
    // The up arrow is the starting state. Equal then passes no sprite, Worse turns it into the
    // down arrow, and any other result keeps the up arrow.
    ItemCellRules::OpenUpArrow(*mark);
    switch (ItemCellRules::CompareWithWorn(item)) {
        case ItemCellRules::WornCompare::Equal:
            ItemCellRules::SetArrow(*mark, nullptr, MarkWord());
            break;
        case ItemCellRules::WornCompare::Worse:
            ItemCellRules::SetArrow(*mark, ItemCellRules::kDownArrow, MarkWord());
            break;
        default:
            break;
    }
}

// Leaves an empty but active cell, so it still takes up its place in the grid. It also clears the
// icon's click and collider, which Lock(true) needs, so a caller that wants a locked cell must
// call Lock afterwards.
void characterEquipItem::RemoveData() {
    if (!sceneObject()->active())
        sceneObject()->set_active(true);
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName("");
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text("");
    ShowWidget(m_qua, false);
    ItemCellRules::ShowMark(m_mark.Get(), false, MarkWord());
    ShowWidget(m_markLab, false);
    Show(m_bind, false);
    Show(m_mask, false);
    if (Engine::BoxCollider* box = m_box.Get())
        box->set_enabled(false);
    m_CurrentItem.reset();
    _placeDef.reset();
    if (Engine::UI::Sprite* icon = m_icon.Get()) {
        Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(icon->sceneObject());
        listener->onClick = nullptr;
        listener->onPress = nullptr;
        listener->onDrag = nullptr;
    }
    // The cell's own click, as opposed to the icon's, survives while b_lock is set. b_lock starts
    // as true, so it is kept until Lock(false) has run once.
    if (!b_lock)
        Engine::UI::EventListener::Get(sceneObject())->onClick = nullptr;
}

// Only switches the object off. The item and place stay, and the next SetData or RemoveData
// switches it on again.
void characterEquipItem::Hide() {
    sceneObject()->set_active(false);
}

// The copy becomes a sibling of this cell, under the same parent, and starts with whatever this
// cell shows.
characterEquipItem* characterEquipItem::CreateEquipItem() {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*sceneObject(), transform()->parent());
    return copy->GetComponent<characterEquipItem>();
}

// Overwrites the icon in both directions and hides the quality frame, so calling it on a filled
// cell wipes the picture while m_CurrentItem stays. Callers empty the cell with RemoveData first.
void characterEquipItem::Lock(bool _lock) {
    b_lock = _lock;
    ShowWidget(m_qua, false);
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(_lock ? kLockSprite : "");
    if (_lock) {
        // A locked cell must take the tap even without an item.
        if (Engine::UI::Sprite* icon = m_icon.Get()) {
            Engine::BoxCollider* box = m_box.Get();
            if (!box)
                box = icon->sceneObject()->GetComponent<Engine::BoxCollider>();
            if (!box)
                box = icon->sceneObject()->AddComponent<Engine::BoxCollider>();
            m_box = box;
            // RemoveData has usually just disabled this collider, and without it the tap on the
            // lock would not arrive.
            box->set_enabled(true);
            box->set_size({100, 100, 0});
        }
        SetIconClick(&characterEquipItem::UnLock);
    } else {
        SetIconClick(nullptr);
    }
}

void characterEquipItem::UnLock() {
    // Judges by what is drawn: a visible quality frame means an item, and an empty sprite name
    // means an open, empty cell. Only a cell with an icon and no frame, which is how Lock(true)
    // leaves it, goes on to the offer.
    const bool showsItem = m_qua && m_qua->sceneObject()->active();
    if (showsItem || !m_icon || m_icon->spriteName().empty())
        return;
    ItemCellRules::OfferBagUnlock(800017);
}

void characterEquipItem::ItemCallBackHandler() {
    // The local copy keeps the item alive, since the events and window changes below may empty
    // this cell before the method ends.
    const std::shared_ptr<Item> item = m_CurrentItem;
    if (!item)
        return;
    ItemSelectedEffectManager::instance().ShowItemEffect(this);
    switch (GameHelpers::instance().CURRENT_PACKAGELEFT) {
        case ePackageLeftMenu::Menu_Character:
            if (item->ItemType() == eItemType::WING_SUIT) {
                // Wing pieces have their own tips window; as with OpenTips below, the variant
                // depends on whether the warehouse is open.
                UIWingGoodsTips::ShowPiece(item, GameGlobalData::instance().IsOpenWareHouse ? "5" : "1");
                break;
            }
            OpenTips(GameGlobalData::instance().IsOpenWareHouse ? eShowGoodTipsType::SHOW_WHPUT
                                                                : eShowGoodTipsType::SHOW_PACKAGE,
                     item);
            break;
        case ePackageLeftMenu::Menu_Chat:
            // The item is handed over before the leave event and before the bag closes.
            UICBE::instance().OnEvent(ChatBroadcast::Chat_InsertItem, item);
            UICBE::instance().OnEvent(ChatBroadcast::Chat_LeaveItem);
            UIManager::instance().CloseUI<UIPackage>();
            break;
        case ePackageLeftMenu::Menu_Auction:
            // Bound items cannot be auctioned, so the tap ends with a message and no event is
            // sent.
            if (item->Bind() == 1) {
                NewMessage(GameHelpers::GetLanguageString(70113));
                break;
            }
            // The tips open only while the auction window is not shown; the consignment event goes
            // out in both cases.
            if (!UIActionHouse::IsShown())
                OpenTips(eShowGoodTipsType::SHOW_COMPER, item);
            UIEM::instance().OnEvent(UIEventEnum::Auction_ConsignmentItemChange, item);
            break;
        case ePackageLeftMenu::Menu_WHouse: {
            ProtoNetWorkMessage::c2gs_bag_to_warehouse request;
            // The request names the bag slot, not the item. The cell does not change here.
            request.set_index(item->PackagePos());
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_bag_to_warehouse);
            break;
        }
        case ePackageLeftMenu::Menu_Recost:
            break;
        case ePackageLeftMenu::Menu_GuildWhouse:
            // The checks run in order and one message is enough: an item with level 3 and god cast
            // level 2 gets only the first. Only a piece with neither reaches the tips.
            if (item->Level() >= 1)
                NewMessage(GameHelpers::Language(1011613));
            else if (item->GodCastLevel() >= 1)
                NewMessage(GameHelpers::Language(1011612));
            else
                OpenTips(eShowGoodTipsType::SHOW_GUILDWHPUT, item);
            break;
    }
}

// Gives the auto code access to cells through plain Component pointers. A component of another
// kind fails the cast and is ignored. With all three flags false the cell shows the item without
// adding a click, level text or worn badge.
ORRIN_REGISTER {
    AutoHooks::FindItemCell().Set([](Engine::SceneObject* object) -> Engine::Component* {
        return object ? object->GetComponent<characterEquipItem>() : nullptr;
    });
    AutoHooks::ShowInItemCell().Set([](Engine::Component* cell, std::shared_ptr<Item> item) {
        if (auto* equip = dynamic_cast<characterEquipItem*>(cell))
            equip->SetData(std::move(item), false, false, false);
    });
}
