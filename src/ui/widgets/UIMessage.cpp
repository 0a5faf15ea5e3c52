#include "ui/widgets/UIMessage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Loop.h"
#include "platform/Painter.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/framework/NoticeQueue.h"
#include "ui/framework/ScreenBox.h"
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

using screen_box::Grow;
using screen_box::ScreenBox;

float Overlap(const ScreenBox& a, const ScreenBox& b) {
    const float w = std::min(a[2], b[2]) - std::max(a[0], b[0]);
    const float h = std::min(a[3], b[3]) - std::max(a[1], b[1]);
    return w > 0 && h > 0 ? w * h : 0;
}

// Something a player reads or taps, with the painter's order of its panel.
struct Shown {
    ScreenBox box;
    float camera;
    int panel;
};

bool Below(const Shown& a, const Shown& b) {
    return a.camera < b.camera || (a.camera == b.camera && a.panel < b.panel);
}

// `panel` is the one the object draws in (Panel::Find of its transform).
Shown Order(Engine::SceneObject* obj, const Engine::UI::Panel* panel, const ScreenBox& box) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(obj->layer());
    return {box, camera ? camera->depth() : 0.0f, panel ? panel->depth() : 0};
}

// What the painter draws for the widget, on screen, `m` being its world matrix; false when it draws
// nothing.
bool Drawn(Engine::UI::Widget& widget, const Engine::Matrix4x4& m, ScreenBox& box) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(widget.sceneObject()->layer());
    if (!camera)
        return false;
    const Engine::UI::Geometry& g = widget.geometry();
    bool any = false;
    for (const Engine::Vector3& v : g.verts)
        Grow(box, any, camera->WorldToScreenPoint(m.MultiplyPoint(v)));
    return any;
}

// An item's, a skill's or a head's picture, or the cell that holds one: what it shows is read, though
// it holds no text. A cell is square or nearly, and no larger than a big item display; a bar, a
// divider or an inner panel is neither.
bool Icon(const Engine::UI::Sprite& sprite, float w, float h, float screenHeight) {
    if (!Engine::UI::SpriteCaption(sprite).empty())
        return true;
    const float side = std::max(w, h);
    return side >= 0.04f * screenHeight && side <= 0.2f * screenHeight && std::min(w, h) >= 0.66f * side;
}

bool Hears(Engine::SceneObject* obj) {
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Engine::Component* c = obj->GetComponentAt(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<Engine::UI::PointerHandler*>(c))
            return true;
    }
    return false;
}

// The texts, icons and tappable controls shown outside `skip`, the faces of windows (large opaque sprites)
// and the opaque sprites that cover the whole screen (a window's backdrop: what lies in lower panels
// is hidden). What a dimmer lies over still reads, so it stays clear too. The walk hands each child
// its parent's panel and world matrix, so that no node's are derived through its parents again:
// the matrix is the product Transform::localToWorldMatrix makes, in its order.
void Collect(Engine::Transform* t, const Engine::Transform* skip, const ScreenBox& screen,
             std::vector<Shown>& shown, std::vector<Shown>& faces, std::vector<Shown>& backdrops,
             Engine::UI::Panel* parentPanel = nullptr, const Engine::Matrix4x4* parentMatrix = nullptr) {
    Engine::SceneObject* obj = t->sceneObject();
    if (t == skip || !obj || !obj->activeInHierarchy())
        return;
    const float sw = screen[2] - screen[0], sh = screen[3] - screen[1];
    Engine::UI::Panel* panel = obj->GetComponent<Engine::UI::Panel>();
    if (!panel)
        panel = parentMatrix ? parentPanel : Engine::UI::Panel::Find(t);
    const Engine::Matrix4x4 m =
        parentMatrix
            ? *parentMatrix * Engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale())
            : t->localToWorldMatrix();
    if (auto* widget = obj->GetComponent<Engine::UI::Widget>();
        widget && widget->enabled() && widget->finalAlpha() > 0.01f) {
        ScreenBox box{};
        const bool visible = !panel || panel->IsVisible(m.MultiplyPoint({0, 0, 0}));
        if (visible && Drawn(*widget, m, box)) {
            if (dynamic_cast<Engine::UI::Label*>(widget))
                shown.push_back(Order(obj, panel, box));
            else if (auto* sprite = dynamic_cast<Engine::UI::Sprite*>(widget);
                     sprite && widget->finalAlpha() * Engine::Painter::DrawnSprite(*sprite).opacity > 0.99f) {
                const float w = box[2] - box[0], h = box[3] - box[1];
                if (w >= 0.95f * sw && h >= 0.95f * sh)
                    backdrops.push_back(Order(obj, panel, box));
                else if (w * h >= 0.1f * sw * sh)
                    faces.push_back(Order(obj, panel, box));
                else if (Icon(*sprite, w, h, sh))
                    shown.push_back(Order(obj, panel, box));
            }
        }
    }
    if (auto* collider = obj->GetComponent<Engine::BoxCollider>();
        collider && collider->enabled() && Hears(obj)) {
        if (Engine::Camera* camera = Engine::Camera::FindCameraForLayer(obj->layer())) {
            Engine::Vector3 lo, hi;
            collider->WorldBounds(lo, hi);
            ScreenBox box{};
            bool any = false;
            Grow(box, any, camera->WorldToScreenPoint(lo));
            Grow(box, any, camera->WorldToScreenPoint(hi));
            // A touch area as large as the screen closes a window; it is no control to keep clear.
            if ((!panel || panel->IsVisible((lo + hi) * 0.5f)) && box[2] - box[0] < 0.6f * sw &&
                box[3] - box[1] < 0.6f * sh)
                shown.push_back(Order(obj, panel, box));
        }
    }
    for (int i = 0; i < t->childCount(); ++i)
        if (Engine::Transform* child = t->GetChild(i))
            Collect(child, skip, screen, shown, faces, backdrops, panel, &m);
}

