/*
 * Runs the artifact window with its four tabs and the tips that open over it. Red dots are created
 * in OnStart and removed in OnDestroy, and their callbacks switch the marks on the buttons. The
 * tips keep the config row they show, so that their buttons can act on it after they close. The
 * two parts reach each other through the window's m_Tips and the static Artifact::mIns, which is
 * null while no window exists.
 */
#include "growth/artifact/Artifact.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/ArtifactDefManager.h"
#include "growth/GrowthTabs.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/artifact/ArtifactHeCheng.h"
#include "growth/artifact/ArtifactItem.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/artifact/ArtifactShenQi.h"
#include "growth/artifact/UIArtifact.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/units/GamePlayerInfo.h"

// Besides the widgets this lists the three click handlers; the stored config row and the bag flag
// are plain runtime state and are not published.
const Engine::ClassInfo<ArtifactTips> ArtifactTips::s_class =
    Engine::ClassInfo<ArtifactTips>("ArtifactTips")
        .Field("m_SQName", &ArtifactTips::m_SQName)
        .Field("m_Jie", &ArtifactTips::m_Jie)
        .Field("m_Icon", &ArtifactTips::m_Icon)
        .Field("m_Qua", &ArtifactTips::m_Qua)
        .Field("m_Star", &ArtifactTips::m_Star)
        .Field("m_Attr1", &ArtifactTips::m_Attr1)
        .Field("m_Attr2", &ArtifactTips::m_Attr2)
        .Field("m_ZL", &ArtifactTips::m_ZL)
        .Field("m_BtnObj", &ArtifactTips::m_BtnObj)
        .Method("OnClose", &ArtifactTips::OnClose)
        .Method("OnClickZB", &ArtifactTips::OnClickZB)
        .Method("OnClickLianQi", &ArtifactTips::OnClickLianQi);

const Engine::ClassInfo<Artifact> Artifact::s_class =
    Engine::ClassInfo<Artifact>("Artifact")
        .Field("mToggles", &Artifact::mToggles)
        .Field("mPanels", &Artifact::mPanels)
        .Field("m_Tips", &Artifact::m_Tips)
        .Field("m_HeCheng", &Artifact::m_HeCheng)
        .Field("m_HeChengReminder", &Artifact::m_HeChengReminder)
        .Field("m_TabHeChengReminder", &Artifact::m_TabHeChengReminder)
        .Field("m_LianQiReminder", &Artifact::m_LianQiReminder)
        .Field("m_ShenQiReminder", &Artifact::m_ShenQiReminder)
        .Method("OnClickLianQi", &Artifact::OnClickLianQi)
        .Method("OnClickShenQi", &Artifact::OnClickShenQi)
        .Method("OnClickRongLian", &Artifact::OnClickRongLian)
        .Method("OnClickHeCheng", &Artifact::OnClickHeCheng)
        .Method("Close", &Artifact::Close);

// Set in OnCreate and cleared in OnDestroy, so users must test it for null.
Artifact* Artifact::mIns = nullptr;

using UICommon::UICommonMethod;

void ArtifactTips::SetData(std::int32_t id, bool inBag) {
    SetData(ArtifactDefManagerInstance::instance().GetDataByID(id), inBag);
}

void ArtifactTips::SetData(const ArtifactDef* def, bool inBag) {
    // A missing row leaves the tips as they are, neither opened nor closed.
    if (!def)
        return;
    // Only the pointer is kept, and OnClickZB reads it later, so the config row has to stay loaded
    // while the tips may be used.
    m_CfgData = def;
    UICommonMethod::SetLabel(m_SQName.Get(), std::string(def->m_desc));
    UICommonMethod::SetLabel(m_Jie.Get(), std::to_string(def->m_level) + GameHelpers::Language(1010990));
    UICommonMethod::SetSprite(m_Icon.Get(), std::string(def->m_icon));
    UICommonMethod::SetSprite(m_Qua.Get(), ArtifactItem::QualityFrame(def->m_stage));
    ArtifactItem::ShowStars(m_Star.Get(), def->m_star);
    m_inBag = inBag;
    // The buttons belong to artifacts in the bag; for others the tips are just for reading.
    UICommonMethod::SetActive(m_BtnObj.Get(), inBag);
    sceneObject()->set_active(true);
    UICommonMethod::SetLabel(m_ZL.Get(), std::to_string(def->m_power));
    // Both labels are emptied first, since an artifact may have one attribute or none and would
    // otherwise keep the text of the one shown before.
    UICommonMethod::SetLabel(m_Attr1.Get(), "");
    UICommonMethod::SetLabel(m_Attr2.Get(), "");
    // The first line goes to the first label, every later one to the second.
    Engine::UI::Label* current = m_Attr1.Get();
    // Moves on to the second label after the first call, even if the first label is missing, so
    // the later lines do not depend on it.
    const auto line = [&](const std::string& text) {
        if (current)
            current->set_text(text);
        current = m_Attr2.Get();
    };
    std::int32_t min = 0;
    std::int32_t max = 0;
    if (def->GetAttackAtts(min, max)) {
        const std::int32_t career = GameHelpers::playerInfo().m_career;
        // The attack line is worded by the player's career, not by the artifact: one text for
        // career 1, one for 2 and a third for the rest.
        const int format = career == 1 ? 1011694 : career == 2 ? 1011697 : 1011699;
        line(Format(GameHelpers::Language(format), min, max));
    }
    // Attributes of 0 get no line. Without an attack value the health line is the first and so
    // lands in the first label.
    if (def->m_hp > 0)
        line(Format(GameHelpers::Language(1011696), def->m_hp));
    if (def->m_def > 0)
        line(Format(GameHelpers::Language(1011695), def->m_def));
    if (def->m_magic_def > 0)
        line(Format(GameHelpers::Language(1011698), def->m_magic_def));
}

