#pragma once

#include <memory>
#include <string>

#include "growth/hero/HeroData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class UIModel;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
}
}  // namespace Engine

// The current hero's figures beside the next hero's, the next hero's model and requirement, and
// its activation.
class HeroDisplayWindow : public Engine::Behaviour {
public:
    HeroDisplayWindow();
    ~HeroDisplayWindow() override;

    Engine::Ref<Engine::UI::Label> nameLabel;
    Engine::Ref<Engine::UI::Label> hpLab, attackLab, phyDefenseLab, magicDefenseLab;
    Engine::Ref<Engine::UI::Label> hp_nextLab, attack_nextLab, phyDefense_nextLab, magicDefense_nextLab;
    Engine::Ref<Engine::UI::Label> m_actLabel;
    Engine::Ref<Engine::SceneObject> m_modelPos;
    HeroData m_heroCurrent, m_heroNext;
    bool m_hasNext = false;
    Engine::Ref<Engine::SceneObject> m_model;
    std::string m_lastBodyId;

    void DisplayHero(std::int32_t heroId);
    void ActiviteHero(Engine::SceneObject* obj);
    void OnActivateClick() { ActiviteHero(nullptr); }
    void Close();
    void OnModelCreate(bool complete, Engine::SceneObject* obj);

    // Puts a freshly loaded hero model in place: facing the viewer, at window scale, without rim
    // light. Shared with the hero panel.
    static void PlaceModel(Engine::SceneObject* obj);

private:
    Engine::Routine FixParticleQueues(Engine::Ref<Engine::SceneObject> model);
    std::unique_ptr<UIModel> m_uiModel;
    static const Engine::ClassInfo<HeroDisplayWindow> s_class;
};
