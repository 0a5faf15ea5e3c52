/*
 * Loads the in-game HUD layout, looks up its parts and passes event requests on to them. OnStart
 * subscribes and asks for the layout; OnLoaded gets the result and has FindParts fill the
 * references. An event may arrive while those are still empty, so the handlers check them before
 * use. When StoreReviewMgr::Review() is not 0, the look-up is skipped and the part references stay
 * empty, so OnDestroy has no parts to remove. A failed load or a missing required child ends in
 * ShowStartProblem.
 */
#include "ui/hud/UIMain.h"

#include <stdexcept>

#include "core/DebugHelper.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "shop/MallManager.h"
#include "social/AcrossCloudArrowManager.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/BottomButton.h"
#include "ui/hud/ControlKey.h"
#include "ui/hud/HeroButton.h"
#include "ui/hud/MainHeadInfo.h"
#include "ui/hud/MinChat.h"
#include "ui/hud/MinHpMp.h"
#include "ui/hud/MinMissionParty.h"
#include "ui/hud/OtherHeadInfo.h"
#include "ui/hud/Progress.h"
#include "ui/hud/RightButton.h"
#include "ui/hud/TopRightButtons.h"
#include "world/combat/ui/SkillButton.h"
#include "world/scene/MinMap.h"
#include "world/scene/SceneServices.h"

const Engine::ClassInfo<UIMain> UIMain::s_class = Engine::ClassInfo<UIMain>("UIMain");

namespace {

// A child the look-up needs; a missing one ends the look-up.
Engine::Transform& Required(Engine::Transform& clone, const char* path) {
    Engine::Transform* node = clone.Find(path);
    if (!node)
        throw std::runtime_error(std::string("no child at \"") + path + "\"");
    return *node;
}

// A missing child throws, but a child without the component just gives null. FindParts relies on
// that difference for the skill bar.
template <class T>
T* Part(Engine::Transform& clone, const char* path) {
    return Required(clone, path).sceneObject()->GetComponent<T>();
}

// An empty reference is passed over, which covers parts never reached because the look-up stopped
// early.
template <class T>
void DestroyPart(const Engine::Ref<T>& part) {
    if (T* p = part.Get())
        Engine::Destroy(p->sceneObject());
}

}  // namespace

void UIMain::OnStart() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::FindWayShow, this, &UIMain::SetFindWay);
    ui.AddEvent(UIEventEnum::Guild_Purgatory_Hide_MianUI_Task, this, &UIMain::HideTaskAndTeam);
    ui.AddEvent(UIEventEnum::Hide_TopRightButton, this, &UIMain::HideTopRight);
    // OnDestroy takes the handlers off only if this is set, so a window destroyed before OnStart
    // removes nothing.
    m_subscribed = true;
    const std::string name = StoreReviewMgr::CheckUIMain(ResName);
    // The callback holds a Ref rather than a bare this, because the window may be gone by the time
    // the layout arrives; Get then gives null and the result is dropped.
    Engine::Ref<UIMain> self(this);
    LoadLayout(name, name, [self](bool success, Engine::SceneObject* clone) {
        if (UIMain* view = self.Get())
            view->OnLoaded(success, clone);
    });
}

void UIMain::OnLoaded(bool success, Engine::SceneObject* clone) {
    // The review layout carries its own HUD.
    if (StoreReviewMgr::Review() != 0)
        return;
    // Without the HUD the player has no stick, no skills and no way out of the world: the game
    // stops and says why, as it does for the login road's windows.
    if (!success || !clone) {
        ShowStartProblem(LayoutProblemText(ResName));
        return;
    }
    m_clone = clone->transform();
    // The look-up stops at the first missing child. References filled before that stay set, so
    // OnDestroy can still destroy those parts.
    try {
        FindParts(*clone->transform());
    } catch (const std::exception& e) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, std::string("UIMain init error: ") + e.what(),
                                  false);
        ShowStartProblem(LayoutProblemText(ResName));
        return;
    }
    // Reached when the node had no SkillButton and Create gave none either. The message names the
    // skill bar's own layout, since the main one was complete.
    if (!m_skillButton)
        ShowStartProblem(LayoutProblemText(SkillButton::ResName));
}

