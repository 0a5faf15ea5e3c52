#pragma once

#include <string_view>

#include "core/resources/MeshControllerBase.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// The model controller of a character model: animation access and the bone where hits show.
// Every call does nothing while the model has no animation controller.
class CharacterMeshController : public MeshControllerBase {
public:
    void Play(std::string_view pname, int layer, float time);
    void SetBool(std::string_view param, bool b);
    void SetInt(std::string_view param, int i);
    void SetSpeed(float s);
    // Paralysis freezes the model where it stands.
    void PauseAni();
    void ResumeAni();

    // Where hit effects appear; set in the model resource.
    Engine::Ref<Engine::SceneObject> m_hitBone;

protected:
    void OnCreate() override;
};
