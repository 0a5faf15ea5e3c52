/*
 * Draws one listing of the browse list and answers clicks on it. SetData fills the widgets, keeps
 * the item and packs the offer into m_MallData; a click on the row sends that offer on, while a
 * click on the icon opens the item's tips. The arrow in m_up is decided by SetEquipUp for
 * equipment and by SetWingEquipState for wing suits. Widget references are checked before use, so
 * a row may lack some of them.
 */
#include "shop/BrowseGoodItem.h"

#include <memory>
#include <string>

#include "config/tables/WingsTitlesFashion.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/store/EquipMents.h"
#include "items/store/EquipPart.h"
#include "items/windows/ItemCellRules.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shop/AuctionRows.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<BrowseGoodItem> BrowseGoodItem::s_class =
    Engine::ClassInfo<BrowseGoodItem>("BrowseGoodItem")
        .Field("m_Icon", &BrowseGoodItem::m_Icon)
        .Field("m_Que", &BrowseGoodItem::m_Que)
        .Field("m_Num", &BrowseGoodItem::m_Num)
        .Field("m_name", &BrowseGoodItem::m_name)
        .Field("m_Level", &BrowseGoodItem::m_Level)
        .Field("m_Unit", &BrowseGoodItem::m_Unit)
        .Field("m_Time", &BrowseGoodItem::m_Time)
        .Field("m_CostType", &BrowseGoodItem::m_CostType)
        .Field("m_StrengthLevel", &BrowseGoodItem::m_StrengthLevel)
        .Field("m_StrengthLevelBg", &BrowseGoodItem::m_StrengthLevelBg)
        .Field("m_up", &BrowseGoodItem::m_up)
        .Field("m_mask", &BrowseGoodItem::m_mask)
        .Field("buyPanel", &BrowseGoodItem::buyPanel);

namespace {
constexpr std::int32_t kEquipItem = 3;
constexpr std::int32_t kWingSuit = 12;
// Bracelets and rings are worn in pairs, so SetEquipUp compares these two codes with a left and a
// right slot.
constexpr std::int32_t kBraceletCode = 8;
constexpr std::int32_t kRingCode = 9;
}  // namespace

void BrowseGoodItem::OnStart() {
    // The lambda holds a plain this, so the listener must not fire once the row is gone.
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* go) {
        GoodItemCallBack(go);
    };
    if (Engine::UI::Sprite* icon = m_Icon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject* go) {
            GoodIconCallBack(go);
        };
    if (Engine::UI::Label* l = m_Num.Get())
        l->set_text("");
}

// A null item is accepted: the item part is skipped, while unit price, id, time and cost icon are
// still drawn and m_MallData is left at its defaults.
void BrowseGoodItem::SetData(std::shared_ptr<Item> item, std::int32_t unit, std::int32_t total,
                             std::int64_t id, std::int32_t time, std::int32_t costtype) {
    m_unit = unit;
    m_total = total;
    // Hidden first because a row can be filled again; the arrow comes back only if the new item
    // earns it.
    if (Engine::UI::Sprite* up = m_up.Get())
        up->sceneObject()->set_active(false);
    if (item) {
        if (item->GetItemType() == kEquipItem)
            SetEquipUp(*item);
        SetNum(item->number());
        if (Engine::SceneObject* mask = m_mask.Get())
            mask->set_active(ItemCellRules::CannotUse(*item));
        // Must be set before the wing step below, as SetWingEquipState returns at once without a
        // current item.
        m_CurrentItem = item;
        AuctionRows::ShowItem(*item, m_Icon.Get(), m_Que.Get(), m_name.Get(), m_StrengthLevel.Get(),
                              m_StrengthLevelBg.Get());
        if (Engine::UI::Label* l = m_Level.Get()) {
            const std::int32_t use = item->UseLevel();
            const std::int32_t zs = item->ZsLevel();
            // The text depends on which levels are non-zero: 60 and 2 show both, 60 and 0 only the
            // use level, 0 and 2 only the second one, and 0 and 0 empty the label.
            if (use != 0 && zs != 0)
                l->set_text("Lv:" + Format(GameHelpers::Language(1011647), use, zs));
            else if (use != 0)
                l->set_text("Lv:" + Format(GameHelpers::Language(10113), use));
            else if (zs != 0)
                l->set_text("Lv：" + Format(GameHelpers::Language(1011635), zs));
            else
                l->set_text("");
        }
        if (item->GetItemType() == kWingSuit) {
            _placeDef = WingEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID());
            // An item without a wing definition skips this and keeps the arrow hidden and the mask
            // set above.
            if (_placeDef)
                SetWingEquipState(_placeDef->m_place);
        }
    }
    if (Engine::UI::Label* l = m_Unit.Get())
        l->set_text(std::to_string(unit));
    m_id = id;
    if (Engine::UI::Label* l = m_Time.Get())
        l->set_text(GameHelpers::TimeShow(time));
    if (Engine::UI::Sprite* s = m_CostType.Get())
        s->set_spriteName(AuctionRows::CostIcon(costtype));
    // Starts from a fresh object so that nothing of the previous listing remains. The cost type is
    // narrowed to 16 bits, which is ample for the codes 2 and 3.
    m_MallData = MallData();
    if (item)
        m_MallData.Init(*item, unit, static_cast<std::int16_t>(costtype), item->number(), m_id);
}