// The levels below the panel of the screen's anchors that windows open, slide and grow at
// (anchor, window, its copy, its frame): deeper, a window's own pages change without the stack
// having to look.
constexpr int kMarkedLevels = 4;

void MarkLevels(Engine::Transform* t, const Engine::Transform* skip, int level,
                std::vector<UIMessage::Mark>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Transform* child = t->GetChild(i);
        Engine::SceneObject* obj = child ? child->sceneObject() : nullptr;
        if (!obj || child == skip)
            continue;
        const Engine::Vector3 at = child->localPosition();
        out.push_back({obj, obj->active(), at.x, at.y, child->localScale().x});
        if (obj->active() && level < kMarkedLevels)
            MarkLevels(child, skip, level + 1, out);
    }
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
    m_postedAt = Engine::Time::time();
    StopRoutine(m_life);
    m_life = StartRoutine(Life(false));
}

void UIMessageNode::Renew() {
    m_postedAt = Engine::Time::time();
    StopRoutine(m_life);
    FadeTo(MeshController(), 1, 0.1f);
    m_life = StartRoutine(Life(true));
}

Engine::Routine UIMessageNode::Life(bool renewed) {
    if (!renewed) {
        m_pos = {0, -240, 0};
        transform()->set_localScale(Engine::Vector3::One());
        transform()->set_localPosition(m_pos);
    }
    m_standing = true;
    co_await Engine::Seconds{3.5f};
    m_standing = false;
    FadeTo(MeshController(), 0, 0.5f);
    co_await Engine::Seconds{4.0f};
    Free();
}

Engine::Routine UIMessageNode::QuickExit() {
    m_standing = false;
    FadeTo(MeshController(), 0, 0.1f);
    m_pos.y += Delta;
    MoveTo(sceneObject(), m_pos, 0.1f);
    co_await Engine::Seconds{0.1f};
    Free();
}

void UIMessageNode::Leave() {
    if (bIsIn)
        return;
    bIsIn = true;
    StopRoutine(m_life);
    m_life = StartRoutine(QuickExit());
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
    m_standing = false;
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
    Place();
}

