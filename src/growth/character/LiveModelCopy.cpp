/*
 * Clones a model under a window's node and readies the clone for display: tint, placement, layer,
 * particle order and animator. Make starts the routine InitModel, which works on the shared State
 * and not on the LiveModelCopy object, so a build can finish after its owner has gone. Parent and
 * page travel as Refs and are resolved again after each wait, since either may vanish in between.
 * Once built, the copy is reached through copy() and animator().
 */
#include "growth/character/LiveModelCopy.h"

#include "core/AppEntry.h"
#include "helpers/GameHelpers.h"
#include "helpers/WindowFigure.h"
#include "platform/Animator.h"
#include "platform/AnimatorBinding.h"
#include "platform/Behaviour.h"
#include "platform/Prefab.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneColorInstance.h"
#include "world/units/PlayerMeshControl.h"

// Shared with the running builds, which may outlive the page that asked.
struct LiveModelCopy::State {
    Engine::Ref<Engine::SceneObject> copy;
    Source source = &LiveModelCopy::MainModel;
};

namespace {

// Sets the object and then recurses into each child, so the whole subtree ends up on one layer.
void SetLayerDeep(Engine::Transform* t, int layer) {
    if (!t)
        return;
    t->sceneObject()->set_layer(layer);
    for (int i = 0; i < t->childCount(); ++i)
        SetLayerDeep(t->GetChild(i), layer);
}

// The animator that PlayerMeshControl names comes first; a search through the children is the
// fallback for a model without that component or with its reference unset.
Engine::Animator* AnimatorOf(Engine::SceneObject* copy) {
    if (!copy)
        return nullptr;
    if (auto* mesh = copy->GetComponentInChildren<PlayerMeshControl>(true))
        if (Engine::Animator* a = mesh->animator.Get())
            return a;
    return copy->GetComponentInChildren<Engine::Animator>(true);
}

// The Ref is resolved only after the delay, because the copy may have been destroyed or replaced
// during that second.
Engine::Routine SetAnim(Engine::Ref<Engine::Animator> animator) {
    co_await Engine::Seconds{LiveModelCopy::kShowDelay};
    if (Engine::Animator* a = animator.Get(); a && Engine::AnimatorBinding::IsInitialized(*a))
        a->SetBool("show", true);
}

void StartSetAnim(Engine::Behaviour* page, Engine::Animator* animator) {
    if (page && page->isActiveAndEnabled())
        (void)page->StartRoutine(SetAnim(Engine::Ref<Engine::Animator>(animator)));
}

// An animator that is already initialised is left alone, so repeated calls neither restart its
// state nor queue another "show".
void Rebind(Engine::Animator* animator, Engine::Behaviour* page) {
    if (!animator || Engine::AnimatorBinding::IsInitialized(*animator))
        return;
    Engine::AnimatorBinding::Rebind(*animator);
    StartSetAnim(page, animator);
}

// Null is possible when there is neither an active entry object nor a page; Make then starts
// nothing.
Engine::Behaviour* Runner(Engine::Behaviour* page) {
    if (Engine::Behaviour* main = AppEntry::Runner()(); main && main->isActiveAndEnabled())
        return main;
    return page;  // no entry object (a window tested alone): the page runs it
}

}  // namespace

Engine::Routine LiveModelCopy::InitModel(std::shared_ptr<State> state, Engine::Ref<Engine::Transform> parent,
                                         Engine::Ref<Engine::Behaviour> page) {
    // Points into State, which the routine's own shared_ptr keeps alive across the waits.
    Engine::Ref<Engine::SceneObject>* slot = &state->copy;
    co_await Engine::NextFrame{};
    // The source is asked after the first wait, so a set_source made in the same frame as Make
    // still counts.
    Engine::SceneObject* model = state->source ? state->source() : nullptr;
    // With the window gone there is nowhere to show a copy.
    if (model && parent) {
        // The old copy goes just before the new one is stored. When two builds overlap, the later
        // one removes the earlier one's copy here.
        Engine::DestroyNow(*slot);
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*model, parent.Get());
        *slot = Engine::Ref<Engine::SceneObject>(copy);
        if (auto* render = copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
            const Engine::Color c = SceneColorInstance::m_baseColor;
            render->material().SetVector("_Color", {c.r, c.g, c.b, c.a});
        }
        Engine::Transform* t = copy->transform();
        t->set_localPosition({0, 0, 0});
        t->set_localEulerAngles({0, 0, 0});
        t->set_localScale({1, 1, 1});
        SetLayerDeep(t, LiveModelCopy::kLayer);
        const GamePlayerInfo& own = GameHelpers::playerData().m_info;
        WindowFigure::Show(copy, Engine::UnitMarker::Kind::Self,
                           WindowFigure::CareerAndSex(own.m_career, own.m_sex));
    }
    co_await Engine::NextFrame{};
    // Read again from the slot, since Clear or another build may have changed it during the wait.
    // When no model was found above, an earlier copy is still here and goes through the finishing
    // steps again.
    Engine::SceneObject* copy = slot->Get();
    if (!copy)
        co_return;
    // Children made by the model's own start-up land on their default layer.
    SetLayerDeep(copy->transform(), LiveModelCopy::kLayer);
    if (Engine::Transform* p = parent.Get())
        if (auto* queue = p->sceneObject()->GetComponent<ParticleRenderQueue>())
            queue->renderQueue = LiveModelCopy::kRenderQueue;
    if (auto* mesh = copy->GetComponentInChildren<PlayerMeshControl>(true))
        if (auto* queue = mesh->sceneObject()->GetComponentInChildren<ParticleRenderQueue>(true))
            queue->renderQueue = LiveModelCopy::kRenderQueue;
    Rebind(AnimatorOf(copy), page.Get());
}

LiveModelCopy::LiveModelCopy() : m_state(std::make_shared<State>()) {}

void LiveModelCopy::Make(Engine::Transform* parent, Engine::Behaviour* page) {
    Engine::Behaviour* runner = Runner(page);
    if (!runner)
        return;
    (void)runner->StartRoutine(
        InitModel(m_state, Engine::Ref<Engine::Transform>(parent), Engine::Ref<Engine::Behaviour>(page)));
}

// A build that has not yet made its copy counts as no copy, so another is started and InitModel
// keeps the later result.
void LiveModelCopy::OnPageEnabled(Engine::Transform* parent, Engine::Behaviour* page) {
    if (!copy())
        Make(parent, page);
    else
        Rebind(animator(), page);
}

void LiveModelCopy::Clear() {
    Engine::DestroyNow(m_state->copy);
    m_state->copy.Reset();
}

Engine::SceneObject* LiveModelCopy::copy() const {
    return m_state->copy.Get();
}

Engine::Animator* LiveModelCopy::animator() const {
    return AnimatorOf(copy());
}

// Affects the next build that reaches its lookup; the copy on show stays. An empty source gives no
// model.
void LiveModelCopy::set_source(Source source) {
    m_state->source = std::move(source);
}

// Any link of the chain from character to mesh may be absent, and each gap leads to null.
Engine::SceneObject* LiveModelCopy::MainModel() {
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* control = main ? main->m_control.Get() : nullptr;
    PlayerMeshControl* mesh = control ? control->MeshController() : nullptr;
    return mesh ? mesh->sceneObject() : nullptr;
}
