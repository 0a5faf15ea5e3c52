/*
 * Presents the bag's samsara pieces that can advance, shows the chosen one in detail and sends the
 * advance request for it. FreshShow is the hub: it stores the choice, fills the detail cells,
 * works out canLevelUp and ends by calling List, which rebuilds the cells without the chosen
 * piece. InitShow, OnClickNowItem and the SamsaraEquipJinJieFresh event lead there, so detail and
 * list change together. OnClickJinJie then reads the state left behind, and the server's answer
 * comes back through JinJieResult.
 */
#include "growth/samsara/SamsaraJinJie.h"

#include <string>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/samsara/SamsaraEquipDecompouseWnd.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<SamsaraJinJie> SamsaraJinJie::s_class =
    Engine::ClassInfo<SamsaraJinJie>("SamsaraJinJie")
        .Field("m_curIcon", &SamsaraJinJie::m_curIcon)
        .Field("m_curQuality", &SamsaraJinJie::m_curQuality)
        .Field("m_newProp", &SamsaraJinJie::m_newProp)
        .Field("m_costItem", &SamsaraJinJie::m_costItem)
        .Field("m_ratioLbl", &SamsaraJinJie::m_ratioLbl)
        .Field("m_costCount", &SamsaraJinJie::m_costCount)
        .Field("m_scroll", &SamsaraJinJie::m_scroll)
        .Field("m_grid", &SamsaraJinJie::m_grid)
        .Field("mEquipItemList", &SamsaraJinJie::mEquipItemList)
        .Field("m_effect", &SamsaraJinJie::m_effect)
        .Field("m_empty", &SamsaraJinJie::m_empty)
        .Field("m_advance", &SamsaraJinJie::m_advance)
        .Method("OnClickNowItem", &SamsaraJinJie::OnClickNowItem)
        .Method("OnClickJinJie", &SamsaraJinJie::OnClickJinJie);

namespace {

std::int32_t Int(std::string_view piece) {
    std::int32_t v = 0;
    TableHelper::TryParseInt32(piece, v);
    return v;
}

using FloatingText::Post;

// The rate group: the rate label's parent.
void ShowRate(const Engine::Ref<Engine::UI::Label>& rate, bool on) {
    // The parent is switched, not the label itself, so whatever shares the group goes with it. An
    // unset label or one without a parent changes nothing.
    Engine::UI::Label* label = rate.Get();
    Engine::Transform* group = label ? label->transform()->parent() : nullptr;
    if (group)
        group->sceneObject()->set_active(on);
}

}  // namespace

void SamsaraJinJie::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SamsaraEquipJinJieFresh, this, &SamsaraJinJie::FreshShow);
    UIEM::instance().AddEvent(UIEventEnum::SamsaraEquipJinjieResult, this, &SamsaraJinJie::JinJieResult);
}

// Each RemoveEvent repeats the event, object and method given in OnCreate; a listener left behind
// would still point at the destroyed page.
void SamsaraJinJie::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraEquipJinJieFresh, this, &SamsaraJinJie::FreshShow);
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraEquipJinjieResult, this, &SamsaraJinJie::JinJieResult);
}

// Integer division does the rounding: 16 gives 18 / 3 * 3 = 18, 18 gives 20 / 3 * 3 = 18, and 19
// gives 21.
std::size_t SamsaraJinJie::CellCount(std::size_t pieces) {
    return pieces <= 15 ? 15 : (pieces + 2) / 3 * 3;
}

