/*
 * Runs the tab switching of the samsara window and its reminder marks. Choosing a tab goes through
 * Begin, then the page's own show call, then End; Begin and End bracket the change so that the
 * panel leaves and rejoins the UI manager's bookkeeping around it. Pages other than the level page
 * are instantiated under m_parentTrans on first use and found again through their Ref. The
 * SamsaraShow event leads to the level tab, and the red dot manager drives the marks through
 * callbacks set up in OnCreate.
 */
#include "growth/samsara/SamsaraPanel.h"

#include "core/DebugHelper.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/samsara/SamsaraEquip.h"
#include "growth/samsara/SamsaraJinJie.h"
#include "growth/samsara/SamsaraLh.h"
#include "growth/samsara/SamsaraLunHuiBoss.h"
#include "growth/samsara/SamsaraMJ.h"
#include "growth/samsara/UISamsara.h"
#include "helpers/WidgetSet.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

// Registers the fields and click methods by name. m_precheck and the four pages loaded on demand
// are left out because the code fills them at run time.
const Engine::ClassInfo<SamsaraPanel> SamsaraPanel::s_class =
    Engine::ClassInfo<SamsaraPanel>("SamsaraPanel")
        .Field("m_check1", &SamsaraPanel::m_check1)
        .Field("m_check2", &SamsaraPanel::m_check2)
        .Field("m_check3", &SamsaraPanel::m_check3)
        .Field("m_check4", &SamsaraPanel::m_check4)
        .Field("m_check5", &SamsaraPanel::m_check5)
        .Field("m_lh", &SamsaraPanel::m_lh)
        .Field("m_zsRed", &SamsaraPanel::m_zsRed)
        .Field("m_ldRed", &SamsaraPanel::m_ldRed)
        .Field("m_mjRed", &SamsaraPanel::m_mjRed)
        .Field("m_parentTrans", &SamsaraPanel::m_parentTrans)
        .Method("OnClickLunHui", &SamsaraPanel::OnClickLunHui)
        .Method("OnClickTaoZhuang", &SamsaraPanel::OnClickTaoZhuang)
        .Method("OnClickJinJie", &SamsaraPanel::OnClickJinJie)
        .Method("OnClickLiuDaoLunHui", &SamsaraPanel::OnClickLiuDaoLunHui)
        .Method("OnClickMiJing", &SamsaraPanel::OnClickMiJing)
        .Method("OnClickClose", &SamsaraPanel::OnClickClose);

namespace {

using WidgetSet::SetActive;

}  // namespace

// What is added here must be taken back in OnDestroy: one event listener and three red dots.
void SamsaraPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SamsaraShow, this, &SamsaraPanel::Show);
    Engine::Ref<SamsaraPanel> self(this);
    // Turns a member function into the callback a red dot takes. It captures a Ref instead of
    // this, so a call that comes after the panel is gone finds null and does nothing.
    const auto node = [self](void (SamsaraPanel::*show)(bool)) {
        return [self, show](bool on) {
            if (SamsaraPanel* panel = self.Get())
                (panel->*show)(on);
        };
    };
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotSamsara>(ZRedDotEnum::SamsaraZS,
                                                             node(&SamsaraPanel::ShowSamsaraZSReminder)),
                    this);
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotSamsara>(ZRedDotEnum::SamsaraLD,
                                                             node(&SamsaraPanel::ShowSamsaraLDReminder)),
                    this);
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotSamsara>(ZRedDotEnum::SamasaraMJ,
                                                             node(&SamsaraPanel::ShowSamsaraMJReminder)),
                    this);
}

void SamsaraPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraShow, this, &SamsaraPanel::Show);
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    dots.RemoveRedDot(ZRedDotEnum::SamsaraZS);
    dots.RemoveRedDot(ZRedDotEnum::SamasaraMJ);
    dots.RemoveRedDot(ZRedDotEnum::SamsaraLD);
}

void SamsaraPanel::Show() {
    OnClickLunHui();
}

