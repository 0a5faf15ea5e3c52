/*
 * Shows short notices that rise as newer ones arrive and leave after a few seconds. The hook at
 * the end turns a text into a NewPopup event; UIPopup::Post shows it at once or queues it for
 * OnLateUpdate. Put hands it to the content, which spawns a pooled UIMessagePopup, then raises
 * NewPopupAdd so the standing popups move up. Place finally lifts the whole stack where it would
 * cover the window beneath. The pool exists only between the content's OnCreate and OnDestroy, so
 * its users check for null.
 */
#include "ui/widgets/UIPopup.h"

#include <optional>

#include "helpers/HelperHooks.h"
#include "platform/ClassRegistry.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/ScreenBox.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIMessage.h"

const Engine::ClassInfo<UIMessagePopupControl> UIMessagePopupControl::s_class =
    Engine::ClassInfo<UIMessagePopupControl>("UIMessagePopupControl")
        .Field("m_bg", &UIMessagePopupControl::m_bg)
        .Field("m_lab", &UIMessagePopupControl::m_lab);
const Engine::ClassInfo<UIPopup> UIPopup::s_class = Engine::ClassInfo<UIPopup>("UIPopup");
const Engine::ClassInfo<UIMessagePopup> UIMessagePopup::s_class =
    Engine::ClassInfo<UIMessagePopup>("UIMessagePopup");
const Engine::ClassInfo<UIPopupControl> UIPopupControl::s_class =
    Engine::ClassInfo<UIPopupControl>("UIPopupControl").Base<UIPanelControl>();
ORRIN_BUILDS_ITSELF("UIPopupControl");

namespace {

std::unique_ptr<GameUnitBasePool<UIMessagePopup>>& Pool() {
    static std::unique_ptr<GameUnitBasePool<UIMessagePopup>> pool;
    return pool;
}

}  // namespace

void UIMessagePopupControl::SetLable(const std::string& text) {
    if (Engine::UI::Label* l = m_lab.Get())
        l->set_text(text);
}

void UIMessagePopupControl::SetBg(const std::string& name) {
    if (Engine::UI::Sprite* s = m_bg.Get())
        s->set_spriteName(name);
}

// --- one popup ---

void UIMessagePopup::OnCreate() {
    // Stays subscribed until OnDestroy, not just while shown; Begin resets m_pos, so rises counted
    // before a reuse do not matter.
    UIEM::instance().AddEvent(UIEventEnum::NewPopupAdd, this, &UIMessagePopup::OnNewPopupAdd);
}

void UIMessagePopup::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::NewPopupAdd, this, &UIMessagePopup::OnNewPopupAdd);
    CancelTimers();
    GameUnitBase<UIMessagePopupControl>::OnDestroy();
}

void UIMessagePopup::OnStart() {
    // The text may be set before or after the layout arrives: SetPopup applies it if the layout is
    // there, otherwise this callback applies the stored one.
    InitResource("UImessagePopup", [this](bool ok, Engine::SceneObject*) {
        if (ok)
            Apply();
    });
    transform()->set_localScale(Engine::Vector3::One());
    Engine::UI::TweenPosition::Begin(sceneObject(), 0.1f, m_pos);
}

void UIMessagePopup::SetPopup(const UIPopup::Popup& popup) {
    mpop = popup;
    if (MeshController())
        Apply();
}

void UIMessagePopup::Apply() {
    UIMessagePopupControl* control = MeshController();
    if (!control)
        return;
    control->transform()->set_localScale(Engine::Vector3::One());
    control->SetLable(mpop.content);
    // A reused popup was faded to 0 by its last run, so the alpha is brought back to 1 here.
    Engine::UI::TweenAlpha::Begin(control->sceneObject(), 0.3f, 1);
}

void UIMessagePopup::CancelTimers() {
    // Also reached from OnDestroy, when the manager may no longer exist.
    if (!TimeTaskManager::HasInstance())
        return;
    TimeTaskManager::instance().RemoveTask(m_freeTask);
    TimeTaskManager::instance().RemoveTask(m_fadeTask);
    m_freeTask.reset();
    m_fadeTask.reset();
}

