#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class ArtifactItem;
namespace ProtoNetWorkMessage {
class gs2c_artifact_mixdevice;
}
namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

// The refine page: fragments and bound coin become artifacts the server draws, one or twenty at a
// time.
class ArtifactLianQi : public Engine::Behaviour {
public:
    static constexpr float kClickGuard = 0.5f;
    static constexpr std::int32_t m_lianQiCostBeiLv = 20;

    void OnClickLianQi(bool pSkipEffect);
    void OnClickLianQi20(bool pSkipEffect);
    void OnDoLianQi();
    void OnLianQiJieGuo(const ProtoNetWorkMessage::gs2c_artifact_mixdevice& reply);
    void OnUpdateSuiPian(std::int32_t total);
    void OnClickOK();
    // The layout's buttons: a plain click plays the effect.
    void OnClickLianQiButton() { OnClickLianQi(false); }
    void OnClickLianQi20Button() { OnClickLianQi20(false); }

    Engine::Ref<Engine::UI::Label> m_ShenQi, m_Gold, m_NeedShenQi, m_NeeedGold, m_NeedShenQi20, m_NeeedGold20;
    Engine::Ref<Engine::SceneObject> m_BtnLianQiObj, m_AwardObj;
    Engine::Ref<ArtifactItem> m_AwardItem;
    Engine::Ref<Engine::SceneObject> ListObj;
    std::vector<Engine::Ref<ArtifactItem>> m_AwardListItem;
    Engine::Ref<Engine::Animator> m_Ani;
    Engine::Ref<Engine::ParticleSystem> m_PS;
    std::int32_t m_lianQiTimesType = 1;
    // Far in the past, so the first click is never dropped.
    float lastTime = -1000.0f;
    // A refine is under way until its request has left; clicks meanwhile are ignored.
    bool m_refining = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refine(std::int32_t multiplier, std::int32_t bagLimit, std::int32_t kind, bool skipEffect);
    Engine::Routine RefineRoutine(bool skipEffect);

    static const Engine::ClassInfo<ArtifactLianQi> s_class;
};
