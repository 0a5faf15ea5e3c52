#include "ui/framework/UITreeDump.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Painter.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/BasicSprite.h"
#include "platform/ui/Caption.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/ScreenBox.h"

namespace {

using screen_box::Grow;
using screen_box::ScreenBox;

// A tenth of a pixel is all a reader of the dump needs, and keeps it short.
nlohmann::json ToJson(const ScreenBox& box) {
    nlohmann::json out = nlohmann::json::array();
    for (float v : box)
        out.push_back(std::round(v * 10.0f) / 10.0f);
    return out;
}

// The region every clipping panel from the widget's up lets through; false when none clips.
bool ClipOf(Engine::UI::Panel* first, const Engine::Camera& camera, ScreenBox& clip) {
    bool any = false;
    for (Engine::UI::Panel* p = first; p;
         p = p->transform()->parent() ? Engine::UI::Panel::Find(p->transform()->parent()) : nullptr) {
        if (!p->hasClipping())
            continue;
        const Engine::Vector4 r = p->finalClipRegion();
        ScreenBox box{};
        bool some = false;
        Grow(box, some,
             camera.WorldToScreenPoint(p->transform()->TransformPoint({r.x - r.z / 2, r.y - r.w / 2, 0})));
        Grow(box, some,
             camera.WorldToScreenPoint(p->transform()->TransformPoint({r.x + r.z / 2, r.y + r.w / 2, 0})));
        if (!any) {
            clip = box;
            any = true;
        } else {
            clip = {std::max(clip[0], box[0]), std::max(clip[1], box[1]), std::min(clip[2], box[2]),
                    std::min(clip[3], box[3])};
        }
    }
    return any;
}

// Where a shown widget is drawn: what it draws, through the camera that sees it, and the clip of
// its panels. Widgets that draw nothing (an empty label, a widget faded out) have no place.
void AddPlace(Engine::SceneObject* obj, nlohmann::json& e) {
    auto* widget = obj->GetComponent<Engine::UI::Widget>();
    if (!widget || !obj->activeInHierarchy() || !widget->enabled() || widget->finalAlpha() < 0.001f)
        return;
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(obj->layer());
    if (!camera)
        return;
    const Engine::UI::Geometry& g = widget->geometry();
    const Engine::Matrix4x4 m = widget->transform()->localToWorldMatrix();
    ScreenBox box{};
    bool any = false;
    if (g.verts.empty()) {
        // An empty label still has the place its layout gives its text, where a check looks for a
        // word that belongs there.
        if (dynamic_cast<Engine::UI::Label*>(widget)) {
            for (const Engine::Vector3& v : widget->localCorners())
                Grow(box, any, camera->WorldToScreenPoint(m.MultiplyPoint(v)));
            e["spot"] = ToJson(box);
        }
        return;
    }
    for (const Engine::Vector3& v : g.verts)
        Grow(box, any, camera->WorldToScreenPoint(m.MultiplyPoint(v)));
    e["rect"] = ToJson(box);
    // A text whose first line starts indented (room for a name drawn before it) leaves that room
    // empty: each of its lines where the painter draws it (a glyph is one quad).
    if (auto* label = dynamic_cast<Engine::UI::Label*>(widget);
        label && label->firstLineIndent() > 0 && label->lineCount() > 1) {
        const float top = label->localCorners()[1].y;
        const float height = static_cast<float>(label->finalFontSize() + label->spacingY());
        std::vector<ScreenBox> lines;
        std::vector<char> some;
        for (std::size_t q = 0; q + 3 < g.verts.size(); q += 4) {
            float y = g.verts[q].y;
            for (std::size_t k = 1; k < 4; ++k)
                y = std::max(y, g.verts[q + k].y);
            const auto line =
                static_cast<std::size_t>(height > 0 ? std::max(0.0f, std::round((top - y) / height)) : 0.0f);
            if (line >= 64)
                continue;
            if (line >= lines.size()) {
                lines.resize(line + 1);
                some.resize(line + 1, 0);
            }
            for (std::size_t k = 0; k < 4; ++k) {
                bool any = some[line] != 0;
                Grow(lines[line], any, camera->WorldToScreenPoint(m.MultiplyPoint(g.verts[q + k])));
                some[line] = any;
            }
        }
        nlohmann::json out = nlohmann::json::array();
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (some[k])
                out.push_back(ToJson(lines[k]));
        e["lines"] = std::move(out);
    }
    // The painter's order (camera, panel, widget: the last drawn above) and what shows through.
    const Engine::UI::Panel* panel = widget->panel();
    e["draw"] = {camera->depth(), panel ? panel->depth() : 0, widget->depth()};
    // A sprite meant to dim covers what lies beneath it only in part, as the painter draws it.
    auto* sprite = dynamic_cast<Engine::UI::Sprite*>(widget);
    const Engine::Painter::SpriteLook look =
        sprite ? Engine::Painter::DrawnSprite(*sprite) : Engine::Painter::SpriteLook{};
    if (const float alpha = widget->finalAlpha() * look.opacity; alpha < 0.999f)
        e["alpha"] = std::round(alpha * 100.0f) / 100.0f;
    ScreenBox clip{};
    if (ClipOf(widget->panel(), *camera, clip))
        e["clip"] = ToJson(clip);
    // The colours it is drawn in as the painter mixes them (a sprite's colour as the painter has
    // it under its tint, each run of a text), so that a check can weigh a text against what lies
    // beneath it.
    std::uint32_t base = 0xFFFFFF;
    if (sprite)
        base = look.rgb;
    else if (auto* texture = dynamic_cast<Engine::UI::Texture*>(widget))
        base = Engine::Painter::TextureColor(texture->mainTexture());
    nlohmann::json colours = nlohmann::json::array();
    for (std::size_t q = 0; q + 3 < g.cols.size() && colours.size() < 4; q += 4) {
        const Engine::UI::Color32 c = g.cols[q];
        const std::uint32_t rgb = ((base >> 16 & 255) * c.r / 255) << 16 |
                                  ((base >> 8 & 255) * c.g / 255) << 8 | (base & 255) * c.b / 255;
        if (std::find(colours.begin(), colours.end(), rgb) == colours.end())
            colours.push_back(rgb);
    }
    if (!colours.empty())
        e["rgb"] = std::move(colours);
    if (auto* label = dynamic_cast<Engine::UI::Label*>(widget)) {
        e["font"] = label->finalFontSize();
        // A text on a part turned round (a button flipped to point the other way) is painted back
        // to front.
        const Engine::Vector3 left = camera->WorldToScreenPoint(m.MultiplyPoint({0, 0, 0}));
        const Engine::Vector3 right = camera->WorldToScreenPoint(m.MultiplyPoint({1, 0, 0}));
        if (right.x < left.x)
            e["mirrored"] = true;
    }
}

// A model standing in a window (a marker under one of its panels), where and how the painter
// draws it: the figure, its name's box and size, their colours, and the clip of its panels.
void AddFigure(Engine::SceneObject* obj, nlohmann::json& e) {
    auto* marker = obj->GetComponent<Engine::UnitMarker>();
    if (!marker || !marker->isActiveAndEnabled() || marker->height <= 0)
        return;
    Engine::UI::Panel* panel = Engine::UI::Panel::Find(obj->transform());
    if (!panel)
        return;
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(panel->sceneObject()->layer());
    if (!camera)
        return;
    if (auto* own = obj->GetComponent<Engine::UI::Widget>(); own && own->finalAlpha() <= 0.001f)
        return;
    // The painter's picture is the screen, y down from the top.
    const float h = static_cast<float>(Engine::Device::Instance().ScreenHeight());
    const Engine::Transform* t = obj->transform();
    const Engine::Vector3 feet = camera->WorldToScreenPoint(t->position());
    const Engine::Vector3 head = camera->WorldToScreenPoint(t->TransformPoint({0, marker->height, 0}));
    const Engine::Painter::FigureLook look =
        Engine::Painter::WindowFigure(*marker, feet.x, h - feet.y, head.x, h - head.y);
    nlohmann::json f;
    f["rect"] = ToJson({look.left, h - look.bottom, look.right, h - look.top});
    f["name"] = marker->name;
    if (look.namePx > 0) {
        f["nameRect"] = ToJson({look.nameLeft, h - look.nameBottom, look.nameRight, h - look.nameTop});
        f["font"] = look.namePx;
    }
    f["rgb"] = look.rgb;
    f["ink"] = look.ink;
    f["draw"] = {camera->depth(), panel->depth()};
    ScreenBox clip{};
    if (ClipOf(panel, *camera, clip))
        f["clip"] = ToJson(clip);
    e["figure"] = std::move(f);
}

// Where a finger can take the object, whether anything on it hears the tap, and what a tap on the
// middle of it reaches: the object itself, or whatever lies above it there.
void AddTouch(Engine::SceneObject* obj, nlohmann::json& e, const std::string& path) {
    auto* box = obj->GetComponent<Engine::BoxCollider>();
    if (!box || !box->enabled() || !obj->activeInHierarchy())
        return;
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(obj->layer());
    if (!camera)
        return;
    Engine::Vector3 lo, hi;
    box->WorldBounds(lo, hi);
    ScreenBox area{};
    bool any = false;
    Grow(area, any, camera->WorldToScreenPoint(lo));
    Grow(area, any, camera->WorldToScreenPoint(hi));
    e["tap"] = ToJson(area);
    bool hears = false;
    for (std::size_t i = 0; i < obj->componentCount() && !hears; ++i) {
        Engine::Component* c = obj->GetComponentAt(i);
        hears = c && c->isActiveAndEnabled() && dynamic_cast<Engine::UI::PointerHandler*>(c);
    }
    e["hears"] = hears;
    // A row scrolled out of its view's clip takes no tap there.
    if (Engine::UI::Panel* panel = Engine::UI::Panel::Find(obj->transform());
        panel && !panel->IsVisible((lo + hi) * 0.5f))
        return;
    const Engine::Vector2 middle{(area[0] + area[2]) / 2, (area[1] + area[3]) / 2};
    if (Engine::SceneObject* hit = Engine::UI::EventCamera::Raycast(middle)) {
        if (hit == obj) {
            e["hit"] = path;
        } else {
            std::string hitPath = hit->name();
            for (Engine::Transform* up = hit->transform()->parent(); up; up = up->parent())
                hitPath = up->sceneObject()->name() + "/" + hitPath;
            e["hit"] = hitPath;
        }
    } else {
        // Not even the object itself takes the tap there (it stands where no touch reaches).
        e["unreached"] = true;
    }
}

// What lays the object's children out: a grid's cell (in screen pixels) and the axes a scroll
// view moves along; where a grid's cell sits (its middle).
void AddLayout(Engine::SceneObject* obj, nlohmann::json& e) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(obj->layer());
    if (!camera || !obj->activeInHierarchy())
        return;
    Engine::Transform* t = obj->transform();
    auto screen = [&](Engine::Vector3 local) { return camera->WorldToScreenPoint(t->TransformPoint(local)); };
    if (auto* grid = obj->GetComponent<Engine::UI::Grid>()) {
        const Engine::Vector3 o = screen({0, 0, 0});
        const Engine::Vector3 c = screen({grid->cellWidth(), grid->cellHeight(), 0});
        e["grid"] = {std::round(std::abs(c.x - o.x) * 10.0f) / 10.0f,
                     std::round(std::abs(c.y - o.y) * 10.0f) / 10.0f};
    }
    if (Engine::Transform* up = t->parent(); up && up->sceneObject()->GetComponent<Engine::UI::Grid>()) {
        const Engine::Vector3 at = screen({0, 0, 0});
        e["at"] = {std::round(at.x * 10.0f) / 10.0f, std::round(at.y * 10.0f) / 10.0f};
    }
    if (auto* scroll = obj->GetComponent<Engine::UI::ScrollView>()) {
        using Movement = Engine::UI::ScrollView::Movement;
        const Movement m = scroll->movement();
        e["scroll"] = m == Movement::Horizontal ? "Horizontal"
                      : m == Movement::Vertical ? "Vertical"
                                                : "Unrestricted";
        // The part of the screen its rows show in, so that a check can tell a list that shows none.
        if (auto* panel = obj->GetComponent<Engine::UI::Panel>(); panel && panel->hasClipping()) {
            const Engine::Vector4 r = panel->finalClipRegion();
            const Engine::Vector3 a = screen({r.x - r.z / 2, r.y - r.w / 2, 0});
            const Engine::Vector3 b = screen({r.x + r.z / 2, r.y + r.w / 2, 0});
            e["clipRegion"] = {std::round(std::min(a.x, b.x)), std::round(std::min(a.y, b.y)),
                               std::round(std::max(a.x, b.x)), std::round(std::max(a.y, b.y))};
        }
    }
}