// Restarts a new or reused popup. The old timers must go first, or one left from an earlier use
// would fade or free it too soon.
void UIMessagePopup::Begin() {
    m_pos = {0, 150, 0};
    transform()->set_localScale(Engine::Vector3::One());
    transform()->set_localPosition(m_pos);
    CancelTimers();
    // The timers hold the popup weakly: a popup destroyed meanwhile is not called.
    Engine::Ref<UIMessagePopup> self = this;
    m_freeTask = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (UIMessagePopup* p = self.Get()) {
                // Both handles are cleared before the popup returns to the pool, so its next use
                // starts with none.
                p->m_fadeTask.reset();
                p->m_freeTask.reset();
                if (auto* pool = UIPopupControl::m_poolPopup())
                    pool->Free(p);
                else
                    p->sceneObject()->set_active(false);
            }
        },
        Duration);
    // With a Duration of 3 the fade starts at 2.7 and the popup is freed at 3, 0.3 into the 0.5
    // tween.
    m_fadeTask = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (UIMessagePopup* p = self.Get())
                if (UIMessagePopupControl* c = p->MeshController())
                    Engine::UI::TweenAlpha::Begin(c->sceneObject(), 0.5f, 0);
        },
        Duration - 0.3f);
}

void UIMessagePopup::OnNewPopupAdd() {
    m_pos.y += Delta;
    Engine::UI::TweenPosition::Begin(sceneObject(), 0.1f, m_pos);
}

// --- content ---

GameUnitBasePool<UIMessagePopup>* UIPopupControl::m_poolPopup() {
    return Pool().get();
}

void UIPopupControl::OnCreate() {
    UIPanelControl::OnCreate();
    if (!Pool())
        Pool() = std::make_unique<GameUnitBasePool<UIMessagePopup>>();
    if (Engine::SceneObject* holder = Pool()->holder())
        holder->transform()->SetParent(transform(), false);
}

void UIPopupControl::OnDestroy() {
    // Popups whose timers fire after this find no pool and only hide themselves.
    Pool().reset();
}

void UIPopupControl::AddPopup(const UIPopup::Popup& popup) {
    if (!Pool())
        return;
    UIMessagePopup* p = Pool()->Spawn().Get();
    // Named as what it is, so that the UI tree says which object holds the notice.
    p->sceneObject()->set_name("UIMessagePopup");
    p->SetPopup(popup);
    // Must be a direct child of the content, since DrawnPopups skips popups with another parent.
    p->transform()->SetParent(transform(), false);
    p->Begin();
}

// --- window ---

void UIPopup::OnCreate() {
    UIPanelBase::OnCreate();
    UIEM::instance().AddEvent(UIEventEnum::NewPopup, this, &UIPopup::Post);
    transform()->set_localScale(Engine::Vector3::One());
    transform()->set_localPosition(Engine::Vector3::Zero());
    m_countPopup.ResetCounter();
}

void UIPopup::OnStart() {
    LoadLayout("UIPopup", "UIPopup");
}

void UIPopup::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::NewPopup, this, &UIPopup::Post);
}

void UIPopup::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().RemoveEvent(UIEventEnum::NewPopup, this, &UIPopup::Post);
}

void UIPopup::Put(const Popup& popup) {
    // The popup is added before the event, so once subscribed it rises too: from 150 to 195, then
    // to 240 with the next one. Place comes last because it weighs the new m_pos values.
    if (UIPopupControl* content = MeshController())
        content->AddPopup(popup);
    UIEM::instance().OnEvent(UIEventEnum::NewPopupAdd);
    Place();
}

