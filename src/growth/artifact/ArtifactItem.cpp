/*
 * Fills an artifact cell from the config table and decides what a tap on it does. The same class
 * serves bag cells, worn slots and refine results, told apart by InBag and InLianQiResult. Init
 * shows an artifact and ReSet empties the cell; m_CfgData, null when empty, is what OnClick later
 * reads to choose between tips, taking off and equipping.
 */
#include "growth/artifact/ArtifactItem.h"

#include <string>

#include "config/ArtifactDefManager.h"
#include "growth/artifact/Artifact.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/artifact/ArtifactShenQi.h"
#include "helpers/UICommonMethod.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

const Engine::ClassInfo<ArtifactItem> ArtifactItem::s_class =
    Engine::ClassInfo<ArtifactItem>("ArtifactItem")
        .Field("m_Icon", &ArtifactItem::m_Icon)
        .Field("m_Quality", &ArtifactItem::m_Quality)
        .Field("m_Count", &ArtifactItem::m_Count)
        .Field("m_Star", &ArtifactItem::m_Star)
        .Field("m_Arrow", &ArtifactItem::m_Arrow)
        .Field("m_SQCount", &ArtifactItem::m_SQCount)
        .Field("m_Type", &ArtifactItem::m_Type)
        .Field("InBag", &ArtifactItem::InBag)
        .Field("InLianQiResult", &ArtifactItem::InLianQiResult)
        .Method("OnClick", &ArtifactItem::OnClick);

using UICommon::UICommonMethod;

void ArtifactItem::ShowStars(Engine::UI::Sprite* bar, std::int32_t stars) {
    if (!bar)
        return;
    // Three stars fill 0.6 of the bar. The float divisor matters, as integer division would give 0
    // for anything below five.
    bar->set_fillAmount(static_cast<float>(stars) / 5.0f);
    std::string text;
    // Stops at five signs even when the table gives more; zero stars leave the text empty, which
    // clears a reused cell.
    for (std::int32_t i = 0; i < stars && i < 5; ++i)
        text += "\u2605";
    if (Engine::Transform* label = bar->transform()->Find("Stars"))
        UICommonMethod::SetLabel(label->sceneObject()->GetComponent<Engine::UI::Label>(), text);
}

void ArtifactItem::SetArrow(bool shown) {
    Engine::UI::TweenAlpha* arrow = m_Arrow.Get();
    if (!arrow)
        return;
    UICommonMethod::SetActive(arrow->sceneObject(), shown);
    // Rewound before playing, so a cell that is filled again starts its fade from the beginning.
    if (shown) {
        arrow->ResetToBeginning();
        arrow->PlayForward();
    }
}

void ArtifactItem::Init(std::int32_t id, std::int32_t count) {
    Init(ArtifactDefManagerInstance::instance().GetDataByID(id), count);
}

void ArtifactItem::Init(const ArtifactDef* def, std::int32_t count) {
    if (!def) {
        // An artifact the table does not know shows as an empty cell.
        ReSet();
        return;
    }
    Show();
    // Undoes the ReSet of a bag cell, which switches the collider off; without this a reused cell
    // would ignore taps.
    Tappable(true);
    m_CfgData = def;
    m_SQCount = count;
    UICommonMethod::SetSprite(m_Icon.Get(), std::string(def->m_icon));
    UICommonMethod::SetSprite(m_Quality.Get(), QualityFrame(def->m_stage));
    UICommonMethod::SetLabel(m_Count.Get(), std::to_string(count));
    ShowStars(m_Star.Get(), def->m_star);
    if (InBag) {
        const ArtifactDef* worn = ArtifactMgr::instance().GetEquipShenqiByType(def->m_type);
        // The arrow marks an upgrade: against a worn level 3, a level 4 artifact gets it and
        // another level 3 does not. With nothing of that type worn, it is shown too.
        SetArrow(!(worn && def->m_level <= worn->m_level));
    }
}

// Empties the cell but leaves it visible. A worn slot keeps its collider, because tapping an empty
// slot is how OnClick reaches AutoEquip.
void ArtifactItem::ReSet() {
    UICommonMethod::SetSprite(m_Icon.Get(), "");
    UICommonMethod::SetSprite(m_Quality.Get(), "");
    m_CfgData = nullptr;
    m_SQCount = 1;
    UICommonMethod::SetLabel(m_Count.Get(), "");
    ShowStars(m_Star.Get(), 0);
    if (InBag && m_Arrow.Get())
        UICommonMethod::SetActive(m_Arrow->sceneObject(), false);
    // An empty bag cell is only its face: nothing to tap.
    if (InBag)
        Tappable(false);
    Show();
}

void ArtifactItem::Tappable(bool on) {
    // A cell without a collider is left as it is.
    if (auto* collider = GetComponent<Engine::BoxCollider>())
        collider->set_enabled(on);
}

void ArtifactItem::Show() {
    if (!sceneObject()->active())
        sceneObject()->set_active(true);
}

void ArtifactItem::Hide() {
    sceneObject()->set_active(false);
}

// Clones this cell's own scene object, so the copy has the same layout. Returns null when no copy
// is made or it lacks the component.
ArtifactItem* ArtifactItem::CreateArtifactItem() {
    Engine::SceneObject* copy = UICommonMethod::CreateNewObj(sceneObject());
    return copy ? copy->GetComponent<ArtifactItem>() : nullptr;
}

// A filled cell is handled first: refine results show tips without the bag flag, worn slots take
// the artifact off, and bag cells show tips with the flag. InLianQiResult is tested before InBag,
// so it wins whatever InBag holds.
void ArtifactItem::OnClick() {
    if (m_CfgData) {
        if (InLianQiResult) {
            if (Artifact::mIns)
                Artifact::mIns->ShwoTips(m_CfgData, false);
        } else if (!InBag) {
            if (ArtifactShenQi::mIns)
                ArtifactShenQi::mIns->TakeoffEquip(*this);
        } else if (Artifact::mIns) {
            Artifact::mIns->ShwoTips(m_CfgData, true);
        }
        return;
    }
    // Reached only by an empty cell. A slot needs a nonzero m_Type to be equipped from here.
    if (!InBag && m_Type != 0 && ArtifactShenQi::mIns)
        ArtifactShenQi::mIns->AutoEquip(*this);
}