void ArtifactTips::OnClose() {
    sceneObject()->set_active(false);
}

void ArtifactTips::OnClickZB() {
    // Closing only hides the object; m_CfgData survives it and can still be passed on below.
    OnClose();
    if (ArtifactShenQi::mIns && m_CfgData)
        ArtifactShenQi::mIns->TakeonEquip(*m_CfgData);
}

void ArtifactTips::OnClickLianQi() {
    OnClose();
    // The flag from the last SetData is tested again, so tips opened for reading do not switch the
    // window's tab.
    if (m_inBag && Artifact::mIns)
        Artifact::mIns->OnClickLianQi();
}

void Artifact::OnCreate() {
    mIns = this;
}

void Artifact::OnStart() {
    using namespace RedDot;
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    // The callbacks capture this reference instead of a bare pointer and do nothing when it yields
    // null.
    Engine::Ref<Artifact> self(this);
    const auto node = [&](auto made) { dots.InitRedDot(made, this); };
    node(std::make_shared<ZRedDotArtifactHC>(ZRedDotEnum::ArtifactHC, [self](bool on) {
        if (Artifact* a = self.Get())
            a->ShowHideHCReminder(on);
    }));
    node(std::make_shared<ZRedDotArtifactLQ>(ZRedDotEnum::ArtifactLQ, [self](bool on) {
        if (Artifact* a = self.Get())
            a->ShowHideLQReminder(on);
    }));
    node(std::make_shared<ZRedDotArtifactSQ>(ZRedDotEnum::ArtifactSQ, [self](bool on) {
        if (Artifact* a = self.Get())
            a->ShowHideSQReminder(on);
    }));
    // Asks for a first evaluation once all three dots are registered, so the marks do not wait for
    // the next change.
    dots.UpdateRedDot({ZRedDotEnum::ArtifactHC, ZRedDotEnum::ArtifactLQ, ZRedDotEnum::ArtifactSQ});
}

void Artifact::OnEnable() {
    // The window opens on the first tab each time, whatever was shown last.
    OnClickLianQi();
}

void Artifact::OnDestroy() {
    // If a newer window has already put itself into mIns, the old one must not clear it.
    if (mIns == this)
        mIns = nullptr;
    // Tests for the manager first, because it may already be gone when the window is destroyed.
    if (RedDot::ZRedDotMgr::HasInstance())
        for (auto key : {RedDot::ZRedDotEnum::ArtifactHC, RedDot::ZRedDotEnum::ArtifactLQ,
                         RedDot::ZRedDotEnum::ArtifactSQ})
            RedDot::ZRedDotMgr::instance().RemoveRedDot(key);
}

// Switches by a plain index and, unlike the four handlers below, does not pass the compose page
// along.
void Artifact::OnClickBtn(int index) {
    Growth::ShowTab(mToggles, mPanels, index);
}

void Artifact::OnClickLianQi() {
    // The handlers pass their own tab index, 0 to 3, then the index of the compose tab, which is 3
    // in each call. Adding a tab before it means changing that number in all four.
    Growth::ShowTabWithCompose(mToggles, mPanels, 0, 3, m_HeCheng.Get());
}

void Artifact::OnClickShenQi() {
    Growth::ShowTabWithCompose(mToggles, mPanels, 1, 3, m_HeCheng.Get());
}

void Artifact::OnClickRongLian() {
    Growth::ShowTabWithCompose(mToggles, mPanels, 2, 3, m_HeCheng.Get());
}

void Artifact::OnClickHeCheng() {
    Growth::ShowTabWithCompose(mToggles, mPanels, 3, 3, m_HeCheng.Get());
}

void Artifact::ShowHideHCReminder(bool show) {
    UICommonMethod::SetActive(m_HeChengReminder.Get(), show);
    // The marks on the compose tabs come from the type list and not from the show flag. Types
    // count from 1 and tabs from 0, so a list holding 1 and 3 marks tabs 0 and 2.
    const auto& types = ArtifactMgr::instance().m_currentTypeList;
    for (std::size_t i = 0; i < m_TabHeChengReminder.size(); ++i)
        UICommonMethod::SetActive(
            m_TabHeChengReminder[i].Get(),
            std::find(types.begin(), types.end(), static_cast<int>(i) + 1) != types.end());
}

void Artifact::ShowHideLQReminder(bool show) {
    UICommonMethod::SetActive(m_LianQiReminder.Get(), show);
}

void Artifact::ShowHideSQReminder(bool show) {
    UICommonMethod::SetActive(m_ShenQiReminder.Get(), show);
}

void Artifact::ShwoTips(const ArtifactDef* def, bool inBag) {
    // Without a tips widget the request is dropped silently.
    if (ArtifactTips* tips = m_Tips.Get())
        tips->SetData(def, inBag);
}

void Artifact::Close() {
    // Closes the UIArtifact panel through the manager rather than hiding this object.
    UIManager::instance().CloseUI<UIArtifact>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
