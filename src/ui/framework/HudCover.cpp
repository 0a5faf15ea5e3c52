#include "ui/framework/HudCover.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Matrix4x4.h"
#include "platform/Painter.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIRootInstrance.h"

namespace hud_cover {

namespace {

using screen_box::Grow;
using screen_box::ScreenBox;

bool DrawnAt(Engine::UI::Widget& widget, const Engine::Matrix4x4& m, ScreenBox& box) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(widget.sceneObject()->layer());
    if (!camera)
        return false;
    bool any = false;
    for (const Engine::Vector3& v : widget.geometry().verts)
        Grow(box, any, camera->WorldToScreenPoint(m.MultiplyPoint(v)));
    return any;
}

// A sprite's box from two opposite corners: the main view's parts are neither turned nor cut.
bool SpriteAt(Engine::UI::Widget& widget, const Engine::Matrix4x4& m, ScreenBox& box) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(widget.sceneObject()->layer());
    if (!camera || widget.geometry().verts.empty())
        return false;
    const auto corners = widget.localCorners();
    bool any = false;
    Grow(box, any, camera->WorldToScreenPoint(m.MultiplyPoint(corners[0])));
    Grow(box, any, camera->WorldToScreenPoint(m.MultiplyPoint(corners[2])));
    return true;
}

// A node's own matrix; the main view's parts are seldom turned, and then need no rotation worked out.
Engine::Matrix4x4 Local(const Engine::Transform& t) {
    const Engine::Quaternion q = t.localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0)
        return Engine::Matrix4x4::TRS(t.localPosition(), q, t.localScale());
    const Engine::Vector3 p = t.localPosition(), s = t.localScale();
    Engine::Matrix4x4 m;
    m.m[0][0] = s.x;
    m.m[1][1] = s.y;
    m.m[2][2] = s.z;
    m.m[0][3] = p.x;
    m.m[1][3] = p.y;
    m.m[2][3] = p.z;
    return m;
}

// A window other than the main view: what lies under it is the window's, not the HUD's. The notices'
// strips (the combat power's count, the marquees, the loudspeaker's line) stand over the world as
// the main view's own parts do, and cut a name beneath them alike.
bool AWindow(Engine::SceneObject* obj) {
    for (std::size_t i = 0; i < obj->componentCount(); ++i)
        if (Engine::Component* c = obj->GetComponentAt(i); dynamic_cast<IUIPanel*>(c)) {
            const std::string& name = c->ClassName();
            return name != "UIMain" && name != "UIFightingChange" && name != "UIMarquee" &&
                   name != "UIMarqueeOther" && name != "UIMarqueeDaLaBa";
        }
    return false;
}

// Each child gets its parent's panel and world matrix, so that no node's are derived again.
void Collect(Engine::Transform* t, float sw, float sh, std::vector<ScreenBox>& out,
             Engine::UI::Panel* parentPanel, const Engine::Matrix4x4& parent) {
    Engine::SceneObject* obj = t->sceneObject();
    if (!obj || !obj->activeInHierarchy() || AWindow(obj))
        return;
    Engine::UI::Panel* panel = obj->GetComponent<Engine::UI::Panel>();
    if (!panel)
        panel = parentPanel;
    const Engine::Matrix4x4 m = parent * Local(*t);
    if (auto* widget = obj->GetComponent<Engine::UI::Widget>();
        widget && widget->isActiveAndEnabled() && widget->finalAlpha() > 0.5f) {
        ScreenBox box{};
        if (!panel || panel->IsVisible(m.MultiplyPoint({0, 0, 0}))) {
            if (dynamic_cast<Engine::UI::Label*>(widget)) {
                if (DrawnAt(*widget, m, box))
                    out.push_back(box);
            } else if (auto* sprite = dynamic_cast<Engine::UI::Sprite*>(widget);
                       sprite &&
                       widget->finalAlpha() * Engine::Painter::DrawnSprite(*sprite).opacity >= 0.9f) {
                const Engine::UI::AtlasSprite* drawn = sprite->GetAtlasSprite();
                if ((!drawn || drawn->outline <= 0) && SpriteAt(*widget, m, box) &&
                    (box[2] - box[0] < 0.95f * sw || box[3] - box[1] < 0.95f * sh))
                    out.push_back(box);
            }
        }
    }
    for (int i = 0; i < t->childCount(); ++i)
        if (Engine::Transform* child = t->GetChild(i))
            Collect(child, sw, sh, out, panel, m);
}

}  // namespace

bool Place(Engine::UI::Widget& widget, ScreenBox& box) {
    return DrawnAt(widget, widget.transform()->localToWorldMatrix(), box);
}

const std::vector<ScreenBox>& Boxes() {
    // The main view's walk costs a frame a few milliseconds, and it changes seldom: each frame takes
    // one anchor's boxes afresh, in turn, so that all are at most nine frames old.
    static std::array<std::vector<ScreenBox>, 9> byAnchor;
    static std::vector<ScreenBox> boxes;
    static std::int64_t taken = -1;
    static std::size_t next = 0;
    const std::int64_t now = Engine::Time::frameCount();
    if (now == taken)
        return boxes;
    const bool first = taken < 0 || now < taken;
    taken = now;
    UIRootInstrance* root = UIRootInstrance::HasInstance() ? UIRootInstrance::instance() : nullptr;
    if (!root) {
        boxes.clear();
        return boxes;
    }
    const Engine::Device& device = Engine::Device::Instance();
    const float sw = static_cast<float>(device.ScreenWidth()), sh = static_cast<float>(device.ScreenHeight());
    const std::array<Engine::Transform*, 9> anchors{
        root->TopLeft.Get(),    root->Top.Get(),    root->TopRight.Get(),
        root->Left.Get(),       root->Center.Get(), root->Right.Get(),
        root->BottomLeft.Get(), root->Bottom.Get(), root->BottomRight.Get()};
    for (std::size_t k = 0; k < anchors.size(); ++k) {
        if (!first && k != next)
            continue;
        byAnchor[k].clear();
        Engine::Transform* t = anchors[k];
        if (!t || !t->sceneObject() || !t->sceneObject()->activeInHierarchy())
            continue;
        Engine::Transform* up = t->parent();
        Collect(t, sw, sh, byAnchor[k], up ? Engine::UI::Panel::Find(up) : nullptr,
                up ? up->localToWorldMatrix() : Engine::Matrix4x4::Identity());
    }
    next = (next + 1) % anchors.size();
    boxes.clear();
    for (const auto& some : byAnchor)
        boxes.insert(boxes.end(), some.begin(), some.end());
    return boxes;
}

bool Covers(const ScreenBox& box) {
    return std::any_of(Boxes().begin(), Boxes().end(), [&](const ScreenBox& b) {
        return std::min(b[2], box[2]) > std::max(b[0], box[0]) &&
               std::min(b[3], box[3]) > std::max(b[1], box[1]);
    });
}

}  // namespace hud_cover