void SamsaraJinJie::InitShow() {
    if (Engine::SceneObject* effect = m_effect.Get())
        effect->set_active(false);
    sceneObject()->set_active(true);
    FreshShow(nullptr);
    // Reset after FreshShow has settled how many cells are shown. FreshShow does not reset the
    // scroll view itself.
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

// A null item clears the choice. The detail part must run before List, which reads m_noContainsId
// and m_curSelectItem.
void SamsaraJinJie::FreshShow(const std::shared_ptr<Item>& equipItem) {
    m_curSelectItem = equipItem;
    m_curDef = nullptr;
    if (equipItem) {
        m_noContainsId = equipItem->ItemID();
        ShowRate(m_ratioLbl, true);
        m_curDef = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(equipItem->ItemID());
        m_curItemDef = ItemDefManagerInstance::instance().GetDataByID(equipItem->ItemID());
        if (Engine::UI::Sprite* icon = m_curIcon.Get())
            icon->set_spriteName(m_curItemDef ? std::string(m_curItemDef->m_bagicon) : std::string());
        if (Engine::UI::Sprite* quality = m_curQuality.Get())
            quality->set_spriteName(
                GameHelpers::instance().GetQualityIconName(m_curItemDef ? m_curItemDef->m_quality : 0));
        // Starts as false so that a piece without a SamsaraEquipmentDef row cannot inherit the
        // answer of the piece chosen before it.
        canLevelUp = false;
        if (m_curDef) {
            if (Engine::UI::Label* rate = m_ratioLbl.Get())
                rate->set_text(std::to_string(m_curDef->m_advancedRate) + "%");
            if (Prop* product = m_newProp.Get())
                product->Set(PropData(m_curDef->m_nextId, 1, false));
            // The cell reads id, count, flag: "500,3,1" means item 500, three needed, and true
            // passed on to PropData. Without a count, need is 0 and the cost is always covered.
            const auto parts = SplitCell(m_curDef->m_advancedConsume, ',');
            const std::int32_t costId = Int(parts[0]);
            const std::int32_t need = parts.size() > 1 ? Int(parts[1]) : 0;
            if (Prop* cost = m_costItem.Get())
                cost->Set(PropData(costId, 1, parts.size() > 2 && Int(parts[2]) == 1));
            const std::int64_t owned = GameHelpers::playerData().m_items.GetPackageIDItemNum(costId);
            canLevelUp = owned >= need;
            if (Engine::UI::Label* count = m_costCount.Get()) {
                count->set_text(
                    Format(canLevelUp ? "[63e74e]{0}/{1}[-]" : "[e5223e]{0}/{1}[-]", owned, need));
                // Switched on again because the branch for an empty choice hides it.
                count->sceneObject()->set_active(true);
            }
        }
    } else {
        if (Engine::UI::Sprite* icon = m_curIcon.Get())
            icon->set_spriteName("");
        if (Engine::UI::Sprite* quality = m_curQuality.Get())
            quality->set_spriteName("");
        if (Prop* product = m_newProp.Get())
            product->Reset();
        if (Prop* cost = m_costItem.Get())
            cost->Reset();
        ShowRate(m_ratioLbl, false);
        // Nothing chosen costs nothing: no blank count under the empty cost cell.
        if (Engine::UI::Label* count = m_costCount.Get()) {
            count->set_text("");
            count->sceneObject()->set_active(false);
        }
    }
    List();
}

void SamsaraJinJie::List() {
    allList.clear();
    const auto& pieces = SamsaraEquipmentDefManagerInstance::instance();
    for (const auto& item : GameHelpers::playerData().m_items.GetPackageLunHuiEquipItemList()) {
        const SamsaraEquipmentDef* row = item ? pieces.GetDataByID(item->ItemID()) : nullptr;
        // A piece without a row, or with an advance rate of 0, cannot advance and is not listed.
        if (!row || row->m_advancedRate == 0)
            continue;
        // Leaves out one piece with the chosen id, the first in bag order, then zeroes the id so
        // that duplicates stay: of three alike, two are listed.
        if (m_noContainsId != 0 && item->ItemID() == m_noContainsId) {
            m_noContainsId = 0;
            continue;
        }
        allList.push_back(item);
    }
    const std::size_t n = CellCount(allList.size());
    // Cells are cloned from the first one and kept for later calls. A missing first cell or a
    // failed clone ends the growth.
    while (mEquipItemList.size() < n && !mEquipItemList.empty() && mEquipItemList[0].Get()) {
        SamsaraEquipDecompouseItem* clone = mEquipItemList[0]->CreateEquipItem();
        if (!clone)
            break;
        mEquipItemList.emplace_back(clone);
    }
    // With 16 pieces n is 18: cells 0 to 15 are filled, 16 and 17 blanked. If 10 pieces remain
    // later, n is 15, so 10 to 14 are blanked and 15 to 17 hidden.
    for (std::size_t i = 0; i < mEquipItemList.size(); ++i) {
        SamsaraEquipDecompouseItem* cell = mEquipItemList[i].Get();
        if (!cell)
            continue;
        if (i < allList.size())
            cell->SetData(allList[i]);
        else if (i < n)
            cell->RemoveData();
        else
            cell->Hide();
    }
    // The chosen piece is left out of the list: it is not "nothing to advance".
    if (Engine::SceneObject* empty = m_empty.Get())
        empty->set_active(allList.empty() && !m_curSelectItem);
    // The chosen piece may be the last one, with allList empty, and the button must stay for it.
    if (Engine::SceneObject* advance = m_advance.Get())
        advance->set_active(!allList.empty() || m_curSelectItem);
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void SamsaraJinJie::OnClickNowItem() {
    FreshShow(nullptr);
}

void SamsaraJinJie::OnClickJinJie() {
    // The choice is tested first because clearing it does not reset canLevelUp, which may still
    // hold the previous piece's answer.
    if (!m_curSelectItem) {
        Post(886811);
        return;
    }
    if (!canLevelUp) {
        Post(1010798);
        return;
    }
    // The bag position, unlike the item id, tells two pieces of the same kind apart.
    SamsaraMgr::instance().ReqEquipJinJie(m_curSelectItem->PackagePos());
}

void SamsaraJinJie::JinJieResult(std::int32_t rec) {
    if (rec != 0) {
        Post(1011439);
        return;
    }
    // Switching off and on restarts an effect still active from an earlier success. The list and
    // detail are not touched here.
    if (Engine::SceneObject* effect = m_effect.Get()) {
        effect->set_active(false);
        effect->set_active(true);
    }
}
