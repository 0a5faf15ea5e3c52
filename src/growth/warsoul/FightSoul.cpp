/*
 * Switches the tabs of the war-soul window and fills the tips panel that its pages share. A page
 * calls ShwoTips through FightSoul::mIns, which loads the soul into FightSoulTips and then picks
 * the buttons. Those buttons lead back out: equipping goes to AddSoul, hunting returns to the
 * first tab, and feeding raises an event with the soul's id. Reminders run separately: OnStart
 * registers two red dots whose callbacks switch the marks on and off, and OnDestroy removes them.
 */
#include "growth/warsoul/FightSoul.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/WarSoulDefManager.h"
#include "growth/GrowthTabs.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/warsoul/AddSoul.h"
#include "growth/warsoul/FightSoulHeCheng.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/warsoul/UIFightSoul.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/units/GamePlayerInfo.h"

// m_CfgData and m_inBag are not registered, since SetData sets them each time a soul is shown.
const Engine::ClassInfo<FightSoulTips> FightSoulTips::s_class =
    Engine::ClassInfo<FightSoulTips>("FightSoulTips")
        .Field("m_SQName", &FightSoulTips::m_SQName)
        .Field("m_Jie", &FightSoulTips::m_Jie)
        .Field("m_Icon", &FightSoulTips::m_Icon)
        .Field("m_Qua", &FightSoulTips::m_Qua)
        .Field("m_Star", &FightSoulTips::m_Star)
        .Field("m_Attr1", &FightSoulTips::m_Attr1)
        .Field("m_Attr2", &FightSoulTips::m_Attr2)
        .Field("m_BtnObj", &FightSoulTips::m_BtnObj)
        .Field("m_BtnTR", &FightSoulTips::m_BtnTR)
        .Method("OnClose", &FightSoulTips::OnClose)
        .Method("OnClickZB", &FightSoulTips::OnClickZB)
        .Method("OnShootSoul", &FightSoulTips::OnShootSoul)
        .Method("OnClickTouRu", &FightSoulTips::OnClickTouRu);

const Engine::ClassInfo<FightSoul> FightSoul::s_class =
    Engine::ClassInfo<FightSoul>("FightSoul")
        .Field("mToggles", &FightSoul::mToggles)
        .Field("mPanels", &FightSoul::mPanels)
        .Field("m_Tips", &FightSoul::m_Tips)
        .Field("m_HeCheng", &FightSoul::m_HeCheng)
        .Field("m_HeChengReminder", &FightSoul::m_HeChengReminder)
        .Field("m_TabHeChengReminder", &FightSoul::m_TabHeChengReminder)
        .Field("m_shootSoulReminder", &FightSoul::m_shootSoulReminder)
        .Method("OnClickShootSoul", &FightSoul::OnClickShootSoul)
        .Method("OnClickAddSoul", &FightSoul::OnClickAddSoul)
        .Method("OnClickRebirthSoul", &FightSoul::OnClickRebirthSoul)
        .Method("OnClickCompouseSoul", &FightSoul::OnClickCompouseSoul)
        .Method("Close", &FightSoul::Close);

// Set in OnCreate and cleared in OnDestroy; callers such as the compose rows test it for null
// before asking for tips.
FightSoul* FightSoul::mIns = nullptr;

using UICommon::UICommonMethod;

// An id without a table row becomes a null pointer, which the other overload ignores.
void FightSoulTips::SetData(std::int32_t id, bool inBag) {
    SetData(WarSoulDefManagerInstance::instance().GetDataByID(id), inBag);
}

