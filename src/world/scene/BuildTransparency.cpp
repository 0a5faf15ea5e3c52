/*
 * Swaps a renderer's materials to an alpha shader and fades them when the player's unit enters,
 * then fades them back and restores the shaders when it leaves. OnStart saves each material's
 * texture and shader name by index, the trigger handlers start a timer and choose an action, and
 * OnUpdate runs that action until the timer passes kFade.
 */
#include "world/scene/BuildTransparency.h"

#include <algorithm>
#include <memory>

#include "platform/ClassRegistry.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "world/player/MainCharacter.h"

ORRIN_CLASS(BuildTransparency, "BuildTransparency").Field("m_collider", &BuildTransparency::m_collider);

namespace {
constexpr const char* kMainTex = "_MainTex";
constexpr const char* kAlpha = "_Alpha";
constexpr float kFade = 1;
}  // namespace

void BuildTransparency::OnStart() {
    renders = sceneObject()->GetComponent<Engine::Renderer>();
    m_oldTexture.clear();
    m_oldShader.clear();
    if (Engine::Renderer* r = renders.Get())
        for (const std::shared_ptr<Engine::Material>& material : r->materials()) {
            m_oldTexture.push_back(material->GetTexture(kMainTex));
            m_oldShader.push_back(material->shaderName());
        }
    // As triggers, the volumes report the player instead of blocking it.
    for (const Engine::Ref<Engine::BoxCollider>& collider : m_collider)
        if (Engine::BoxCollider* c = collider.Get())
            c->set_isTrigger(true);
}

bool BuildTransparency::IsPlayer(Engine::SceneObject* other) {
    MainCharacter* main = MainCharacter::instance();
    return other && main && main->sceneObject() == other;
}

void BuildTransparency::OnTriggerEnter(Engine::Collider* other) {
    OnTriggerEnter(other ? other->sceneObject() : nullptr);
}

void BuildTransparency::OnTriggerExit(Engine::Collider* other) {
    OnTriggerExit(other ? other->sceneObject() : nullptr);
}

void BuildTransparency::OnTriggerEnter(Engine::SceneObject* other) {
    Engine::Renderer* r = renders.Get();
    if (!IsPlayer(other) || !r)
        return;
    std::vector<std::shared_ptr<Engine::Material>>& materials = r->materials();
    // The texture is set again after the shader change; a material with no saved entry gets an
    // empty name.
    for (std::size_t i = 0; i < materials.size(); ++i) {
        materials[i]->set_shader(kShader);
        materials[i]->SetTexture(kMainTex, i < m_oldTexture.size() ? m_oldTexture[i] : std::string());
    }
    m_count.emplace();
    m_action = [this] { AlphaDown(); };
}

void BuildTransparency::OnTriggerExit(Engine::SceneObject* other) {
    if (!IsPlayer(other))
        return;
    m_count.emplace();
    m_action = [this] { AlphaUp(); };
}

void BuildTransparency::OnUpdate() {
    if (!m_count)
        return;
    // Runs before the time check, so the last pass still has its timer: the blend is full and
    // AlphaUp can see that the fade is over.
    if (m_action)
        m_action();
    if (m_count && m_count->GetPassTime() > kFade) {
        m_count.reset();
        m_action = nullptr;
    }
}

float BuildTransparency::Blend() const {
    // Without a timer the fade counts as finished, so a direct AlphaDown gives kLow at once.
    return m_count ? std::clamp(m_count->GetPassTime(), 0.0f, 1.0f) : 1.0f;
}

void BuildTransparency::AlphaDown() {
    Engine::Renderer* r = renders.Get();
    if (!r)
        return;
    // Falls from 1 to kLow: at 0.5 s, 1 + (0.3 - 1) * 0.5 = 0.65.
    const float alpha = 1 + (kLow - 1) * Blend();
    for (const std::shared_ptr<Engine::Material>& material : r->materials())
        material->SetFloat(kAlpha, alpha);
}

void BuildTransparency::AlphaUp() {
    Engine::Renderer* r = renders.Get();
    if (!r)
        return;
    // Rises from kLow to 1: at 0.25 s, 0.3 + 0.7 * 0.25 = 0.475.
    const float alpha = kLow + (1 - kLow) * Blend();
    std::vector<std::shared_ptr<Engine::Material>>& materials = r->materials();
    for (const std::shared_ptr<Engine::Material>& material : materials)
        material->SetFloat(kAlpha, alpha);
    // Restoring the shaders any sooner would cut the fade short.
    if (m_count && m_count->GetPassTime() > kFade)
        for (std::size_t i = 0; i < materials.size() && i < m_oldShader.size(); ++i)
            materials[i]->set_shader(m_oldShader[i]);
}
