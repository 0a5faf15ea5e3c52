#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "platform/Behaviour.h"
#include "platform/BoxCollider.h"
#include "platform/Ref.h"
#include "platform/Renderer.h"

// A building the player walks behind: it fades to 0.3 alpha over a second while the player's own
// unit is inside its trigger volumes, and back when the unit leaves. Other units change nothing.
class BuildTransparency : public Engine::Behaviour {
public:
    static constexpr const char* kShader = "AlphaTexture";
    static constexpr float kLow = 0.3f;

    // The trigger volumes' callbacks: `other` is the collider that entered or left.
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    // The same, by the object that entered or left.
    void OnTriggerEnter(Engine::SceneObject* other);
    void OnTriggerExit(Engine::SceneObject* other);
    void AlphaDown();
    void AlphaUp();
    bool fading() const { return m_count.has_value(); }

    std::vector<Engine::Ref<Engine::BoxCollider>> m_collider;
    Engine::Ref<Engine::Renderer> renders;
    std::vector<std::string> m_oldTexture;
    std::vector<std::string> m_oldShader;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    static bool IsPlayer(Engine::SceneObject* other);
    float Blend() const;

    std::optional<TimeCounter> m_count;
    std::function<void()> m_action;
};