void UIMain::FindParts(Engine::Transform& clone) {
    m_controlKey = Part<ControlKey>(clone, "Control");
    // These two use plain Find, so a missing one leaves an empty reference instead of ending the
    // look-up. HideTopRight checks both.
    m_topRight = clone.Find("TopRightButtons/Panel");
    m_tag = clone.Find("TopRightButtons/tageBtn");
    m_mainHeadInfo = Part<MainHeadInfo>(clone, "HeadInfo");
    m_minChat = Part<MinChat>(clone, "MinChat");
    m_minExp = Part<MinExp>(clone, "Exp");
    m_minMap = Part<MinMap>(clone, "Map");
    m_minMissionParty = Part<MinMissionParty>(clone, "Mission_Party");
    m_otherHeadInfo = Part<OtherHeadInfo>(clone, "OtherHeadInfo");
    m_rightButton = Part<RightButton>(clone, "RightButtons");
    m_skillButton = Part<SkillButton>(clone, "SkillButtons");
    // The SkillButtons node must exist, or Part has already thrown; only its component may be
    // absent, and then the bar is created separately.
    if (!m_skillButton)
        m_skillButton = SkillButton::Create();
    m_topRightButtons = Part<TopRightButtons>(clone, "TopRightButtons");
    // The node is kept as well as its tween, because SetFindWay moves it by hand when hiding and
    // OnDestroy destroys it directly.
    Engine::Transform& find = Required(clone, "FindWay");
    m_find = find.sceneObject();
    m_findTween = find.sceneObject()->GetComponent<Engine::UI::TweenPosition>();
    m_bottomButton = Part<BottomButton>(clone, "BottomBtn");
    m_minHpMp = Part<MinHpMp>(clone, "HpMp");
    m_heroButton = Part<HeroButton>(clone, "HeroButtons");
    m_progress = Part<Progress>(clone, "Progress");
}

void UIMain::OnDestroy() {
    UIPanelBase::OnDestroy();
    if (m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::FindWayShow, this, &UIMain::SetFindWay);
        ui.RemoveEvent(UIEventEnum::Guild_Purgatory_Hide_MianUI_Task, this, &UIMain::HideTaskAndTeam);
        ui.RemoveEvent(UIEventEnum::Hide_TopRightButton, this, &UIMain::HideTopRight);
        m_subscribed = false;
    }
    // OnLoaded returned before the look-up in this case, so there are no parts to destroy. The
    // handlers above were added regardless and have to come off first.
    if (StoreReviewMgr::Review() != 0)
        return;
    DestroyPart(m_controlKey);
    DestroyPart(m_mainHeadInfo);
    DestroyPart(m_minChat);
    DestroyPart(m_minExp);
    DestroyPart(m_minMap);
    DestroyPart(m_minMissionParty);
    DestroyPart(m_otherHeadInfo);
    DestroyPart(m_rightButton);
    DestroyPart(m_topRightButtons);
    DestroyPart(m_skillButton);
    if (Engine::SceneObject* find = m_find.Get())
        Engine::Destroy(find);
    DestroyPart(m_bottomButton);
    DestroyPart(m_minHpMp);
    DestroyPart(m_heroButton);
    DestroyPart(m_progress);
}

void UIMain::OnFixedUpdate() {
    // The arrow manager's clock is driven from this window's fixed update.
    AcrossCloudArrowManager::instance().UpdateTime();
}

void UIMain::HideDownBtn() {
    if (TopRightButtons* buttons = m_topRightButtons.Get())
        buttons->HideDownBtn();
}

void UIMain::DelayFunction(const std::any&) {
    MallManager::SendGetShop(static_cast<std::int32_t>(MallType::None));
}

void UIMain::SetFindWay(bool show) {
    Engine::SceneObject* find = m_find.Get();
    if (!find)
        return;
    Engine::UI::TweenPosition* tween = m_findTween.Get();
    // Showing plays the tween that brings the node in. Hiding turns the tween off first, as a
    // running one would go on setting the position, and then parks the node at y = -1000. The
    // object stays active throughout.
    if (show) {
        if (tween)
            tween->PlayForward();
        return;
    }
    if (tween)
        tween->set_enabled(false);
    find->transform()->set_localPosition({0, -1000, 0});
}

// Only switches the panel's object off; the reference stays valid, so ShowTaskAndTeam can switch
// the same object on again.
void UIMain::HideTaskAndTeam() {
    if (Engine::Component* part = m_minMissionParty.Get())
        part->sceneObject()->set_active(false);
}

void UIMain::ShowTaskAndTeam() {
    if (Engine::Component* part = m_minMissionParty.Get())
        part->sceneObject()->set_active(true);
}

// The flag says whether to show, in spite of the name: false hides the button and the panel, true
// brings both back.
void UIMain::HideTopRight(bool isShow) {
    if (StoreReviewMgr::Review() != 0)
        return;
    if (Engine::Transform* tag = m_tag.Get())
        tag->sceneObject()->set_active(isShow);
    if (Engine::Transform* panel = m_topRight.Get())
        panel->sceneObject()->set_active(isShow);
}

// Scene code opens the HUD and brings back the task panel through these two hooks, without needing
// to know UIMain. If no main window exists, showMainTask does nothing.
ORRIN_REGISTER {
    Scene::SceneServices::Installers().Add([](Scene::SceneServices& s) {
        s.windows.openMain = [] { UIManager::instance().OpenUI<UIMain>(); };
        s.windows.showMainTask = [] {
            if (UIMain* view = UIManager::instance().GetUI<UIMain>())
                view->ShowTaskAndTeam();
        };
    });
}
