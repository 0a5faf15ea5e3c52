/*
 * Going grey swaps the material that material() reports for one from a map keyed by main texture,
 * and going back drops the override. Both then refresh the panel, so that drawing follows the
 * change.
 */
#include "ui/widgets/UISpriteEx.h"

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"

const Engine::ClassInfo<UISpriteEx> UISpriteEx::s_class =
    Engine::ClassInfo<UISpriteEx>("UISpriteEx").Base<UISprite>();

std::unordered_map<std::string, std::shared_ptr<Engine::Material>>& UISpriteEx::m_GrayMats() {
    static std::unordered_map<std::string, std::shared_ptr<Engine::Material>> mats = [] {
        std::unordered_map<std::string, std::shared_ptr<Engine::Material>> m;
        m.reserve(4);
        return m;
    }();
    // A function-local static, so the reset is registered once, on the first call, and later
    // empties the same map.
    static const int reset = Engine::Singletons::AddReset([] { mats.clear(); });
    (void)reset;
    return mats;
}

std::shared_ptr<Engine::Material> UISpriteEx::material() const {
    return GrayMaterial ? GrayMaterial : UISprite::material();
}

void UISpriteEx::SetGray() {
    // On a sprite that is already grey this is the grey material, so the key is read from that
    // one.
    const std::shared_ptr<Engine::Material> current = material();
    if (!current) {
        Engine::Log::Warning("UISpriteEx: " + name() + " has no material to grey");
        return;
    }
    const std::string key = current->mainTexture();
    auto& mats = m_GrayMats();
    auto it = mats.find(key);
    if (it == mats.end())
        it = mats.emplace(key, std::make_shared<Engine::Material>(kGrayShader, key)).first;
    // The material is shared: changing a property on it changes every grey sprite that holds it.
    GrayMaterial = it->second;
    RefreshPanel(sceneObject());
}

void UISpriteEx::SetNormal() {
    // Drops only this sprite's hold on the material; the map keeps its own.
    GrayMaterial.reset();
    RefreshPanel(sceneObject());
}

void UISpriteEx::RefreshPanel(Engine::SceneObject* object) {
    // The panel is looked up once and then reused for as long as panelObj holds.
    if (!panelObj && object)
        panelObj = Engine::Ref<Engine::UI::Panel>(Engine::UI::Panel::Find(object->transform()));
    if (Engine::UI::Panel* p = panelObj.Get()) {
        // Off first, then on: the other order would leave the panel disabled.
        p->set_enabled(false);
        p->set_enabled(true);
    }
    MarkAsChanged();
}