void FightSoulTips::SetData(const WarSoulDef* def, bool inBag) {
    // A null soul leaves the panel as it was, including m_CfgData, so the buttons go on acting on
    // the soul shown before.
    if (!def)
        return;
    m_CfgData = def;
    UICommonMethod::SetLabel(m_SQName.Get(), std::string(def->m_desc));
    UICommonMethod::SetLabel(m_Jie.Get(), std::to_string(def->m_level) + GameHelpers::Language(1010990));
    UICommonMethod::SetSprite(m_Icon.Get(), std::string(def->m_icon));
    UICommonMethod::SetSprite(m_Qua.Get(), "ui_common_equip_quality_0" + std::to_string(def->m_stage));
    // Five stars fill the sprite completely, so an m_star of 3 gives 0.6. Without the cast the
    // integer division would give 0 for anything below 5.
    if (Engine::UI::Sprite* star = m_Star.Get())
        star->set_fillAmount(static_cast<float>(def->m_star) / 5.0f);
    m_inBag = inBag;
    // Sets only m_BtnObj and leaves m_BtnTR alone. A caller that wants a particular set of buttons
    // has to call HideBtn after SetData, or this line would override its choice.
    UICommonMethod::SetActive(m_BtnObj.Get(), inBag);
    sceneObject()->set_active(true);
    // Both labels are emptied first, so a soul with one attribute line, or none, does not keep
    // lines from the soul shown before.
    UICommonMethod::SetLabel(m_Attr1.Get(), "");
    UICommonMethod::SetLabel(m_Attr2.Get(), "");
    // The first line goes to the first label, every later one to the second.
    Engine::UI::Label* current = m_Attr1.Get();
    const auto line = [&](const std::string& text) {
        if (current)
            current->set_text(text);
        current = m_Attr2.Get();
    };
    float min = 0;
    float max = 0;
    // The line appears only when GetAttackAtts reports an attack, and it shows the maximum.
    // Careers other than 1 and 2 all take the third text.
    if (def->GetAttackAtts(min, max)) {
        const std::int32_t career = GameHelpers::playerInfo().m_career;
        const int format = career == 1 ? 1011186 : career == 2 ? 1011371 : 1013234;
        line(Format(GameHelpers::Language(format), max));
    }
    // Life and defences are stored in hundredths, so a value of 250 is passed to the text as 2.5.
    // Values of zero or less produce no line.
    if (def->m_hp > 0)
        line(Format(GameHelpers::Language(1013235), static_cast<float>(def->m_hp) / 100.0f));
    if (def->m_def > 0)
        line(Format(GameHelpers::Language(1011187), static_cast<float>(def->m_def) / 100.0f));
    if (def->m_magic_def > 0)
        line(Format(GameHelpers::Language(1011373), static_cast<float>(def->m_magic_def) / 100.0f));
}

void FightSoulTips::HideBtn(int type) {
    // Types outside 1 to 3 change nothing. Within the range at most one group is on: 1 shows
    // m_BtnObj, 2 shows m_BtnTR, and 3 matches neither test and hides both.
    if (type < 1 || type > 3)
        return;
    UICommonMethod::SetActive(m_BtnObj.Get(), type == 1);
    UICommonMethod::SetActive(m_BtnTR.Get(), type == 2);
}

void FightSoulTips::OnClose() {
    sceneObject()->set_active(false);
}

void FightSoulTips::OnClickZB() {
    // Closing only hides the panel and keeps m_CfgData, so the soul can still be read afterwards.
    // The other two button handlers rely on the same order.
    OnClose();
    // The add page registers itself once it was created; before that there is nothing to wear on.
    if (AddSoul::mIns && m_CfgData)
        AddSoul::mIns->TakeonEquip(*m_CfgData);
}

void FightSoulTips::OnShootSoul() {
    OnClose();
    // Only a soul shown from the bag leads to the hunt tab; for others the button just closes the
    // panel.
    if (m_inBag && FightSoul::mIns)
        FightSoul::mIns->OnClickShootSoul();
}

void FightSoulTips::OnClickTouRu() {
    OnClose();
    // The feed page is not called directly: the id travels with the event, and whoever listens
    // decides what to do with it.
    if (m_CfgData)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::FightSoul_EquipGet, m_CfgData->m_id);
}

void FightSoul::OnCreate() {
    mIns = this;
}

