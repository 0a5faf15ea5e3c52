#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class AchievementDef;
class Prop;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Button;
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// One achievement row of the achievement page: name, progress, rewards and the take button or the
// done mark. The row sends the take and, once it is confirmed, asks for the records again.
class itemcell : public Engine::Behaviour {
public:
    void InitData(const AchievementDef* data, std::int32_t count, std::int32_t state);
    void OnGainBtnClick(Engine::SceneObject* clicked);
    void OnClickGainBtnCallBack(std::int32_t id);

    Engine::Ref<Engine::UI::Label> m_NameTex;
    Engine::Ref<Engine::UI::Label> m_NmuTex;
    Engine::Ref<Engine::SceneObject> m_done;
    // Says the row is not reached yet, where the take button or the done mark would stand.
    Engine::Ref<Engine::SceneObject> m_unreached;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_RewardItem;
    Engine::Ref<Engine::UI::Button> m_gainBtn;
    std::int32_t NeedCount = 0;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    const AchievementDef* m_def = nullptr;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<itemcell> s_class;
};
