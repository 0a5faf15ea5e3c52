#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class NpcDef;
class Prop;
class Task;
enum class yabiao_Type : int;
namespace Engine {
template <class T>
class ClassInfo;
class Transform;
namespace UI {
class Grid;
class Label;
class Texture;
}  // namespace UI
}  // namespace Engine

// The NPC dialogue's own part: the NPC's name, portrait and greeting, the service buttons of its
// row, the transfer list and, at the escort NPC, the escort reward. The task part beside it
// (TaskNpc) hears which service was laid out last.
class NpcTalk : public Engine::Behaviour {
public:
    static constexpr int SPACE_Y = 82;

    void OnNpcClickCallBack(const NpcDef* def);
    void SetFunction();
    // The NPC's tasks that the dialogue lists, which take the place of its greeting and services.
    static std::vector<std::shared_ptr<Task>> ShownTasks(std::int32_t npcId);
    void ServicesCallBack(Engine::SceneObject* sender);
    void FunctionAtShop(const NpcDef* def);
    void TransfreCallBack(Engine::SceneObject* sender);
    void CloseTransfreCallBack();
    void CloseBtnCallBack();
    void GetReward(yabiao_Type type, std::vector<Engine::Ref<Prop>>& propList, Engine::UI::Grid* grid);
    void CreateNpcModel();

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::UI::Label> m_talk;
    Engine::Ref<Engine::SceneObject> m_carriageArane;
    Engine::Ref<Engine::UI::Grid> m_carriageGrid;
    Engine::Ref<Engine::SceneObject> m_normalBtn;
    Engine::Ref<Engine::SceneObject> m_newBtn;
    Engine::Ref<Engine::Transform> m_topLeft;
    Engine::Ref<Engine::UI::Texture> m_centerTexture;
    Engine::Ref<Engine::SceneObject> m_Transfer;
    std::vector<Engine::Ref<Engine::SceneObject>> m_TransferTable;
    const NpcDef* m_CurrentFunc = nullptr;
    std::vector<std::pair<std::uint8_t, std::int32_t>> func;
    std::vector<Engine::Ref<Engine::UI::Label>> m_cloneLis;
    std::vector<Engine::Ref<Prop>> m_CarriageProp;
    Engine::Ref<Engine::SceneObject> model;
    const NpcDef* curNpcdef = nullptr;
    // The service buttons, whose place the transfer list takes while it shows: put away with it
    // open, back as it closes.
    std::vector<Engine::Ref<Engine::SceneObject>> m_coveredByTransfer;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Shows a reused or new button for a service and its caption.
    void Caption(Engine::UI::Label* button, std::uint8_t service, std::int32_t captionId) const;
    void CloseTransfreAndWindow();

    // The row each button of m_cloneLis was made on.
    std::vector<Engine::Vector3> m_cloneRows;
    bool m_subscribed = false;
    static const Engine::ClassInfo<NpcTalk> s_class;
};