void Walk(Engine::SceneObject* obj, const std::string& parentPath, nlohmann::json& out) {
    const std::string path = parentPath.empty() ? obj->name() : parentPath + "/" + obj->name();
    nlohmann::json e;
    e["path"] = path;
    e["active"] = obj->active();
    e["activeInHierarchy"] = obj->activeInHierarchy();
    e["layer"] = obj->layer();
    if (auto* label = obj->GetComponent<Engine::UI::Label>()) {
        e["label"] = label->text();
        e["color"] = label->color().ToHex();
        // What the painter prints of it, where that is not the text as set: its mark-up read (or,
        // without encoding, dropped), so that a check reads brackets a player sees.
        if (const std::string& printed = label->processedText();
            printed != label->text() || label->text().find('[') != std::string::npos)
            e["printed"] = printed;
    }
    if (auto* sprite = obj->GetComponent<Engine::UI::Sprite>()) {
        e["sprite"] = sprite->spriteName();
        e["atlas"] = sprite->atlasName();
        // What it writes inside itself with no art: a thing's name, a glyph.
        if (const std::string& caption = Engine::UI::SpriteCaption(*sprite); !caption.empty())
            e["caption"] = caption;
        // A frame or a mark the painter draws as its border only (pixels thick): what lies inside
        // it shows through.
        if (const Engine::UI::AtlasSprite* drawn = sprite->GetAtlasSprite(); drawn && drawn->outline > 0)
            e["outline"] = std::max(2, drawn->outline);
    }
    if (auto* texture = obj->GetComponent<Engine::UI::Texture>())
        e["texture"] = texture->mainTexture();
    // Filled sprites, and the game's own fill types above the toolkit's.
    if (auto* basic = obj->GetComponent<Engine::UI::BasicSprite>()) {
        using Type = Engine::UI::BasicSprite::Type;
        const Type type = basic->type();
        if (type == Type::Filled || static_cast<int>(type) > static_cast<int>(Type::Advanced))
            e["fillAmount"] = basic->fillAmount();
    }
    if (auto* bar = obj->GetComponent<Engine::UI::ProgressBar>())
        e["progress"] = bar->value();
    // A toggle's group (0: none) and whether it is on, so that a check can find a window's tabs by
    // what they do and tell which of them is chosen.
    if (auto* toggle = obj->GetComponent<Engine::UI::Toggle>())
        e["toggle"] = {toggle->group(), toggle->value()};
    // Meshes that the HUD fills through their material (the HP and MP orbs).
    if (auto* mesh = obj->GetComponent<Engine::Renderer>(); mesh && mesh->hasMaterialInstance())
        if (const auto material = mesh->material(); material && material->HasProperty("_Per"))
            e["per"] = material->GetFloat("_Per");
    for (std::size_t i = 0; i < obj->componentCount(); ++i)
        if (Engine::Component* c = obj->GetComponentAt(i); dynamic_cast<IUIPanel*>(c)) {
            e["window"] = c->ClassName();
            break;
        }
    AddPlace(obj, e);
    AddFigure(obj, e);
    AddTouch(obj, e, path);
    AddLayout(obj, e);
    out.push_back(std::move(e));
    Engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i)
        Walk(t->GetChild(i)->sceneObject(), path, out);
}

}  // namespace