float UIMessage::ClearLift(Engine::Transform* stack, Engine::Vector3 base,
                           const std::vector<std::array<float, 4>>& lines, float current, float* least) {
    if (least)
        *least = 0;
    Engine::Transform* frame = stack ? stack->parent() : nullptr;
    Engine::Camera* camera =
        stack ? Engine::Camera::FindCameraForLayer(stack->sceneObject()->layer()) : nullptr;
    if (!frame || !camera || lines.empty())
        return 0;
    const Engine::Matrix4x4 toWorld = frame->localToWorldMatrix();
    float lift = 0;
    const Engine::Device& device = Engine::Device::Instance();
    const ScreenBox screen{0, 0, static_cast<float>(device.ScreenWidth()),
                           static_cast<float>(device.ScreenHeight())};
    std::vector<Shown> shown, faces, backdrops;
    // Every window, the main view and the names over the world's units share the stack's root.
    Engine::Transform* root = frame;
    while (root->parent())
        root = root->parent();
    Collect(root, frame, screen, shown, faces, backdrops);
    // Only the window in front counts: what its backdrop covers is not what the player reads now.
    if (!backdrops.empty()) {
        const Shown top = *std::max_element(backdrops.begin(), backdrops.end(), Below);
        std::erase_if(shown, [&](const Shown& s) { return Below(s, top); });
        std::erase_if(faces, [&](const Shown& s) { return Below(s, top); });
    }
    const float unit = camera->WorldToScreenPoint(toWorld.MultiplyPoint(base + Engine::Vector3{0, 1, 0})).y -
                       camera->WorldToScreenPoint(toWorld.MultiplyPoint(base)).y;
    // A line keeps a little air from what it passes, so that it does not read as part of it.
    const float gap = 0.01f * screen[3];
    ScreenBox all = lines.front();
    for (const ScreenBox& l : lines)
        all = {std::min(all[0], l[0]), std::min(all[1], l[1]), std::max(all[2], l[2]),
               std::max(all[3], l[3])};
    // What a window's face covers in a panel beneath (the main view's parts, a unit's name) is
    // not seen there: it needs no clearing.
    std::erase_if(shown, [&](const Shown& s) {
        return std::any_of(faces.begin(), faces.end(), [&](const Shown& f) {
            return Below(s, f) && f.box[0] <= s.box[0] && f.box[1] <= s.box[1] && s.box[2] <= f.box[2] &&
                   s.box[3] <= f.box[3];
        });
    });
    // The stack only rises and falls: what lies beside its lines never meets them.
    const auto beside = [&](const Shown& s) { return s.box[2] <= all[0] - gap || s.box[0] >= all[2] + gap; };
    std::erase_if(shown, beside);
    std::erase_if(faces, beside);
    // What the stack covers at a lift, or -1 when a line would leave the screen.
    const auto covered = [&](float at) {
        float sum = 0;
        for (const ScreenBox& l : lines) {
            const ScreenBox moved{l[0] - gap, l[1] + at * unit - gap, l[2] + gap, l[3] + at * unit + gap};
            if (moved[1] < screen[1] || moved[3] > screen[3])
                return -1.0f;
            for (const Shown& s : shown)
                sum += Overlap(moved, s.box);
            // Half on a window's face and half off it, a line reads as neither's.
            for (const Shown& f : faces)
                if (const float o = Overlap(moved, f.box); o > 0 && o < Overlap(moved, moved))
                    sum += o;
        }
        return sum;
    };
    // The face the stack stands on at its own place (the frontmost under the lines' middle): among
    // places that cover nothing, one wholly on it wins, so that a window's notice is read on that
    // window rather than beside it.
    const float midX = (all[0] + all[2]) * 0.5f, midY = (all[1] + all[3]) * 0.5f;
    const Shown* home = nullptr;
    for (const Shown& f : faces)
        if (f.box[0] <= midX && midX <= f.box[2] && f.box[1] <= midY && midY <= f.box[3] &&
            (!home || Below(*home, f)))
            home = &f;
    const auto off = [&](float at) {
        if (!home)
            return false;
        for (const ScreenBox& l : lines)
            if (l[0] < home->box[0] || l[2] > home->box[2] || l[1] + at * unit < home->box[1] ||
                l[3] + at * unit > home->box[3])
                return true;
        return false;
    };
    struct Cost {
        float covers;
        bool off;
    };
    const auto cost = [&](float at) { return Cost{covered(at), off(at)}; };
    const auto better = [](const Cost& a, const Cost& b) {
        return a.covers >= 0 &&
               (b.covers < 0 || a.covers < b.covers || (a.covers == b.covers && !a.off && b.off));
    };
    const auto clear = [](const Cost& c) { return c.covers == 0 && !c.off; };
    // The lifts looked at, nearest first: even steps, and the heights at which a line just
    // clears something or just stands on its window's face, so that a gap narrower than a
    // step (a large screen's) is found too.
    constexpr float kStep = 12.0f, kReach = 720.0f;
    std::vector<float> lifts;
    for (int step = 0; step <= 2 * static_cast<int>(kReach / kStep); ++step)
        lifts.push_back(static_cast<float>(step % 2 ? (step + 1) / 2 : -(step / 2)) * kStep);
    if (unit > 0) {
        const float air = gap + 0.5f;
        const auto edges = [&](float below, float above) {
            for (const ScreenBox& l : lines) {
                lifts.push_back((above + air - l[1]) / unit);
                lifts.push_back((below - air - l[3]) / unit);
            }
        };
        for (const Shown& o : shown)
            edges(o.box[1], o.box[3]);
        if (home)
            for (const ScreenBox& l : lines) {
                lifts.push_back((home->box[1] + 0.5f - l[1]) / unit);
                lifts.push_back((home->box[3] - 0.5f - l[3]) / unit);
            }
        std::erase_if(lifts, [&](float at) { return std::abs(at) > kReach; });
        std::stable_sort(lifts.begin(), lifts.end(),
                         [](float a, float b) { return std::abs(a) < std::abs(b); });
    }
    Cost best{-1, true};
    for (std::size_t i = 0; i < lifts.size() && !clear(best); ++i)
        if (const Cost c = cost(lifts[i]); better(c, best)) {
            best = c;
            lift = lifts[i];
        }
    // Stays where it cleared, rather than hopping at each new line.
    if (lift != 0 && current != lift && best.covers >= 0) {
        const Cost here = cost(current);
        if (!better(best, here)) {
            lift = current;
            best = here;
        }
    }
    if (least)
        *least = best.covers;
    return lift;
}

