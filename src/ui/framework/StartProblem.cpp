#include "ui/framework/StartProblem.h"

#include <utility>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"

void ShowStartProblem(const std::string& text) {
    Engine::Log::Error("start-up stopped: " + text);
    Engine::SceneObject* root = Engine::SceneObject::Find("UI Root");
    if (!root) {
        root = Engine::SceneObject::Create("UI Root");
        root->AddComponent<Engine::UI::Root>();
    }
    Engine::Transform* at = root->transform()->Find("StartProblem");
    Engine::SceneObject* holder = at ? at->sceneObject() : nullptr;
    if (!holder) {
        holder = Engine::SceneObject::Create("StartProblem");
        holder->transform()->SetParent(root->transform(), false);
    }
    Engine::UI::Label* label = holder->GetComponent<Engine::UI::Label>();
    if (!label)
        label = holder->AddComponent<Engine::UI::Label>();
    label->set_text(text);
    holder->set_active(true);
}

std::string LayoutProblemText(const std::string& layout) {
    return "启动失败: 界面 " + layout + " 无法读取, 请重新安装游戏";
}

std::function<void(bool, Engine::SceneObject*)> StopWithoutLayout(
    const std::string& layout, std::function<void(bool, Engine::SceneObject*)> then) {
    return [layout, then = std::move(then)](bool ok, Engine::SceneObject* loaded) {
        if (!ok)
            ShowStartProblem(LayoutProblemText(layout));
        if (then)
            then(ok, loaded);
    };
}
