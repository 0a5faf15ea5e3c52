#pragma once

#include <memory>
#include <vector>

#include "growth/character/LiveModelCopy.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
class Transform;
namespace UI {
class Label;
class ScrollView;
class Grid;
}  // namespace UI
}  // namespace Engine
class CimeliaDes;
class Item;
class showEquipCanEquip;
enum class EquipPart : int;

// The character window's left half: name, combat power, a live copy of the player's model, the
// worn-equipment slots and a pick list of wearable bag items for an empty slot.
class characterLeft : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;

    // True while the left half (or the other-player window) is open; models that finish loading
    // meanwhile draw in the window's order.
    inline static bool IsOpen = false;

    std::vector<ObjRef> m_Goods;
    std::vector<ObjRef> m_BaoWu;
    ObjRef m_MedalTrans;
    Engine::Ref<CimeliaDes> _cimeliades;
    Engine::Ref<Engine::UI::Label> m_NameValue;
    Engine::Ref<Engine::UI::Label> m_FightingValue;
    Engine::Ref<Engine::Transform> m_ModelTran;

    ObjRef m_ObjShowEquipPanel;
    std::vector<Engine::Ref<showEquipCanEquip>> m_ObjShowEquipObjList;
    Engine::Ref<showEquipCanEquip> m_ObjShowEquipObj;
    std::shared_ptr<Item> m_ShowEquipSelectItme;
    bool m_effectInit = false;
    int iStar = 0;
    int startlevel = 0;

    static constexpr const char* m_goodsprite = "good";
    static constexpr const char* m_goodlevel = "levelbg/levelNum";
    static constexpr const char* m_goodque = "que";
    static constexpr const char* m_levelBg = "levelbg";

    void InitMainEquip();
    void EquipChange(int part);
    void MainPlayerFightingChange(int value);
    void ModelChange();
    void EquipCallBack(Engine::SceneObject* sender);
    void ShowCanEquipList(int part);
    void SetSelectItem(showEquipCanEquip* row);
    void Equip();
    void InitEffect();
    void InitMianCimelia();
    void InitMedal();
    void BaoWuCallBack(Engine::SceneObject* sender);
    void MedalCallBack();
    void OnRecaver();

    LiveModelCopy& model() noexcept { return m_model; }
    Engine::SceneObject* m_character() const { return m_model.copy(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    int SlotCount() const;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    Engine::Ref<Engine::UI::Grid> m_grid;
    LiveModelCopy m_model;
    bool m_started = false;
    static const Engine::ClassInfo<characterLeft> s_class;
};
