#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "growth/character/LiveModelCopy.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "protocol/records.pb.h"

namespace Engine {
class Animator;
}  // namespace Engine
namespace Engine::UI {
class Sprite;
}  // namespace Engine::UI
class BaAttrItem;
class NewFashionDef;
class guizi;

// One bag slot of the fashion page: one look of an owned fashion.
class fashionBagItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_select;
    Engine::Ref<Engine::UI::Sprite> m_sp;
    Engine::Ref<Engine::SceneObject> m_equip;
    std::shared_ptr<ProtoNetWorkMessage::fashion_info> _infoData;
    const NewFashionDef* _def = nullptr;

    void SetData(const std::shared_ptr<ProtoNetWorkMessage::fashion_info>& info);
    void ResetData();
    void SetSelectState();
    void OnClickItem();

private:
    static const Engine::ClassInfo<fashionBagItem> s_class;
};

// One worn-part slot: the fashion worn in its part, or a plus mark when some fashion of the
// part is owned.
class fashionSuitItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_add;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::SceneObject> m_name;
    // 1 weapon, 2 clothes, 3 helmet, 4 wing.
    std::int32_t part = 0;
    // Never filled.
    bool isShow = false;
    ProtoNetWorkMessage::fashion_info* _tempInfo = nullptr;
    const NewFashionDef* _fashionInfo = nullptr;

    void InitData();

private:
    static const Engine::ClassInfo<fashionSuitItem> s_class;
};

// A page whose show and hide only switch its own object.
class fashion : public Engine::Behaviour {
public:
    void Show() { sceneObject()->set_active(true); }
    void Hide() { sceneObject()->set_active(false); }

private:
    static const Engine::ClassInfo<fashion> s_class;
};

// The fashion page of the character window: the four worn parts, the attributes all owned
// fashions give, a bag of owned looks per part (put on, take off), the wardrobe tab, and a copy of
// the player's own model.
class FashionWnd : public Engine::Behaviour {
public:
    static constexpr int kBagSlots = 12;

    // Set by the host.
    Engine::Ref<Engine::SceneObject> m_rightTab;
    Engine::Ref<Engine::SceneObject> m_rightLine;
    Engine::Ref<Engine::SceneObject> m_tab1_check;
    Engine::Ref<Engine::SceneObject> m_tab2_check;
    // Set in the layout.
    Engine::Ref<Engine::SceneObject> m_fashion;
    Engine::Ref<guizi> m_guizi;
    Engine::Ref<Engine::SceneObject> m_attrPanel;
    Engine::Ref<Engine::SceneObject> m_bagPanel;
    std::vector<Engine::Ref<fashionSuitItem>> m_suitList;
    std::vector<Engine::Ref<BaAttrItem>> m_attrlist;
    Engine::Ref<Engine::SceneObject> m_bagscroll;
    Engine::Ref<Engine::SceneObject> m_bagGrid;
    std::vector<Engine::Ref<fashionBagItem>> m_fashionBagList;
    Engine::Ref<Engine::Transform> m_ModelTran;
    // The tab beside the parts that shows the attributes all owned fashions give.
    Engine::Ref<Engine::SceneObject> m_attrTab;

    std::int32_t m_curPart = 1;
    int bagInitCount = kBagSlots;
    std::vector<std::int32_t> m_defaultAttrId{6, 7, 8, 9, 10, 11, 2, 12, 13, 17, 22, 21, 36};
    std::vector<std::shared_ptr<ProtoNetWorkMessage::fashion_info>> m_showDataList;
    Engine::Ref<fashionBagItem> _selectBag;
    Engine::Ref<Engine::SceneObject> _bagPreSelect;
    Engine::Ref<Engine::SceneObject> m_precheck;
    std::string m_allAttrStr;
    OrderedMap<std::int32_t, std::int32_t> m_allAttrDic;
    std::vector<std::int32_t> m_NoContainsIds;
    // The copy of the player's model.
    LiveModelCopy m_character;

    void Show();
    void OnClickTab1();
    void OnClickTab2();
    void SetHideRight(bool isShow);
    void InitFashion();
    void SumStr();
    void OnClickPart(Engine::SceneObject* button);
    // The attributes shown in the bag's place, their tab marked.
    void ShowAttributes();
    void SetBagSelect(fashionBagItem* slot);
    void OnClickDeEquip();
    void OnClickEquip();
    void FashionModelChange();
    // The mark under a part or the attributes tab shown, the one before it hidden.
    void MarkChosen(Engine::SceneObject* button);

    // The slot count for a number of bag entries.
    static int SlotCount(int entries);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitAttr();
    void InitBag();
    static const Engine::ClassInfo<FashionWnd> s_class;
};
