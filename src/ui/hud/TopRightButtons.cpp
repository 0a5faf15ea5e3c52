#include "ui/hud/TopRightButtons.h"

#include <cmath>

#include "app/HotFixManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<TopRightButtons> TopRightButtons::s_class =
    Engine::ClassInfo<TopRightButtons>("TopRightButtons")
        .Field("m_back", &TopRightButtons::m_back)
        .Field("m_downBtn", &TopRightButtons::m_downBtn)
        .Field("m_grid", &TopRightButtons::m_grid)
        .Field("m_worldBossBtn", &TopRightButtons::m_worldBossBtn)
        .Field("m_breath", &TopRightButtons::m_breath)
        .Field("m_remindList", &TopRightButtons::m_remindList)
        .Field("m_breathTipTa", &TopRightButtons::m_breathTipTa)
        .Method("DownBtnClick", &TopRightButtons::DownBtnClick)
        .Method("TagBtnClick", &TopRightButtons::TagBtnClick);

void TopRightButtons::CallHotFix(const char* method) {
    const Engine::Module::Value self(Engine::Module::ObjectRef::Borrow(this));
    HotFixManager::sPara1[0] = self;
    const Engine::Module::Value args[1] = {self};
    HotFixManager::CallStaticMethod(kHotFixClass, method, args);
}

void TopRightButtons::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::TopRightButtons, this, &TopRightButtons::RePositionbtns);
    ui.AddEvent(UIEventEnum::TopRightOpen, this, &TopRightButtons::RightOpenHandler);
    ui.AddEvent(UIEventEnum::ArenaTopRightTimeOut, this, &TopRightButtons::ArenaTopRightTimeOut);
    ui.AddEvent(UIEventEnum::TopRightButtonHideOrShowHandler, this, &TopRightButtons::RightHideOrShowHandler);
    ui.AddEvent(UIEventEnum::TriggerNextGuide, this, &TopRightButtons::ForGuideWork);
    if (Engine::SceneObject* back = m_back.Get()) {
        m_bakcTweenScale = back->GetComponent<Engine::UI::TweenScale>();
        if (Engine::UI::TweenScale* tween = m_bakcTweenScale.Get()) {
            Engine::Ref<TopRightButtons> self(this);
            tween->AddOnFinished([self] {
                if (TopRightButtons* corner = self.Get())
                    corner->m_tweenState = -1;
            });
        }
    }
    if (Engine::SceneObject* breath = m_breath.Get())
        breath->set_active(false);
    if (Engine::UI::TweenAlpha* tip = m_breathTipTa.Get()) {
        Engine::Ref<Engine::SceneObject> tipObject(tip->sceneObject());
        tip->AddOnFinished([tipObject] {
            if (Engine::SceneObject* o = tipObject.Get())
                o->set_active(false);
        });
        if (Engine::Transform* label = tip->transform()->Find("Label"))
            UICommonMethod::SetLabel(label->sceneObject(), GameHelpers::Language(4300028));
    }
    RepositionGridBtns();
    CallHotFix("Awake");
    RepositionGridBtns();
}

void TopRightButtons::OnStart() {
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::TopRight, true);
    if (Engine::Transform* buttons = transform()->Find("Buttons"))
        m_test = buttons->sceneObject()->GetComponent<Engine::UI::Grid>();
    CallHotFix("Start");
}

void TopRightButtons::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::TopRightButtons, this, &TopRightButtons::RePositionbtns);
    ui.RemoveEvent(UIEventEnum::TopRightOpen, this, &TopRightButtons::RightOpenHandler);
    ui.RemoveEvent(UIEventEnum::ArenaTopRightTimeOut, this, &TopRightButtons::ArenaTopRightTimeOut);
    ui.RemoveEvent(UIEventEnum::TopRightButtonHideOrShowHandler, this,
                   &TopRightButtons::RightHideOrShowHandler);
    ui.RemoveEvent(UIEventEnum::TriggerNextGuide, this, &TopRightButtons::ForGuideWork);
    CallHotFix("OnDestroy");
}

void TopRightButtons::HideDownBtn() {
    if (Engine::SceneObject* button = m_downBtn.Get())
        button->set_active(false);
}

void TopRightButtons::RepositionGridBtns() {
    Engine::UI::Grid* grid = m_grid.Get();
    if (!grid)
        return;
    grid->Reposition();
    if (!sceneObject()->activeInHierarchy())
        return;
    Engine::Ref<Engine::UI::Grid> ref(grid);
    StartRoutine([](Engine::Ref<Engine::UI::Grid> g) -> Engine::Routine {
        co_await Engine::Seconds{2.0f};
        if (Engine::UI::Grid* later = g.Get())
            later->Reposition();
    }(ref));
}

void TopRightButtons::RePositionbtns() {
    if (Engine::UI::Grid* grid = m_test.Get())
        grid->Reposition();
}

