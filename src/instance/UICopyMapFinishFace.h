#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI
class CopyMap;

// The result screen inside the in-copy window: the effect, up to four rewards, the automatic
// leave countdown and the buttons of the kind of map (leave, again, single or double reward).
class UICopyMapFinishFace : public Engine::Behaviour {
public:
    void Click();
    void Leave();
    void AgainOnClick();
    void oneBtnClick();
    void doubleBtnClick();
    void CheckItem();
    void SetTipsLabel(std::int32_t id);
    void ShowShowGuildPurgatoryFinish() {}

    std::vector<Engine::Ref<Engine::UI::Label>> m_itemNumber;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_item;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_qua;
    std::vector<Engine::Ref<Engine::SceneObject>> m_go;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> winEffect;
    Engine::Ref<Engine::SceneObject> loseEffect;
    Engine::Ref<Engine::SceneObject> SureBtn;
    Engine::Ref<Engine::SceneObject> AgainBtn;
    Engine::Ref<Engine::SceneObject> LeaveBtn;
    Engine::Ref<Engine::UI::Sprite> yuanbaoObj;
    Engine::Ref<Engine::UI::Label> countLabel;
    Engine::Ref<Engine::UI::Label> m_tips;
    Engine::Ref<Engine::SceneObject> againInfos;
    Engine::Ref<Engine::SceneObject> onebutton;
    Engine::Ref<Engine::SceneObject> doublebutton;

    bool m_autoSend = true;
    // Server seconds at the first showing; the countdown runs from there.
    std::int64_t m_time = 0;
    const CopyMap* copymap = nullptr;
    Engine::Vector3 SuerBtnLeftV{-146, -258, 0};
    // 0 nothing, 1 a free entry is left, 2 one can be bought, 3 none left.
    std::int32_t againType = 0;
    bool isNoCount = false;
    std::int64_t delta = 0;
    std::int32_t waittime = 10;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Fill(std::size_t i, std::int32_t itemId, const std::string& count);
    void Clear(std::size_t i);
    void FillCopyRewards(bool compact);
    void ButtonEnabled(const Engine::Ref<Engine::SceneObject>& o, bool on);
    void MarkAgain(std::int32_t id);

    bool m_started = false;
    static const Engine::ClassInfo<UICopyMapFinishFace> s_class;
};