std::optional<UIMessage::Stack> UIMessage::Stack::Of(Engine::Component* content) {
    Engine::Transform* stack = content ? content->transform() : nullptr;
    Engine::Transform* frame = stack ? stack->parent() : nullptr;
    Engine::Camera* camera =
        stack ? Engine::Camera::FindCameraForLayer(stack->sceneObject()->layer()) : nullptr;
    if (!frame || !camera)
        return std::nullopt;
    return Stack{stack, frame, camera};
}

std::optional<ScreenBox> UIMessage::Stack::RestingBox(Engine::UI::Widget& widget,
                                                      Engine::Vector3 rest) const {
    const Engine::Matrix4x4 toWorld = frame->localToWorldMatrix();
    const Engine::Matrix4x4 drawn = widget.transform()->localToWorldMatrix();
    ScreenBox box{};
    bool any = false;
    for (const Engine::Vector3& v : widget.geometry().verts)
        Grow(box, any,
             camera->WorldToScreenPoint(
                 toWorld.MultiplyPoint(frame->InverseTransformPoint(drawn.MultiplyPoint(v)) + rest)));
    return any ? std::optional<ScreenBox>(box) : std::nullopt;
}

void UIMessage::Place() {
    // Its place only keeps the lines off what a player reads: in a run nobody sees, the stack
    // stays where it stands, and the walk of every widget on the screen that weighs each height is
    // not made.
    if (Engine::Loop::unseen())
        return;
    const std::optional<Stack> view = Stack::Of(MeshController());
    if (!view)
        return;
    Engine::Transform* stack = view->stack;
    const Engine::Vector3 base = stack->localPosition() - Engine::Vector3{0, m_lift, 0};
    // The standing lines where they come to rest, with the stack at its own place.
    std::vector<ScreenBox> lines;
    for (UIMessageNode* node : stack->sceneObject()->GetComponentsInChildren<UIMessageNode>()) {
        UIMessageNodeControl* control = node->MeshController();
        Engine::UI::Label* label = control ? control->m_table.Get() : nullptr;
        if (!node->m_standing || !label || label->text().empty())
            continue;
        // Where the line is drawn now, moved to its resting place (the node and the stack may still
        // be sliding).
        const Engine::Vector3 rest =
            node->m_pos - node->transform()->localPosition() + base - stack->localPosition();
        if (const std::optional<ScreenBox> box = view->RestingBox(*label, rest))
            lines.push_back(*box);
    }
    float covers = 0;
    const float lift = lines.empty() ? 0.0f : ClearLift(stack, base, lines, m_lift, &covers);
    // Lines that stood before the window in front opened (the gains of the login, a kill's drop)
    // were news of the world: with no place clear of what that window shows, they leave rather
    // than lie over its texts. What comes while it is open is its own, and stays.
    if (covers > 0 && m_changedAt >= 0) {
        bool left = false;
        for (UIMessageNode* node : stack->sceneObject()->GetComponentsInChildren<UIMessageNode>())
            if (node->m_standing && node->m_postedAt < m_changedAt) {
                node->Leave();
                left = true;
            }
        if (left) {
            m_placedAt = Engine::Time::time();
            m_placedLines = -1;
            return;
        }
    }
    // A line that stands with no layout or text yet (the first one, while its node loads) is
    // looked for again, so that it too steps aside once it can be read.
    bool standing = false;
    for (UIMessageNode* node : stack->sceneObject()->GetComponentsInChildren<UIMessageNode>())
        standing = standing || node->m_standing;
    m_placedAt = !standing && lift == 0 ? -1.0f : Engine::Time::time();
    m_placedLines = static_cast<int>(lines.size());
    if (lift == m_lift)
        return;
    m_lift = lift;
    MoveTo(stack->sceneObject(), base + Engine::Vector3{0, lift, 0}, 0.1f);
}

