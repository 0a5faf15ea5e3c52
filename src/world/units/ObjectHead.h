#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "protocol/records.pb.h"

namespace Engine {
class Camera;
class SceneObject;
namespace UI {
class Label;
}
}  // namespace Engine
class GameCharacterInfo;
class FloatLabels;

// A unit's overhead bar on the UI layer: it follows its unit's bind point on screen each fixed
// step and parks far off screen when the unit is out of view.
class ObjectHead : public Engine::Behaviour {
public:
    virtual void SetHead(GameCharacterInfo* info) { m_info = info; }
    virtual void SetName(const std::string& name);
    virtual void ClearName();
    // The screen follow.
    virtual void Move();
    virtual void Reset() {}
    virtual void ChangeLeague(const std::string& name) { (void)name; }
    virtual void SetFactionName(const std::string& name) { (void)name; }

    GameCharacterInfo* HeadInfo() const { return m_info; }

    // Where a head waits while its unit is off screen.
    static constexpr Engine::Vector3 vectOff{10000, 1000, 1000};

    GameCharacterInfo* m_info = nullptr;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::SceneObject> m_bind;
    Engine::Vector3 m_viewPointPos;
    Engine::Vector3 _pos;
    // Cameras the follow uses; by default the world's main camera and the UI root's camera.
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::Camera> uiCamera;

protected:
    void OnFixedUpdate() override { Move(); }
    void FetchCameras();
};

// The head of another player: name, guild, chat bubble. What other players wrote is shown as
// written, never read as mark-up.
class OtherPlayerHead : public ObjectHead {
public:
    void SetName(const std::string& name) override;
    void SetFactionName(const std::string& name) override;
    void ChangeLeague(const std::string& name) override { SetFactionName(name); }
    // A chat line of the unit's player over its head.
    void OnChatQiPao(std::int32_t channel, const std::string& text, std::int64_t senderId);

    Engine::Ref<Engine::UI::Label> m_facName;
    Engine::Ref<Engine::UI::Label> m_SMSLabel;
    Engine::Ref<Engine::SceneObject> m_SMS;
    Engine::Ref<FloatLabels> m_Behit;
};