Hooks::HookList<void(nlohmann::json&)>& UITreeDump::Sections() {
    static Hooks::HookList<void(nlohmann::json&)> sections;
    return sections;
}

nlohmann::json UITreeDump::Build() {
    nlohmann::json objects = nlohmann::json::array();
    for (Engine::SceneObject* root : Engine::SceneObject::Roots())
        if (root && root->GetComponentInChildren<Engine::UI::Root>(true))
            Walk(root, "", objects);
    nlohmann::json dump;
    dump["frame"] = Engine::Time::frameCount();
    dump["time"] = Engine::Time::time();
    const Engine::Device& device = Engine::Device::Instance();
    dump["screen"] = {device.ScreenWidth(), device.ScreenHeight()};
    dump["objects"] = std::move(objects);
    // Widgets drawn in the world by a panel of their own, outside the UI root: the names and icons
    // over what lies on the ground.
    nlohmann::json world = nlohmann::json::array();
    for (Engine::SceneObject* root : Engine::SceneObject::Roots())
        if (root && root->GetComponent<Engine::UI::Panel>() &&
            !root->GetComponentInChildren<Engine::UI::Root>(true))
            Walk(root, "", world);
    dump["world"] = std::move(world);
    Sections()(dump);
    return dump;
}

bool UITreeDump::Write(const std::filesystem::path& file) {
    // Label texts come from the server too: a bad byte must not cost the whole dump.
    const std::string text = Build().dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    out.flush();
    if (!out) {
        Engine::Log::Error("UI dump: cannot write " + file.string());
        return false;
    }
    return true;
}