bool UIMessage::RenewShown(const std::string& text) {
    UIMessageControl* content = MeshController();
    if (!content)
        return false;
    for (UIMessageNode* node : content->sceneObject()->GetComponentsInChildren<UIMessageNode>())
        if (!node->bIsIn && node->m_str == text) {
            node->Renew();
            return true;
        }
    return false;
}

void UIMessage::Post(const std::string& text) {
    ++s_posted;
    // A line already shown or already waiting is not stacked a second time.
    if (RenewShown(text) || std::find(m_list.begin(), m_list.end(), text) != m_list.end())
        return;
    if (MeshController() && m_list.empty() && m_count.GetPassTime() >= 1.0f) {
        m_count.ResetCounter();
        Put(text);
        return;
    }
    PushNotice(m_list, text);
}

int UIMessage::ReadableLines() const {
    UIMessageControl* content = MeshController();
    if (!content)
        return 0;
    int lines = 0;
    for (UIMessageNode* node : content->sceneObject()->GetComponentsInChildren<UIMessageNode>()) {
        UIMessageNodeControl* control = node->MeshController();
        Engine::UI::Label* label = control ? control->m_table.Get() : nullptr;
        if (node->m_standing && label && !label->text().empty() && !label->geometry().verts.empty())
            ++lines;
    }
    return lines;
}

bool UIMessage::WindowsChanged(Engine::Transform* self, std::vector<Mark>& seen) {
    // The window stands under an anchor, beside the other windows and the main view's parts; the
    // names over the world's units, which move with them, lie elsewhere.
    Engine::Transform* anchor = self ? self->parent() : nullptr;
    Engine::Transform* anchors = anchor ? anchor->parent() : nullptr;
    if (!anchors)
        return false;
    std::vector<Mark> marks;
    marks.reserve(seen.size());
    MarkLevels(anchors, self, 1, marks);
    if (marks == seen)
        return false;
    seen = std::move(marks);
    return true;
}

bool UIMessage::WindowsChanged() {
    return WindowsChanged(transform(), m_marks);
}

void UIMessage::OnLateUpdate() {
    // Windows open, close and move under standing lines: the stack looks again when they do (and
    // for a moment after, while what a window shows comes in), not at every look.
    const float now = Engine::Time::time();
    if (m_placedAt >= 0 && now - m_placedAt >= 0.25f) {
        if (WindowsChanged())
            m_changedAt = now;
        // A line that had no layout or text yet when it came is placed once it has.
        if ((m_changedAt >= 0 && now - m_changedAt <= 1.0f) || ReadableLines() != m_placedLines)
            Place();
        else
            m_placedAt = now;
    }
    if (Engine::Time::frameCount() % 3 != 0 || !MeshController() || m_list.empty() ||
        m_count.GetPassTime() < 0.1f)
        return;
    m_count.AddStartTime(0.1f);
    std::string text = std::move(m_list.front());
    m_list.pop_front();
    Put(text);
}
