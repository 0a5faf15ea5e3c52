#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Item;
class MedalDef;
class TimeTask;
class ParticleRenderQueue;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The medal item level-up page: a one-key button repeats the level-up request on a frame timer
// until a check or a refusal ends the run.
class UIMedal : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> MainMedal;
    Engine::Ref<Engine::UI::Label> MainMedalLevel, NeedLevel;
    std::vector<Engine::Ref<Engine::UI::Label>> NeedMaterialNum;
    Engine::Ref<Engine::UI::Label> Fighting;
    std::vector<Engine::Ref<Engine::UI::Label>> Attributes;
    Engine::Ref<Engine::UI::Label> order, Name, NextName;
    Engine::Ref<Engine::UI::Sprite> NextMainMedal;
    Engine::Ref<Engine::UI::Label> NextMainMedalLevel, NextFighting;
    std::vector<Engine::Ref<Engine::UI::Label>> NextAttributes;
    Engine::Ref<Engine::UI::Label> HaveCoin, HaveHonor, HaveRanXue;
    Engine::Ref<Engine::UI::Label> Rule;

    int RuleLanguageId = 304201001;
    Engine::Ref<Engine::SceneObject> m_LvUpBtn;
    Engine::Ref<Engine::UI::Label> m_LvUpBtnLabel;
    float intensifyInterval = 0.5f;
    bool isOnekeyOn = false;
    std::string OneKeyText, CancelText;
    inline static bool isStop = true;
    // A level-up request is out and its answer has not come: the run sends no other.
    inline static bool s_waitingReply = false;
    std::shared_ptr<TimeTask> m_TaskDelayReq;
    int pos = 0;
    std::shared_ptr<Item> currentItem;
    const MedalDef* CurDef = nullptr;
    int bloodID = 47000000;
    Engine::Ref<Engine::SceneObject> doudou;
    Engine::Ref<ParticleRenderQueue> queue;

    void OnekeyCallback(Engine::SceneObject* obj);
    void DelayReq(const std::any& o);
    void ResetBtnsState();
    void SetNeedLabel();
    void Recaver();
    void ShowMedalPanel();
    void SetData();
    void SetNextData(int tid);
    void Ref();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void EndRun();
    bool m_listening = false;
    static const Engine::ClassInfo<UIMedal> s_class;
};