void BrowseGoodItem::SetNum(std::int32_t number) {
    if (Engine::UI::Label* l = m_Num.Get())
        l->set_text(ItemCellRules::CountText(number));
}

void BrowseGoodItem::SetEquipUp(const Item& item) {
    Engine::UI::Sprite* arrow = m_up.Get();
    if (!arrow || ItemCellRules::NotForPlayer(item))
        return;
    // Comes before the comparisons, which only replace the sprite with the down arrow or a blank.
    // With an empty slot, for a pair even just one, the picture set here stays.
    ItemCellRules::OpenUpArrow(*arrow);
    const EquipMents& worn = GameHelpers::playerData().m_equips;
    const std::int32_t f = item.Fighting();
    const std::int32_t part = item.Equipment();
    if (part == kRingCode || part == kBraceletCode) {
        const bool ring = part == kRingCode;
        const auto left = worn.GetEquipMentItem(ring ? EquipPart::LeftRing : EquipPart::LeftBracelet);
        const auto right = worn.GetEquipMentItem(ring ? EquipPart::RightRing : EquipPart::RightBracelet);
        if (left && right) {
            const std::int32_t a = left->Fighting();
            const std::int32_t b = right->Fighting();
            // The weaker worn piece decides. For a new piece of 100, worn pieces of 100 and 120
            // give a blank, 120 and 130 the down arrow, and 90 and 130 keep the up arrow.
            if ((a == f && b >= f) || (b == f && a >= f))
                arrow->set_spriteName("");
            else if (f < a && f < b)
                arrow->set_spriteName(kDownArrow);
        }
    } else if (const auto piece = worn.GetEquipMentItem(part)) {
        if (f < piece->Fighting())
            arrow->set_spriteName(kDownArrow);
        else if (f == piece->Fighting())
            arrow->set_spriteName("");
    }
    // Reached for equal strength too, where the object is active but its sprite name is empty.
    arrow->sceneObject()->set_active(true);
}

void BrowseGoodItem::SetWingEquipState(std::int32_t place) {
    // Acts only when the row's wing item belongs to the given place; SetData passes the item's own
    // place, so its call gets through.
    if (!m_CurrentItem || !_placeDef || _placeDef->m_place != place)
        return;
    const UIWingMgr& wings = UIWingMgr::instance();
    if (Engine::UI::Sprite* up = m_up.Get())
        up->sceneObject()->set_active(wings.isShowMark(m_CurrentItem->ItemID()));
    // Overrides the mask that SetData took from CannotUse.
    if (Engine::SceneObject* mask = m_mask.Get())
        mask->set_active(wings.isShowMask(m_CurrentItem->ItemID()));
}

void BrowseGoodItem::GoodItemCallBack(Engine::SceneObject* go) {
    (void)go;
    // Activated before the event, so the buy panel is already on when the selection is announced.
    if (Engine::SceneObject* panel = buyPanel.Get())
        panel->set_active(true);
    // Sends a copy, so refilling this row later does not change the offer a listener has kept.
    UIEM::instance().OnEvent(UIEventEnum::Mall_ItemSelete, std::make_shared<MallData>(m_MallData));
}

void BrowseGoodItem::GoodIconCallBack(Engine::SceneObject* go) {
    (void)go;
    // OpenTips returns on a null item, so a click before any item was set does nothing.
    AuctionRows::OpenTips(m_CurrentItem, static_cast<int>(eShowGoodTipsType::SHOW_COMPER), true);
}
