/*
 * Tells the player about layouts that cannot be read, in two ways. ShowStartProblem builds its own
 * label from code, so it works when no layout can be loaded; StopWithoutLayout wraps a load
 * callback to reach it. ShowLayoutProblem only sends a floating text through a hook, for when the
 * game goes on. The readability check loads the layouts by name and reports the first that fails.
 */
#include "ui/framework/StartProblem.h"

#include <utility>

#include "core/LayerDefault.h"
#include "core/resources/ResourceFileInfo.h"
#include "core/resources/ResourcePathHelper.h"
#include "helpers/HelperHooks.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

namespace {

// The panel's depth; the sprite and label depths below are 0 and 1, which puts the text over its
// black face.
constexpr int kProblemDepth = 10000;

}  // namespace

void ShowStartProblem(const std::string& text) {
    Engine::Log::Error("start-up stopped: " + text);
    Engine::SceneObject* root = Engine::SceneObject::Find("UI Root");
    // Noted before a root is made, since the layer chosen below depends on whether the UI tree was
    // already there. Under a bare root the holder keeps the layer it was created with.
    const bool uiTree = root != nullptr;
    if (!root) {
        root = Engine::SceneObject::Create("UI Root");
        root->AddComponent<Engine::UI::Root>();
    }
    Engine::Transform* at = root->transform()->Find("StartProblem");
    Engine::SceneObject* holder = at ? at->sceneObject() : nullptr;
    // Panel and face are built on the first problem only. A later call finds the holder by name,
    // replaces the label's text and makes the holder active again.
    if (!holder) {
        holder = Engine::SceneObject::Create("StartProblem");
        holder->transform()->SetParent(root->transform(), false);
        // Seen by the UI camera, over every window and the HUD, on a face of its own: in the world
        // the text would otherwise be drawn among the units, or not at all.
        const int layer = uiTree ? LayerDefault::UILayer : holder->layer();
        holder->set_layer(layer);
        holder->AddComponent<Engine::UI::Panel>()->set_depth(kProblemDepth);
        Engine::SceneObject* face = Engine::SceneObject::Create("Face");
        face->transform()->SetParent(holder->transform(), false);
        face->set_layer(layer);
        auto* sprite = face->AddComponent<Engine::UI::Sprite>();
        sprite->set_atlas("Common");
        sprite->set_spriteName("black");
        sprite->set_width(1100);
        sprite->set_height(90);
        sprite->set_depth(0);
    }
    Engine::UI::Label* label = holder->GetComponent<Engine::UI::Label>();
    if (!label)
        label = holder->AddComponent<Engine::UI::Label>();
    label->set_depth(1);
    label->set_text(text);
    holder->set_active(true);
}

std::string LayoutProblemText(const std::string& layout) {
    return "启动失败: 界面 " + layout + " 无法读取, 请重新安装游戏";
}

std::function<void(bool, Engine::SceneObject*)> StopWithoutLayout(
    const std::string& layout, std::function<void(bool, Engine::SceneObject*)> then) {
    // The layout name is captured by value, so the callback may run after the caller's string is
    // gone. On failure the problem is shown first, then the callback gets the same result; an
    // empty one is skipped.
    return [layout, then = std::move(then)](bool ok, Engine::SceneObject* loaded) {
        if (!ok)
            ShowStartProblem(LayoutProblemText(layout));
        if (then)
            then(ok, loaded);
    };
}

bool LayoutReadable(const std::string& layout) {
    const auto info = OrrinCommon::ResLoader::ResourcePathHelper::GetPath(layout);
    if (!info)
        return false;
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(info->Path());
    // A file that loads but holds a scene does not count as a layout.
    return prefab && !prefab->isScene();
}

const std::vector<std::string>& LayoutsCheckedAtStart() {
    static const std::vector<std::string> layouts{"UIChoiceRole", "UIChoiceServer", "UIReviveHint",
                                                  "UICommonHint", "UIMessage",      "UIMessageNode"};
    return layouts;
}

std::optional<std::string> FirstUnreadableStartLayout() {
    // Checks in list order and stops at the first failure, so later layouts are not loaded and
    // only one name is reported even when several are unreadable.
    for (const std::string& layout : LayoutsCheckedAtStart())
        if (!LayoutReadable(layout))
            return layout;
    return std::nullopt;
}

std::string LayoutMissingText(const std::string& layout) {
    return "界面 " + layout + " 无法读取, 请重新安装游戏";
}

void ShowLayoutProblem(const std::string& layout) {
    const std::string text = LayoutMissingText(layout);
    Engine::Log::Error("layout cannot be read: " + text);
    HelperHooks::FloatingText()(text);
}
