#include "growth/character/LiveModelCopy.h"

#include "world/units/PlayerModel.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"

// The least the fashion page needs: one copy of the player's model under the page's anchor, on
// the UI layer. The character window's own build of the copy replaces this.
struct LiveModelCopy::State {
    Engine::Ref<Engine::SceneObject> copy;
    Source source;
};

LiveModelCopy::LiveModelCopy() : m_state(std::make_shared<State>()) {}

Engine::SceneObject* LiveModelCopy::MainModel() {
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* control = main ? main->m_control.Get() : nullptr;
    PlayerMeshControl* mesh = control ? control->MeshController() : nullptr;
    return mesh ? mesh->sceneObject() : nullptr;
}

void LiveModelCopy::set_source(Source source) {
    m_state->source = std::move(source);
}

void LiveModelCopy::Make(Engine::Transform* parent, Engine::Behaviour* page) {
    (void)page;
    Engine::SceneObject* model = m_state->source ? m_state->source() : MainModel();
    if (!model || !parent)
        return;
    Clear();
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*model, parent);
    copy->transform()->set_localPosition(Engine::Vector3::Zero());
    copy->transform()->set_localEulerAngles({0, 0, 0});
    copy->transform()->set_localScale(Engine::Vector3::One());
    PlayerModel::SetLayer(copy, kLayer, true);
    m_state->copy = copy;
}

void LiveModelCopy::OnPageEnabled(Engine::Transform* parent, Engine::Behaviour* page) {
    if (!copy())
        Make(parent, page);
}

void LiveModelCopy::Clear() {
    if (Engine::SceneObject* c = m_state->copy.Get())
        Engine::DestroyNow(c);
    m_state->copy.Reset();
}

Engine::SceneObject* LiveModelCopy::copy() const {
    return m_state->copy.Get();
}

Engine::Animator* LiveModelCopy::animator() const {
    return nullptr;
}

Engine::Routine LiveModelCopy::InitModel(std::shared_ptr<State> state, Engine::Ref<Engine::Transform> parent,
                                         Engine::Ref<Engine::Behaviour> page) {
    (void)state;
    (void)parent;
    (void)page;
    co_return;
}
