#pragma once

#include <memory>

#include "equip/forge/ForgeEquipmentList.h"
#include "equip/upstar/EquipUpStartItem.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// The up-star tab's equipment list: worn and carried pieces of use level 50 or more of the better
// qualities, heavier first.
class EquipUpStartRight : public Engine::Behaviour {
public:
    static constexpr std::int32_t kMinUseLevel = 50;

    Engine::Ref<Engine::UI::Grid> mGrid;
    Engine::Ref<EquipUpStartItem> mStartItem;
    Engine::Ref<Engine::UI::Label> mCoin, mGold;
    Engine::Ref<Engine::SceneObject> mChoose;
    Engine::Vector2 mOffSet;
    Engine::Vector3 mPanelSet;
    ForgeEquipmentList::CellPool<EquipUpStartItem> mList;
    int BoxInitNum = 50;

    void InitBox();
    void ShowEquipList();
    void Ref();
    void Recaver();
    // Moves the choose mark onto a cell that shows an item; hides it otherwise.
    void EquipBaptizeChooseChange(Engine::SceneObject* cell);

    // The list's filters.
    static bool KeepWorn(const Item& item);
    static bool KeepCarried(const Item& item);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    bool m_shown = false;
    bool m_subscribedChoose = false;
    static const Engine::ClassInfo<EquipUpStartRight> s_class;
};
