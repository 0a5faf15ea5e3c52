#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Ref.h"
#include "ui/widgets/UIBasicSprite.h"

namespace Engine {
class Material;
}
namespace Engine::UI {
class Panel;
}

// A sprite that can be drawn grey. Grey materials are shared by every grey sprite of the same
// texture and kept for the rest of the run.
class UISpriteEx : public UISprite {
public:
    static constexpr const char* kGrayShader = "UI/Colored MaskGray";

    std::shared_ptr<Engine::Material> material() const override;

    void SetGray();
    void SetNormal();
    // Rebuilds the nearest panel above `object` so that it draws with the new material.
    void RefreshPanel(Engine::SceneObject* object);

    Engine::Ref<Engine::UI::Panel> panelObj;
    std::shared_ptr<Engine::Material> GrayMaterial;

    // By main texture name.
    static std::unordered_map<std::string, std::shared_ptr<Engine::Material>>& m_GrayMats();

private:
    static const Engine::ClassInfo<UISpriteEx> s_class;
};
