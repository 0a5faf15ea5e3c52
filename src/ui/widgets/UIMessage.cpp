#include "ui/widgets/UIMessage.h"

#include "platform/ClassRegistry.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "ui/framework/NoticeQueue.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIMessageNodeControl> UIMessageNodeControl::s_class =
    Engine::ClassInfo<UIMessageNodeControl>("UIMessageNodeControl")
        .Field("m_table", &UIMessageNodeControl::m_table);
const Engine::ClassInfo<UIMessageNode> UIMessageNode::s_class =
    Engine::ClassInfo<UIMessageNode>("UIMessageNode");
const Engine::ClassInfo<UIMessageControl> UIMessageControl::s_class =
    Engine::ClassInfo<UIMessageControl>("UIMessageControl").Base<UIPanelControl>();
ORRIN_BUILDS_ITSELF("UIMessageControl");
const Engine::ClassInfo<UIMessage> UIMessage::s_class = Engine::ClassInfo<UIMessage>("UIMessage");

namespace {

std::unique_ptr<GameUnitBasePool<UIMessageNode>>& Pool() {
    static std::unique_ptr<GameUnitBasePool<UIMessageNode>> pool;
    return pool;
}

void MoveTo(Engine::SceneObject* object, Engine::Vector3 to, float seconds) {
    Engine::UI::TweenPosition::Begin(object, seconds, to);
}

void FadeTo(UIMessageNodeControl* control, float alpha, float seconds) {
    if (control)
        Engine::UI::TweenAlpha::Begin(control->sceneObject(), seconds, alpha);
}

}  // namespace

// --- node ---

void UIMessageNode::OnStart() {
    InitResource("UIMessageNode", [this](bool ok, Engine::SceneObject*) {
        if (ok)
            Apply();
    });
    transform()->set_localScale(Engine::Vector3::One());
    MoveTo(sceneObject(), m_pos, 0.1f);
}

void UIMessageNode::MeshSetOver() {}

void UIMessageNode::OnEnable() {
    UIEM::instance().AddEvent(UIEventEnum::NewNodeAdd, this, &UIMessageNode::OnNewNodeAdd);
}

void UIMessageNode::OnDisable() {
    UIEM::instance().RemoveEvent(UIEventEnum::NewNodeAdd, this, &UIMessageNode::OnNewNodeAdd);
}

void UIMessageNode::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::NewNodeAdd, this, &UIMessageNode::OnNewNodeAdd);
    GameUnitBase<UIMessageNodeControl>::OnDestroy();
}

void UIMessageNode::SetText(const std::string& text) {
    m_str = text;
    if (MeshController())
        Apply();
}

void UIMessageNode::Apply() {
    UIMessageNodeControl* control = MeshController();
    if (!control)
        return;
    if (Engine::UI::Label* label = control->m_table.Get()) {
        if (!control->_initFlg) {
            label->transform()->set_localScale(Engine::Vector3::One());
            control->_initFlg = true;
        }
        label->set_text(m_str);
    }
    FadeTo(control, 1, 0.5f);
}

void UIMessageNode::Init() {
    StopRoutine(m_life);
    m_life = StartRoutine(Life());
}

Engine::Routine UIMessageNode::Life() {
    m_pos = {0, -240, 0};
    transform()->set_localScale(Engine::Vector3::One());
    transform()->set_localPosition(m_pos);
    co_await Engine::Seconds{3.5f};
    FadeTo(MeshController(), 0, 0.5f);
    co_await Engine::Seconds{4.0f};
    Free();
}

Engine::Routine UIMessageNode::QuickExit() {
    FadeTo(MeshController(), 0, 0.1f);
    m_pos.y += Delta;
    MoveTo(sceneObject(), m_pos, 0.1f);
    co_await Engine::Seconds{0.1f};
    Free();
}

void UIMessageNode::OnNewNodeAdd() {
    if (bIsIn)
        return;
    if (++iAllCount >= 9) {
        bIsIn = true;
        StopRoutine(m_life);
        m_life = StartRoutine(QuickExit());
        return;
    }
    m_pos.y += Delta;
    MoveTo(sceneObject(), m_pos, 0.1f);
}

void UIMessageNode::Free() {
    iAllCount = 0;
    bIsIn = false;
    if (auto* pool = UIMessageControl::m_pool())
        pool->Free(this);
    else
        sceneObject()->set_active(false);
}

// --- content ---

GameUnitBasePool<UIMessageNode>* UIMessageControl::m_pool() {
    return Pool().get();
}

void UIMessageControl::OnCreate() {
    UIPanelControl::OnCreate();
    if (!Pool())
        Pool() = std::make_unique<GameUnitBasePool<UIMessageNode>>();
    if (Engine::SceneObject* holder = Pool()->holder())
        holder->transform()->SetParent(transform(), false);
}

void UIMessageControl::OnDestroy() {
    Pool().reset();
}

void UIMessageControl::AddNode(const std::string& text) {
    if (!Pool())
        return;
    UIMessageNode* node = Pool()->Spawn().Get();
    node->SetText(text);
    node->transform()->SetParent(transform(), false);
    node->Init();
}

// --- window ---

void UIMessage::OnCreate() {
    UIPanelBase::OnCreate();
    UIEM::instance().AddEvent(UIEventEnum::NewMessage, this, &UIMessage::Post);
    transform()->set_localScale(Engine::Vector3::One());
    transform()->set_localPosition({0, 0, -500});
    m_count.ResetCounter();
}

void UIMessage::OnStart() {
    LoadLayout("UIMessage", "UIMessage");
}

void UIMessage::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, this, &UIMessage::Post);
}

void UIMessage::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, this, &UIMessage::Post);
}

void UIMessage::Put(const std::string& text) {
    if (UIMessageControl* content = MeshController())
        content->AddNode(text);
    UIEM::instance().OnEvent(UIEventEnum::NewNodeAdd);
}

void UIMessage::Post(const std::string& text) {
    if (MeshController() && m_list.empty() && m_count.GetPassTime() >= 1.0f) {
        m_count.ResetCounter();
        Put(text);
        return;
    }
    PushNotice(m_list, text);
}

void UIMessage::OnLateUpdate() {
    if (Engine::Time::frameCount() % 3 != 0 || !MeshController() || m_list.empty() ||
        m_count.GetPassTime() < 0.1f)
        return;
    m_count.AddStartTime(0.1f);
    std::string text = std::move(m_list.front());
    m_list.pop_front();
    Put(text);
}
