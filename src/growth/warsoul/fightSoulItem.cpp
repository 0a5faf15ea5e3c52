/*
 * Drives one war-soul cell through two states: filled by Init from a WarSoulDef row and a count,
 * or emptied by ReSet, which Init also falls back on when the id has no row. _def tells the states
 * apart and decides what a tap does, while the layout flags InBag, InRebirthBag, InRebirthSelelct
 * and InShootSoulResult choose between the pages. FightSoulMgr supplies the shared state: the worn
 * souls for the arrow, the counts before a feed for the flash, and isRebirth, which blocks taps.
 */
#include "growth/warsoul/fightSoulItem.h"

#include <string>

#include "config/WarSoulDefManager.h"
#include "growth/warsoul/AddSoul.h"
#include "growth/warsoul/FightSoul.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/BoxCollider.h"
#include "platform/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"

// _def is not registered as a field: Init points it at a table row and ReSet clears it.
const Engine::ClassInfo<fightSoulItem> fightSoulItem::s_class =
    Engine::ClassInfo<fightSoulItem>("fightSoulItem")
        .Field("m_Icon", &fightSoulItem::m_Icon)
        .Field("m_Quality", &fightSoulItem::m_Quality)
        .Field("m_Count", &fightSoulItem::m_Count)
        .Field("m_Star", &fightSoulItem::m_Star)
        .Field("m_Arrow", &fightSoulItem::m_Arrow)
        .Field("m_equipedName", &fightSoulItem::m_equipedName)
        .Field("m_SQCount", &fightSoulItem::m_SQCount)
        .Field("m_Type", &fightSoulItem::m_Type)
        .Field("InBag", &fightSoulItem::InBag)
        .Field("InShootSoulResult", &fightSoulItem::InShootSoulResult)
        .Field("InRebirthBag", &fightSoulItem::InRebirthBag)
        .Field("InRebirthSelelct", &fightSoulItem::InRebirthSelelct)
        .Field("m_sucEffect", &fightSoulItem::m_sucEffect)
        .Field("m_failEffect", &fightSoulItem::m_failEffect)
        .Field("m_recoverEffect", &fightSoulItem::m_recoverEffect)
        .Field("_selectindex", &fightSoulItem::_selectindex)
        .Method("OnClick", &fightSoulItem::OnClick);

using UICommon::UICommonMethod;

// Showing rewinds the tween first, so the fade starts from its beginning even on a cell whose
// arrow has already played.
void fightSoulItem::SetArrow(bool shown) {
    Engine::UI::TweenAlpha* arrow = m_Arrow.Get();
    if (!arrow)
        return;
    UICommonMethod::SetActive(arrow->sceneObject(), shown);
    if (shown) {
        arrow->ResetToBeginning();
        arrow->PlayForward();
    }
}

void fightSoulItem::Init(std::int32_t configId, std::int32_t count) {
    const WarSoulDef* row = WarSoulDefManagerInstance::instance().GetDataByID(configId);
    if (!row) {
        // A soul the table does not know shows as an empty cell.
        ReSet();
        return;
    }
    Show();
    // Must be set before ShowEffect runs below, because that compares this count with the one held
    // before the feed.
    m_SQCount = count;
    _def = row;
    // Undoes ReSet, which switches the collider off on bag cells; without this a reused cell would
    // ignore taps.
    if (auto* box = GetComponent<Engine::BoxCollider>())
        box->set_enabled(true);
    UICommonMethod::SetSprite(m_Icon.Get(), std::string(row->m_icon));
    UICommonMethod::SetSprite(m_Quality.Get(), GameHelpers::instance().GetQualityIconName(row->m_stage));
    UICommonMethod::SetLabel(m_Count.Get(), std::to_string(count));
    // The fill is the share of five stars: m_star 3 gives 3 / 5 = 0.6.
    if (Engine::UI::Sprite* star = m_Star.Get())
        star->set_fillAmount(static_cast<float>(row->m_star) / 5.0f);
    if (Engine::UI::Label* caption = m_equipedName.Get())
        UICommonMethod::SetActive(caption->sceneObject(), false);
    FightSoulMgr& mgr = FightSoulMgr::instance();
    if (InBag || InRebirthBag) {
        // The arrow marks a soul that beats the worn one of its type. Against a level 5 soul in
        // the bag, a worn level 5 or 6 hides it, while a worn level 4 or no worn soul shows it.
        const WarSoulDef* worn = mgr.GetEquipFightSoulByType(row->m_type);
        SetArrow(!(worn && worn->m_level >= row->m_level));
    }
    if (InRebirthBag && mgr.isRebirth)
        ShowEffect(configId);
}

