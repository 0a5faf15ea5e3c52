/*
 * Loads one model at a time and tells answers apart by load number. Create retires the old model
 * and starts a numbered load; Completed compares that number with m_load and either discards the
 * object or sets it up. The callback runs before the figure is shown and before model() returns
 * the object.
 */
#include "ui/widgets/UIModel.h"

#include <algorithm>

#include "core/resources/CreaterBase.h"
#include "core/resources/MeshControllerBase.h"
#include "helpers/GameHelpers.h"
#include "helpers/WindowFigure.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

UIModel::UIModel() = default;
// Dropping the creators silences their loads, so no completion reaches a gone model.
UIModel::~UIModel() = default;

void UIModel::Create(const std::string& modelName, Engine::SceneObject* parent, Action callback) {
    if (Engine::SceneObject* previous = m_model.Get())
        Engine::Destroy(previous);
    m_model = Engine::Ref<Engine::SceneObject>();
    meshController = Engine::Ref<MeshControllerBase>();
    // Not inside their own answers: a creator must outlive its callback.
    std::erase_if(m_overtaken, [](const Overtaken& o) { return o.answered; });
    // Kept one Create longer even when answered: this Create may run inside its answer.
    if (creater)
        m_overtaken.push_back({m_load, creater, m_answered});
    Over = std::move(callback);
    // Number and flag are set before the creator exists, so an answer given during its
    // construction already matches.
    const std::uint64_t load = ++m_load;
    m_answered = false;
    creater = std::make_shared<OrrinCommon::CreaterBase>(
        modelName, parent,
        [this, load](bool ok, Engine::SceneObject* object) { Completed(load, ok, object); });
}

void UIModel::Completed(std::uint64_t load, bool ok, Engine::SceneObject* object) {
    // Create for A takes load 1 and Create for B load 2; when A answers, 1 differs from 2 and its
    // object is destroyed.
    if (load != m_load) {
        if (ok && object) {
            object->set_active(false);
            Engine::Destroy(object);
        }
        for (Overtaken& o : m_overtaken)
            if (o.load == load)
                o.answered = true;
        return;
    }
    m_answered = true;
    if (!ok || !object)
        return;
    if (Over) {
        // A copy runs because a Create called from inside the callback replaces Over.
        Action run = Over;
        run(true, object);
    }
    Engine::Transform* parent = object->transform()->parent();
    GameHelpers::SetLayer(object, parent ? parent->sceneObject()->layer() : object->layer(), true);
    WindowFigure::Show(object, Engine::UnitMarker::Kind::Other,
                       figureName.empty() ? GameHelpers::DeleteClone(object->name()) : figureName);
    meshController = Engine::Ref<MeshControllerBase>(object->GetComponent<MeshControllerBase>());
    m_model = Engine::Ref<Engine::SceneObject>(object);
}
