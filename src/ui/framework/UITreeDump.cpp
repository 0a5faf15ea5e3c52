#include "ui/framework/UITreeDump.h"

#include <fstream>

#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/BasicSprite.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

namespace {

void Walk(Engine::SceneObject* obj, const std::string& parentPath, nlohmann::json& out) {
    const std::string path = parentPath.empty() ? obj->name() : parentPath + "/" + obj->name();
    nlohmann::json e;
    e["path"] = path;
    e["active"] = obj->active();
    e["activeInHierarchy"] = obj->activeInHierarchy();
    e["layer"] = obj->layer();
    if (auto* label = obj->GetComponent<Engine::UI::Label>())
        e["label"] = label->text();
    if (auto* sprite = obj->GetComponent<Engine::UI::Sprite>()) {
        e["sprite"] = sprite->spriteName();
        e["atlas"] = sprite->atlasName();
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
    // Meshes that the HUD fills through their material (the HP and MP orbs).
    if (auto* mesh = obj->GetComponent<Engine::Renderer>(); mesh && mesh->hasMaterialInstance())
        if (const auto material = mesh->material(); material && material->HasProperty("_Per"))
            e["per"] = material->GetFloat("_Per");
    out.push_back(std::move(e));
    Engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i)
        Walk(t->GetChild(i)->sceneObject(), path, out);
}

}  // namespace

nlohmann::json UITreeDump::Build() {
    nlohmann::json objects = nlohmann::json::array();
    for (Engine::SceneObject* root : Engine::SceneObject::Roots())
        if (root && root->GetComponentInChildren<Engine::UI::Root>(true))
            Walk(root, "", objects);
    nlohmann::json dump;
    dump["frame"] = Engine::Time::frameCount();
    dump["time"] = Engine::Time::time();
    dump["objects"] = std::move(objects);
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
