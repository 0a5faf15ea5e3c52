#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace Engine {
class SceneObject;
}
namespace OrrinCommon {
class CreaterBase;
}
class MeshControllerBase;

// Shows one 3D model by resource name under a parent in a window (the first-pay weapon, heroes),
// replacing the one before. A load that a later Create overtook is not shown: its object is
// destroyed when it arrives, so two models never stand in one window.
class UIModel {
public:
    using Action = std::function<void(bool, Engine::SceneObject*)>;

    UIModel();
    ~UIModel();
    UIModel(const UIModel&) = delete;
    UIModel& operator=(const UIModel&) = delete;

    void Create(const std::string& modelName, Engine::SceneObject* parent, Action callback);
    void PlayIdle() {}

    // The load under way or done last.
    std::shared_ptr<OrrinCommon::CreaterBase> creater;
    // The model's controller; none for a model without one.
    Engine::Ref<MeshControllerBase> meshController;
    Action Over;
    // What the model is named by where it is drawn (a hero's name, a weapon's); the model's own
    // name when empty.
    std::string figureName;

    // The model shown now.
    Engine::SceneObject* model() const { return m_model.Get(); }

private:
    void Completed(std::uint64_t load, bool ok, Engine::SceneObject* object);

    Engine::Ref<Engine::SceneObject> m_model;
    // Overtaken loads, kept until they answer so their objects can be taken away.
    struct Overtaken {
        std::uint64_t load;
        std::shared_ptr<OrrinCommon::CreaterBase> creater;
        bool answered;
    };
    std::vector<Overtaken> m_overtaken;
    std::uint64_t m_load = 0;
    bool m_answered = true;
};
