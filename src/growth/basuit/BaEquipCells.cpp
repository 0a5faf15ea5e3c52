/*
 * Runs two kinds of cell for suit equipment: a recipe row and a decompose cell. InitData parses a
 * recipe's award and costs, shows them against the package, and remembers in canCompouse whether
 * the shown costs can be paid; OnClickHeCheng relies on that remembered answer. SetData,
 * RemoveData and Hide switch a decompose cell between filled, blank and invisible. A click on a
 * filled cell either opens the item's tips or takes the item out of BaEquipMgr's SelectItemList,
 * depending on isInbag.
 */
#include "growth/basuit/BaEquipCells.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaEquipMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/store/ItemManager.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<BaEquipCompouseItem> BaEquipCompouseItem::s_class =
    Engine::ClassInfo<BaEquipCompouseItem>("BaEquipCompouseItem")
        .Field("m_title", &BaEquipCompouseItem::m_title)
        .Field("m_lbls", &BaEquipCompouseItem::m_lbls)
        .Field("m_costList", &BaEquipCompouseItem::m_costList)
        .Field("m_award", &BaEquipCompouseItem::m_award)
        .Method("OnClickHeCheng", &BaEquipCompouseItem::OnClickHeCheng);

const Engine::ClassInfo<BaEquipDeCompouseItem> BaEquipDeCompouseItem::s_class =
    Engine::ClassInfo<BaEquipDeCompouseItem>("BaEquipDeCompouseItem")
        .Field("m_icon", &BaEquipDeCompouseItem::m_icon)
        .Field("m_num", &BaEquipDeCompouseItem::m_num)
        .Field("m_qua", &BaEquipDeCompouseItem::m_qua)
        .Field("m_mark", &BaEquipDeCompouseItem::m_mark)
        .Field("m_mask", &BaEquipDeCompouseItem::m_mask)
        .Field("isInbag", &BaEquipDeCompouseItem::isInbag)
        .Method("ItemCallBackHandler", &BaEquipDeCompouseItem::ItemCallBackHandler);

namespace {

struct Entry {
    std::int32_t id = 0, count = 0;
    bool bound = false;
};

// "id,count,bind": bind 1 is bound; a short entry reads as id 0.
Entry Parse(std::string_view text) {
    // "1001,3,1" reads as id 1001, count 3, bound; "1001,3" is the same but unbound, and "1001"
    // alone falls back to id 0 and count 0.
    const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(text, ',');
    Entry e;
    if (parts.size() >= 2) {
        e.id = parts[0];
        e.count = parts[1];
        e.bound = parts.size() >= 3 && parts[2] == 1;
    }
    return e;
}

using WidgetSet::SetActive;

using FloatingText::Post;

}  // namespace

// --- recipe ---

void BaEquipCompouseItem::InitData(const BaEquipComposeDef* def) {
    sceneObject()->set_active(true);
    // A null recipe is stored too, which makes the row's button do nothing; the labels and props
    // are then left as they were.
    _curDef = def;
    if (!def)
        return;
    const Entry award = Parse(def->m_award.view());
    _itemDef = ItemDefManagerInstance::instance().GetDataByID(award.id);
    if (Engine::UI::Label* title = m_title.Get())
        title->set_text(_itemDef ? Format(GameHelpers::GetColorFormatByQuality(_itemDef->m_quality),
                                          std::string(_itemDef->m_name.view()))
                                 : std::string());
    if (Prop* prop = m_award.Get())
        prop->Set(PropData(award.id, award.count, award.bound));
    const std::vector<std::string> costs = TableHelper::NormalDecode(def->m_consume.view());
    const ItemManager& bag = GameHelpers::playerData().m_items;
    // Starts true, and one short cost turns it false for the whole recipe. The answer is a
    // snapshot, so InitData has to run again when the package changes.
    canCompouse = true;
    for (std::size_t i = 0; i < m_costList.size(); ++i) {
        Prop* slot = m_costList[i].Get();
        // Slots past the recipe's last cost are emptied, since a reused row may still show a
        // longer recipe.
        if (i >= costs.size()) {
            if (slot)
                slot->Reset();
            continue;
        }
        const Entry cost = Parse(costs[i]);
        if (slot)
            slot->Set(PropData(cost.id, cost.count, cost.bound));
        const std::int64_t have = bag.GetPackageIDItemNum(cost.id);
        // Having 3 of 5 shows a red 3/5 and blocks the button, while 5 of 5 is enough and shows
        // green.
        const bool shortOf = have < cost.count;
        if (shortOf)
            canCompouse = false;
        if (Engine::UI::Label* label = i < m_lbls.size() ? m_lbls[i].Get() : nullptr)
            // Light enough to read on the recipe row's dark ground.
            label->set_text(Format(shortOf ? "[ff6b6b]{0}/{1}[-]" : "[63e74e]{0}/{1}[-]", have, cost.count));
    }
}

