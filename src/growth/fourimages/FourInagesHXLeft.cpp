/*
 * Runs the change page, which shows one chosen item with its rate, the item it turns into and the
 * cost, and sends the change request. FreshDataShow is the single entry for a new choice or an
 * empty slot, and keeps the widgets, m_curItemData and the manager's m_curSelectHuanHuaItem in
 * step. OnClickHX hands the item id to FourInagesMgr, whose reply handler answers through the two
 * events bound in OnCreate: one refreshes the slot, the other plays the success effect.
 */
#include "growth/fourimages/FourInagesHXLeft.h"

#include <vector>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "core/audio/AudioManager.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/fourimages/FourInagesTips.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"

// The members left out of this list, m_curItemData, m_fourDef, doudou and qianghuachenggong, are
// filled by the code while the page runs.
const Engine::ClassInfo<FourInagesHXLeft> FourInagesHXLeft::s_class =
    Engine::ClassInfo<FourInagesHXLeft>("FourInagesHXLeft")
        .Field("m_curIcon", &FourInagesHXLeft::m_curIcon)
        .Field("m_curQua", &FourInagesHXLeft::m_curQua)
        .Field("m_curCount", &FourInagesHXLeft::m_curCount)
        .Field("m_precent", &FourInagesHXLeft::m_precent)
        .Field("m_newItem", &FourInagesHXLeft::m_newItem)
        .Field("m_costItemName", &FourInagesHXLeft::m_costItemName)
        .Field("m_costItem", &FourInagesHXLeft::m_costItem)
        .Field("m_costlbl", &FourInagesHXLeft::m_costlbl)
        .Field("m_title", &FourInagesHXLeft::m_title)
        .Field("m_huaxingTips", &FourInagesHXLeft::m_huaxingTips)
        .Field("m_tips", &FourInagesHXLeft::m_tips)
        .Field("effectScale", &FourInagesHXLeft::effectScale)
        .Field("effectPos", &FourInagesHXLeft::effectPos)
        .Method("OnClickCurItem", &FourInagesHXLeft::OnClickCurItem)
        .Method("OnClickHX", &FourInagesHXLeft::OnClickHX);

namespace {

using WidgetSet::SetText;

using WidgetSet::SetSprite;

}  // namespace

// Dividing by 100.0 keeps the fraction; an integer division would turn 1250 into 12 and lose the
// half percent.
std::string FourInagesHXLeft::RateText(std::int32_t rate) {
    return DoubleText(rate / 100.0) + "%";
}

void FourInagesHXLeft::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::FourInagesRefreshHuanXingLeft, this, &FourInagesHXLeft::FreshDataShow);
    hub.AddEvent(UIEventEnum::FourInagesHuaXingOk, this, &FourInagesHXLeft::ShowOkEffect);
    SetText(m_title, GameHelpers::Language(8308156));
    SetText(m_huaxingTips, GameHelpers::Language(8308157));
}

// Mirrors OnCreate with the same keys, object and methods, so the hub keeps no handler that points
// at a destroyed page.
void FourInagesHXLeft::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::FourInagesRefreshHuanXingLeft, this, &FourInagesHXLeft::FreshDataShow);
    hub.RemoveEvent(UIEventEnum::FourInagesHuaXingOk, this, &FourInagesHXLeft::ShowOkEffect);
}

// The page starts with an empty slot each time it is enabled; the null item also clears the
// manager's selection.
void FourInagesHXLeft::OnEnable() {
    FreshDataShow(nullptr);
}

// Clears the widgets only. m_curItemData and the manager's selection are set by FreshDataShow, so
// call that with null to empty the slot fully.
void FourInagesHXLeft::ResetData() {
    SetSprite(m_curIcon, "");
    SetSprite(m_curQua, "");
    SetText(m_curCount, "");
    SetText(m_precent, "");
    // The rate and its word stand only once a piece is chosen.
    if (Engine::UI::Label* rate = m_precent.Get())
        rate->sceneObject()->set_active(false);
    if (Prop* p = m_newItem.Get())
        p->ClearData();
    if (Prop* p = m_costItem.Get())
        p->ClearData();
    SetText(m_costItemName, "");
    SetText(m_costlbl, "");
    ShowCost(false);
}