void TopRightButtons::CalculateTrail(Engine::Vector3 startPos, Engine::Vector3 endPos) {
    if (interPol < 1)
        return;
    const float step = std::fabs(endPos.x - startPos.x) / static_cast<float>(interPol);
    for (int i = 0; i < interPol; ++i)
        trailPos.push_back(
            {startPos.x + step * static_cast<float>(i), 0.4f - 0.2f * static_cast<float>(i % 2), 0});
}

void TopRightButtons::OnEnable() {
    CheckPlayTweenScale();
}

void TopRightButtons::After(float seconds, void (TopRightButtons::*method)()) {
    StartRoutine(
        [](Engine::Ref<TopRightButtons> self, float wait, void (TopRightButtons::*m)()) -> Engine::Routine {
            co_await Engine::Seconds{wait};
            if (TopRightButtons* corner = self.Get())
                (corner->*m)();
        }(Engine::Ref<TopRightButtons>(this), seconds, method));
}

void TopRightButtons::TweenBack(float scale, float duration) {
    if (Engine::SceneObject* back = m_back.Get())
        m_bakcTweenScale = Engine::UI::TweenScale::Begin(back, duration, {scale, scale, scale});
}

void TopRightButtons::Turn(Engine::SceneObject* sender, float degrees) {
    Engine::Transform* target = sender ? sender->transform() : transform()->Find("tageBtn/Background");
    if (target)
        target->set_localRotation(Engine::Quaternion::Euler(0, 0, degrees));
}

void TopRightButtons::TagBtnClick() {
    Engine::Transform* toggle = transform()->Find("tageBtn/Background");
    OpenBtnCallBack(toggle ? toggle->sceneObject() : nullptr);
}

void TopRightButtons::OpenBtnCallBack(Engine::SceneObject* sender) {
    if (!mSender)
        mSender = sender;
    if (m_is) {
        if (sceneObject()->activeInHierarchy())
            After(0.1f, &TopRightButtons::HideEffect);
        TweenBack(1, 0.2f);
        m_tweenState = 1;
        Turn(sender, 180);
        if (Engine::UI::TweenAlpha* tip = m_breathTipTa.Get())
            tip->sceneObject()->set_active(false);
    } else {
        TweenBack(0, 0.2f);
        m_tweenState = 0;
        Turn(sender, 0);
        if (sceneObject()->activeInHierarchy()) {
            After(0.2f, &TopRightButtons::HideEffect);
            StartRoutine([](Engine::Ref<TopRightButtons> self) -> Engine::Routine {
                co_await Engine::Seconds{3.0f};
                TopRightButtons* corner = self.Get();
                if (!corner || !corner->canTip)
                    co_return;
                if (Engine::UI::TweenAlpha* tip = corner->m_breathTipTa.Get()) {
                    tip->sceneObject()->set_active(true);
                    tip->ResetToBeginning();
                    tip->PlayForward();
                }
                corner->canTip = false;
            }(Engine::Ref<TopRightButtons>(this)));
        }
    }
    m_is = !m_is;
    SetBreath();
}

void TopRightButtons::RightOpenHandler() {
    if (m_is && mSender)
        OpenBtnCallBack(mSender.Get());
}

void TopRightButtons::RightHideOrShowHandler(bool bShow) {
    if ((!m_is && !bShow) || (m_is && bShow))
        OpenBtnCallBack(mSender.Get());
}

void TopRightButtons::ArenaTopRightTimeOut(bool b, bool IsFight) {
    m_is = b;
    OpenBtnCallBack(mSender.Get());
    // The fight countdown of a fight-land map comes with the countdown effects.
    (void)IsFight;
}

void TopRightButtons::ForGuideWork() {
    if (!m_is)
        return;
    m_is = false;
    if (sceneObject()->activeInHierarchy())
        After(0.1f, &TopRightButtons::HideEffect);
    if (Engine::SceneObject* back = m_back.Get())
        Engine::UI::TweenScale::Begin(back, 0.2f, Engine::Vector3::One());
    Turn(nullptr, 180);
}

void TopRightButtons::HideEffect() {
    if (Engine::SceneObject* boss = m_worldBossBtn.Get())
        boss->set_active(!m_is);
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->sceneObject()->set_active(!m_is);
}

void TopRightButtons::SetBreath() {
    Engine::SceneObject* breath = m_breath.Get();
    if (!breath)
        return;
    bool lit = false;
    for (const auto& dot : m_remindList)
        if (Engine::SceneObject* o = dot.Get())
            lit = lit || o->activeInHierarchy();
    breath->set_active(m_is && lit);
}

void TopRightButtons::CheckPlayTweenScale() {
    if (m_tweenState == 1)
        TweenBack(1, 0);
    else if (m_tweenState == 0)
        TweenBack(0, 0);
}