void BaEquipCompouseItem::OnClickHeCheng() {
    if (!_curDef)
        return;
    if (!canCompouse) {
        Post(1010798);
        return;
    }
    // The award needs a free box in the package, which is checked before asking the server; the
    // request itself carries just the recipe id.
    if (GameHelpers::playerData().GetNullBoxCount() <= 0) {
        Post(70094);
        return;
    }
    BaEquipMgr::instance().ReqCompouse(_curDef->m_id);
}

// --- decompose cell ---

void BaEquipDeCompouseItem::OnCreate() {
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text({});
}

void BaEquipDeCompouseItem::SetData(const std::shared_ptr<Item>& item) {
    sceneObject()->set_active(true);
    m_CurrentItem = item;
    // Without an item the cell is shown but its widgets are not touched; RemoveData is what blanks
    // them.
    if (!item)
        return;
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text(std::to_string(item->number()));
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(item->Icon());
    if (Engine::UI::Sprite* q = m_qua.Get())
        q->set_spriteName(GameHelpers::instance().GetQualityIconName(item->Quality()));
    SetActive(m_mark.Get(), false);
    SetActive(m_mask.Get(), false);
    _baDef = BaEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID());
    SetActive(m_mark.Get(), BaEquipMgr::instance().isShowMark(item->ItemID()));
    SetActive(m_mask.Get(), BaEquipMgr::isShowMask(item->ItemID(), item->UseLevel()));
}

void BaEquipDeCompouseItem::RemoveData() {
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text({});
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName({});
    if (Engine::UI::Sprite* q = m_qua.Get())
        q->set_spriteName({});
    SetActive(m_mark.Get(), false);
    SetActive(m_mask.Get(), false);
    // A blank cell stays visible, unlike one put away by Hide; both drop the item, so a click
    // finds nothing to act on.
    sceneObject()->set_active(true);
    m_CurrentItem.reset();
    _baDef = nullptr;
}

void BaEquipDeCompouseItem::Hide() {
    sceneObject()->set_active(false);
    m_CurrentItem.reset();
}

void BaEquipDeCompouseItem::ItemCallBackHandler() {
    if (!m_CurrentItem)
        return;
    if (isInbag) {
        if (UIGoodsTips* tips =
                UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_BAEQUIPTAKEINFENJIE, m_CurrentItem, false);
        return;
    }
    auto& list = BaEquipMgr::instance().SelectItemList;
    // Matches the shared pointer, not the item id, so of two items with the same id only the one
    // in this cell is removed.
    const auto it = std::find(list.begin(), list.end(), m_CurrentItem);
    if (it == list.end())
        return;
    // The item leaves the manager's own list before the event, so listeners that read
    // SelectItemList no longer find it.
    list.erase(it);
    UIEM::instance().OnEvent(UIEventEnum::BaEquipDecompouseFresh);
}

BaEquipDeCompouseItem* BaEquipDeCompouseItem::CreateEquipItem() {
    // The copy goes under the same parent as this cell; callers must expect null when cloning
    // fails or yields no such component.
    Engine::SceneObject* clone = Engine::SceneObject::Instantiate(*sceneObject(), transform()->parent());
    return clone ? clone->GetComponent<BaEquipDeCompouseItem>() : nullptr;
}