void fightSoulItem::ReSet() {
    UICommonMethod::SetSprite(m_Icon.Get(), "");
    UICommonMethod::SetSprite(m_Quality.Get(), "");
    m_SQCount = 1;
    UICommonMethod::SetLabel(m_Count.Get(), "");
    if (Engine::UI::Sprite* star = m_Star.Get())
        star->set_fillAmount(0);
    _def = nullptr;
    if (Engine::UI::Label* caption = m_equipedName.Get())
        UICommonMethod::SetActive(caption->sceneObject(), true);
    if ((InBag || InRebirthBag) && m_Arrow.Get())
        UICommonMethod::SetActive(m_Arrow->sceneObject(), false);
    // An empty bag cell holds nothing to tap; an empty body slot still wears the best soul.
    if (InBag || InRebirthBag)
        if (auto* box = GetComponent<Engine::BoxCollider>())
            box->set_enabled(false);
    // An emptied cell stays visible; a caller that wants it gone has to call Hide afterwards.
    Show();
}

void fightSoulItem::Show() {
    if (!sceneObject()->active())
        sceneObject()->set_active(true);
}

void fightSoulItem::Hide() {
    sceneObject()->set_active(false);
}

// Clones this cell's own scene object, so the copy starts from the same layout. Returns null when
// the clone fails or carries no fightSoulItem.
fightSoulItem* fightSoulItem::CreateSoulItem() {
    Engine::SceneObject* copy = UICommonMethod::CreateNewObj(sceneObject());
    return copy ? copy->GetComponent<fightSoulItem>() : nullptr;
}

void fightSoulItem::ShowEffect(std::int32_t id) {
    // Find gives null for an id that was not in the bag before. With 3 before, a count of 5
    // flashes and a count of 3 does not.
    const std::int32_t* before = FightSoulMgr::instance()._preBagItemDic.Find(id);
    if (before && *before >= m_SQCount)
        return;
    StartRoutine(Flash());
}

Engine::Routine fightSoulItem::Flash() {
    co_await Engine::Seconds{0};
    UICommonMethod::SetActive(m_recoverEffect.Get(), true);
    co_await Engine::Seconds{0.8f};
    UICommonMethod::SetActive(m_recoverEffect.Get(), false);
}

void fightSoulItem::OnClick() {
    FightSoulMgr& mgr = FightSoulMgr::instance();
    if (mgr.isRebirth)
        return;
    // The order of the tests matters, as a cell may carry more than one flag and InBag is true by
    // default. A filled cell with none of the flags is treated as a body slot and taken off.
    if (_def) {
        if (InRebirthSelelct) {
            UIEM::instance().OnEvent<std::int32_t, std::int32_t>(UIEventEnum::FightSoul_EquipPut, _def->m_id,
                                                                 _selectindex);
            return;
        }
        FightSoul* container = FightSoul::mIns;
        if (InRebirthBag) {
            if (container && container->m_Tips.Get()) {
                container->m_Tips->SetData(_def->m_id, true);
                container->m_Tips->HideBtn(2);
            }
            return;
        }
        if (InShootSoulResult) {
            if (container) {
                container->ShwoTips(_def, false);
                if (container->m_Tips.Get())
                    container->m_Tips->HideBtn(3);
            }
        } else if (InBag) {
            if (container)
                container->ShwoTips(_def, true);
        } else if (AddSoul::mIns) {
            AddSoul::mIns->TakeoffEquip(*this);
        }
        return;
    }
    // Only an empty slot outside the bag with a nonzero m_Type asks for an automatic equip.
    if (!InBag && m_Type != 0 && AddSoul::mIns)
        AddSoul::mIns->AutoEquip(*this);
}