void FightSoul::OnStart() {
    using namespace RedDot;
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    // The callbacks hold a Ref instead of a bare this and test it on each call, so a reminder
    // update that finds no window does nothing.
    Engine::Ref<FightSoul> self(this);
    dots.InitRedDot(std::make_shared<ZRedDotShootSoul>(ZRedDotEnum::ShootSoul,
                                                       [self](bool on) {
                                                           if (FightSoul* c = self.Get())
                                                               c->ShowHideShootSoulRed(on);
                                                       }),
                    this);
    dots.InitRedDot(std::make_shared<ZRedDotFightSoulHC>(ZRedDotEnum::FightSoulSoulHC,
                                                         [self](bool on) {
                                                             if (FightSoul* c = self.Get())
                                                                 c->ShoHideHCRed(on);
                                                         }),
                    this);
    // Both dots are evaluated once after registration, so the marks start in the right state
    // without waiting for a change in the data.
    dots.UpdateRedDot(ZRedDotEnum::FightSoulSoulHC);
    dots.UpdateRedDot(ZRedDotEnum::ShootSoul);
}

void FightSoul::OnEnable() {
    // Each time the window is enabled it starts on the hunt tab, whatever tab was open before.
    OnClickShootSoul();
}

void FightSoul::OnDestroy() {
    // A newer window may already have registered itself, in which case its pointer is kept.
    if (mIns == this)
        mIns = nullptr;
    // The manager may already be gone when the window is torn down, so its existence is checked
    // before the dots are removed.
    if (RedDot::ZRedDotMgr::HasInstance()) {
        RedDot::ZRedDotMgr::instance().RemoveRedDot(RedDot::ZRedDotEnum::ShootSoul);
        RedDot::ZRedDotMgr::instance().RemoveRedDot(RedDot::ZRedDotEnum::FightSoulSoulHC);
    }
}

void FightSoul::OnClickBtn(int index) {
    // Plain tab switch without the compose page; the four named handlers below use the variant
    // that receives it.
    Growth::ShowTab(mToggles, mPanels, index);
}

void FightSoul::OnClickShootSoul() {
    // The 0 is the tab to show and the 3 is the index of the compose tab, the same index that
    // OnClickCompouseSoul opens. If the tabs are reordered, both numbers change in all four
    // handlers.
    Growth::ShowTabWithCompose(mToggles, mPanels, 0, 3, m_HeCheng.Get());
}

void FightSoul::OnClickAddSoul() {
    Growth::ShowTabWithCompose(mToggles, mPanels, 1, 3, m_HeCheng.Get());
}

void FightSoul::OnClickRebirthSoul() {
    Growth::ShowTabWithCompose(mToggles, mPanels, 2, 3, m_HeCheng.Get());
}

void FightSoul::OnClickCompouseSoul() {
    Growth::ShowTabWithCompose(mToggles, mPanels, 3, 3, m_HeCheng.Get());
}

void FightSoul::ShwoTips(const WarSoulDef* def, bool inBag) {
    // The order matters: SetData switches m_BtnObj by itself, and HideBtn then settles both button
    // groups.
    if (FightSoulTips* tips = m_Tips.Get()) {
        tips->SetData(def, inBag);
        // Equip and hunt act on a soul the bag holds: a soul shown from elsewhere (a compose
        // row's product, a hunt result) offers neither.
        tips->HideBtn(inBag ? 1 : 3);
    }
}

void FightSoul::ShowHideShootSoulRed(bool show) {
    UICommonMethod::SetActive(m_shootSoulReminder.Get(), show);
}

void FightSoul::ShoHideHCRed(bool show) {
    UICommonMethod::SetActive(m_HeChengReminder.Get(), show);
    // This list is rebuilt by FightSoulMgr::CheckCanHC and holds the soul types that can be
    // composed now. Mark i stands for type i + 1, so a list of 1 and 3 lights marks 0 and 2 and
    // turns the rest off.
    const auto& types = FightSoulMgr::instance().m_currentTypeList;
    for (std::size_t i = 0; i < m_TabHeChengReminder.size(); ++i)
        UICommonMethod::SetActive(
            m_TabHeChengReminder[i].Get(),
            std::find(types.begin(), types.end(), static_cast<int>(i) + 1) != types.end());
}

void FightSoul::Close() {
    UIManager::instance().CloseUI<UIFightSoul>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
