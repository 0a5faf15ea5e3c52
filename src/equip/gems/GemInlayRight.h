#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "equip/forge/ForgeEquipmentList.h"
#include "helpers/GameEnums.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class Item;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One cell of the gem inlay list: a piece of equipment, a gem or a puncher.
class GemEquipItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua, m_strangLevelBg;
    Engine::Ref<Engine::SceneObject> m_equip, m_level, m_bind;
    Engine::Ref<Engine::UI::Label> m_levelvalue, m_stranglevel;
    std::shared_ptr<Item> m_item;
    bool m_isGem = false;
    std::int32_t hold = 0;

    void SetData(std::shared_ptr<Item> item, bool isEquip, std::int32_t hole, bool isGem);
    void ItemCallBack(Engine::SceneObject* sender);

protected:
    void OnStart() override;

private:
    void SendInlay();
    static const Engine::ClassInfo<GemEquipItem> s_class;
};

// The gem inlay page's right half: the equipment that takes gems, the gems that fit the chosen
// hole, or the punchers that open the next one.
class GemInlayRight : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Panel> mPanel;
    Engine::Ref<Engine::UI::Grid> mGrid;
    Engine::Ref<GemEquipItem> mItem;
    Engine::Ref<Engine::SceneObject> mChoose;
    Engine::Ref<Engine::UI::Label> mTitle;
    Engine::Vector2 mOffSet{};
    Engine::Vector3 mPanelSet{};
    ForgeEquipmentList::CellPool<GemEquipItem> mList;
    std::vector<std::int32_t> mPuncherID;
    int BoxInitNum = 50;
    std::int32_t CurrentHold = 0;
    eItemStoneType CurrentType = eItemStoneType::NONE;

    void ShowEquipList();
    void ShowGemList();
    void ShowPuncherList();
    void ShowOtherList(bool isGem, std::int32_t hole, eItemStoneType stoneType);
    void Recaver();
    void EquipBaptizeChooseChange(Engine::SceneObject* sender);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FillOthers(const std::vector<ForgeEquipmentList::ItemPtr>& candidates, bool gems);
    void BackToTop();
    bool m_fillGems = false;
    bool m_subscribed = false;
    static const Engine::ClassInfo<GemInlayRight> s_class;
};