void UIPopup::Place() {
    // As the message stack: unseen, the popups stay where they stand.
    if (Engine::Loop::unseen())
        return;
    const std::optional<UIMessage::Stack> view = UIMessage::Stack::Of(MeshController());
    if (!view)
        return;
    Engine::Transform* stack = view->stack;
    // The stack's own place without the lift: at y 60 with a lift of 40, base is at y 20.
    const Engine::Vector3 base = stack->localPosition() - Engine::Vector3{0, m_lift, 0};
    // Each shown popup's background where it comes to rest, with the stack at its own place.
    std::vector<screen_box::ScreenBox> lines;
    bool standing = false;
    for (UIMessagePopup* p : stack->sceneObject()->GetComponentsInChildren<UIMessagePopup>()) {
        if (p->transform()->parent() != stack || !p->sceneObject()->activeInHierarchy())
            continue;
        standing = true;
        UIMessagePopupControl* control = p->MeshController();
        Engine::UI::Sprite* bg = control ? control->m_bg.Get() : nullptr;
        if (!bg)
            continue;
        // The offset from where the background is now to where it will rest with no lift. A popup
        // at 170 on its way to 195, in a stack lifted by 40, gives 25 - 40 = -15.
        const Engine::Vector3 rest =
            p->m_pos - p->transform()->localPosition() + base - stack->localPosition();
        if (const std::optional<screen_box::ScreenBox> box = view->RestingBox(*bg, rest))
            lines.push_back(*box);
    }
    // -1 stops the checks in OnLateUpdate while no popup stands. A popup without a background
    // still counts as standing, so it is looked at again once its layout is there.
    m_placedAt = standing ? Engine::Time::time() : -1.0f;
    m_placedPopups = static_cast<int>(lines.size());
    const float lift = UIMessage::ClearLift(stack, base, lines, m_lift);
    if (lift == m_lift)
        return;
    m_lift = lift;
    Engine::UI::TweenPosition::Begin(stack->sceneObject(), 0.1f, base + Engine::Vector3{0, lift, 0});
}

void UIPopup::Post(const Popup& popup) {
    // Shown directly only with the content loaded, at least 1 second on the counter and nothing
    // waiting; a non-empty queue forces queueing so that popups keep their order.
    if (MeshController() && m_listPopup.empty() && m_countPopup.GetPassTime() >= 1.0f) {
        m_countPopup.ResetCounter();
        Put(popup);
        return;
    }
    m_listPopup.push_back(popup);
}

// Filters as Place does but also needs drawn geometry. A result other than m_placedPopups tells
// OnLateUpdate that the last placement is out of date.
int UIPopup::DrawnPopups() const {
    UIPopupControl* content = MeshController();
    if (!content)
        return 0;
    int drawn = 0;
    for (UIMessagePopup* p : content->sceneObject()->GetComponentsInChildren<UIMessagePopup>()) {
        UIMessagePopupControl* control = p->MeshController();
        Engine::UI::Sprite* bg = control ? control->m_bg.Get() : nullptr;
        if (p->transform()->parent() == content->transform() && p->sceneObject()->activeInHierarchy() && bg &&
            !bg->geometry().verts.empty())
            ++drawn;
    }
    return drawn;
}

void UIPopup::OnLateUpdate() {
    // Windows open, close and move under standing popups: the popups look again when they do (and
    // for a moment after, while what a window shows comes in), as the message stack does, not at
    // every look.
    const float now = Engine::Time::time();
    // Looks at most every 0.25 seconds while nothing changes. If a window change is noticed at
    // 10.0, the looks up to 11.0 each place the stack again; otherwise only m_placedAt moves on.
    if (m_placedAt >= 0 && now - m_placedAt >= 0.25f) {
        if (UIMessage::WindowsChanged(transform(), m_marks))
            m_changedAt = now;
        // A popup that had no layout yet when it came, or one gone, is weighed again.
        if ((m_changedAt >= 0 && now - m_changedAt <= 1.0f) || DrawnPopups() != m_placedPopups)
            Place();
        else
            m_placedAt = now;
    }
    // Lets out at most one queued popup a frame, oldest first, and only with more than 0.1 seconds
    // on the counter.
    if (MeshController() && !m_listPopup.empty() && m_countPopup.GetPassTime() > 0.1f) {
        m_countPopup.AddStartTime(0.1f);
        // Copied because erase destroys the front element, and removed before Put so that a Post
        // raised meanwhile sees the true queue.
        Popup first = m_listPopup.front();
        m_listPopup.erase(m_listPopup.begin());
        Put(first);
    }
}

// Going through the event keeps the helpers independent of the window: they call the hook and a
// subscribed UIPopup picks the text up.
ORRIN_REGISTER {
    HelperHooks::PopupText().Set([](const std::string& content, std::int32_t bg) {
        UIPopup::Popup popup;
        popup.content = content;
        popup.bg = bg;
        UIEM::instance().OnEvent(UIEventEnum::NewPopup, popup);
    });
}