// The old mark is hidden before the new one is shown, because both are the same object when a tab
// is chosen twice, and the reverse order would leave it dark. Pages are hidden here, before the
// tab loads its own, so a freshly made page stays visible.
void SamsaraPanel::Begin(const Engine::Ref<Engine::SceneObject>& check) {
    UIManager::LeavePanel(transform());
    SetActive(m_precheck.Get(), false);
    m_precheck = check;
    SetActive(m_precheck.Get(), true);
    ClearState();
}

void SamsaraPanel::End() {
    UIManager::JoinPanel(transform());
}

// Returns null when the layout or the holder is missing; the error is logged only with
// m_debugError on. m_loads goes up only after an instance really exists.
Engine::SceneObject* SamsaraPanel::LoadUI(const std::string& path) {
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/" + path);
    Engine::SceneObject* holder = m_parentTrans.Get();
    if (!prefab || !holder) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "samsara page has no layout: " + path, false);
        return nullptr;
    }
    Engine::SceneObject* obj = prefab->Instantiate(holder->transform());
    if (!obj)
        return nullptr;
    ++m_loads;
    obj->set_active(true);
    // Position and scale are reset after parenting, so the page sits at the holder's origin at its
    // normal size.
    obj->transform()->set_localPosition({0, 0, 0});
    obj->transform()->set_localScale({1, 1, 1});
    return obj;
}

// Loads at most once per successful page: a filled Ref skips LoadUI, while a failed load leaves it
// empty and the next choice of the tab tries again. The search includes inactive children. A page
// that is already kept is returned as it is, without being switched on.
template <class Page>
Page* SamsaraPanel::Loaded(Engine::Ref<Page>& page, const char* layout) {
    if (!page.Get())
        if (Engine::SceneObject* obj = LoadUI(layout))
            page = Engine::Ref<Page>(obj->GetComponentInChildren<Page>(true));
    return page.Get();
}

// Hides the direct children of the holder but destroys none, which is what lets the page Refs stay
// valid between tabs.
void SamsaraPanel::ClearState() {
    Engine::SceneObject* holder = m_parentTrans.Get();
    if (!holder)
        return;
    Engine::Transform* t = holder->transform();
    for (int i = 0; i < t->childCount(); ++i)
        t->GetChild(i)->sceneObject()->set_active(false);
}

// The level page comes from the registered m_lh field, so no load is needed.
void SamsaraPanel::OnClickLunHui() {
    Begin(m_check1);
    if (SamsaraLh* page = m_lh.Get())
        page->InitShow();
    End();
}

// If the page cannot be had, the tab is still marked and End still runs, so the LeavePanel in
// Begin always gets its JoinPanel. The other loaded tabs follow the same pattern.
void SamsaraPanel::OnClickTaoZhuang() {
    Begin(m_check2);
    if (SamsaraEquip* page = Loaded(m_equip, "samsaraEquipPanel"))
        page->Show();
    End();
}

void SamsaraPanel::OnClickJinJie() {
    Begin(m_check3);
    if (SamsaraJinJie* page = Loaded(m_jinJie, "SamsaraJinJie"))
        page->InitShow();
    End();
}

void SamsaraPanel::OnClickLiuDaoLunHui() {
    Begin(m_check4);
    if (SamsaraLunHuiBoss* page = Loaded(m_lhBoss, "SamsaraLunHuiBoss"))
        page->InitData();
    End();
}

void SamsaraPanel::OnClickMiJing() {
    Begin(m_check5);
    if (SamsaraMJ* page = Loaded(m_mj, "SamsaraMJ"))
        page->InitData();
    End();
}

void SamsaraPanel::OnClickClose() {
    UIManager::instance().CloseUI<UISamsara>(ePanelShowStyle::Nomal);
}

void SamsaraPanel::ShowSamsaraZSReminder(bool isShow) {
    SetActive(m_zsRed.Get(), isShow);
}

void SamsaraPanel::ShowSamsaraLDReminder(bool isShow) {
    SetActive(m_ldRed.Get(), isShow);
}

void SamsaraPanel::ShowSamsaraMJReminder(bool isShow) {
    SetActive(m_mjRed.Get(), isShow);
}