// The cost row (its name, its item and the count held) stands only once a piece is chosen.
void FourInagesHXLeft::ShowCost(bool shown) {
    if (Engine::UI::Label* name = m_costItemName.Get())
        name->sceneObject()->set_active(shown);
    if (Engine::UI::Label* count = m_costlbl.Get())
        count->sceneObject()->set_active(shown);
    if (Prop* item = m_costItem.Get())
        item->sceneObject()->set_active(shown);
}

// The manager's selection is stored before the closing event is raised, so a handler that reads it
// there finds the new item. A null item takes the reset path.
void FourInagesHXLeft::FreshDataShow(std::shared_ptr<Item> item) {
    FourInagesMgr::instance().m_curSelectHuanHuaItem = item;
    m_curItemData = item;
    if (!item) {
        ResetData();
    } else {
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(item->ItemID());
        if (def) {
            SetSprite(m_curIcon, def->m_bagicon);
            SetSprite(m_curQua, GameHelpers::instance().GetQualityIconName(def->m_quality));
        }
        SetText(m_curCount, std::to_string(item->number()));
        m_fourDef = FourPowerDefManagerInstance::instance().GetDataByID(item->ItemID());
        // The rate, the result and the cost all come from this row; the icon and the count above
        // do not depend on it.
        if (m_fourDef) {
            SetText(m_precent, RateText(m_fourDef->m_success_rate));
            if (Engine::UI::Label* rate = m_precent.Get())
                rate->sceneObject()->set_active(true);
            if (Prop* p = m_newItem.Get())
                p->Set(PropData(m_fourDef->m_nextID, 1, false));
            // The cost is a comma-separated pair, item id then amount: "1001,5" asks for five of
            // item 1001. A shorter list leaves the cost row untouched.
            const std::vector<std::int32_t> cost =
                TableHelper::NormalDecodeToInt(m_fourDef->m_sublimation_consume, ',');
            if (cost.size() >= 2) {
                const std::int32_t costId = cost[0], needed = cost[1];
                if (Prop* p = m_costItem.Get())
                    p->Set(PropData(costId, needed, false));
                const ItemDef* costDef = ItemDefManagerInstance::instance().GetDataByID(costId);
                SetText(m_costItemName, (costDef ? costDef->m_name : std::string()) + ":");
                // Counts what the player holds of the cost item. Holding 3 of 5 gives "3/5" in
                // red; 5 of 5 is already enough and turns green.
                const std::int64_t owned = GameHelpers::playerData().m_items.GetPackageIDItemNum(costId);
                const std::string count = std::to_string(owned) + "/" + std::to_string(needed);
                // A light red, to read on the page's dark face.
                SetText(m_costlbl, Format(owned >= needed ? "[63e74d]{0}[-]" : "[ff8080]{0}[-]", count));
                ShowCost(true);
            }
        }
    }
    // Raised for a null item too, so the bag list is told when the slot empties as well as when it
    // fills.
    UIEM::instance().OnEvent(UIEventEnum::FourInagesRefreshRight);
}

void FourInagesHXLeft::OnClickCurItem() {
    if (m_curItemData)
        if (FourInagesTips* tips = m_tips.Get())
            tips->SetData(m_curItemData->ItemID(), FourInagesTips::kChangeSlot, false);
}

// Only sends the request; the page changes when FourInagesMgr::RecHuanHua handles the reply.
void FourInagesHXLeft::OnClickHX() {
    if (m_curItemData)
        FourInagesMgr::instance().ReqHuanHua(m_curItemData->ItemID());
}

void FourInagesHXLeft::ShowOkEffect() {
    AudioPlayHelper::PlaySFX(4011);
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_huaxingchenggong", 1);
    if (!effect)
        return;
    Engine::Transform* t = effect->sceneObject()->transform();
    // Parent first: the position and scale set below are local, so they are then measured from
    // effectPos.
    if (Engine::Transform* at = effectPos.Get())
        t->SetParent(at, false);
    t->set_localPosition({0, 0, 0});
    const float s = static_cast<float>(effectScale);
    t->set_localScale({s, s, s});
    qianghuachenggong = true;
    effect->AutoRemoveActive();
    doudou = Engine::Ref<ParticleSystemBase>(effect);
}
