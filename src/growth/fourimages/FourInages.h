#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_17xxx.pb.h"

class FourInages;
class FourInagesHXLeft;
class FourInagesLeft;
class FourInagesResolvePanel;
class FourInagesTips;
class FourPowerDef;
class Item;
class ItemDef;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

// One cell of the four-images page: a bag cell of the right half, or a position slot of the left
// half (`inBag` false; its object is named by its position).
class FourInagesItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua;
    Engine::Ref<Engine::UI::Label> m_count;
    Engine::Ref<Engine::SceneObject> m_canUp, m_soltchoose, m_effect, m_lock;
    Engine::Ref<Engine::UI::Label> m_lockLevel;
    std::shared_ptr<Item> m_item;
    bool inBag = true;
    const ItemDef* _itemdef = nullptr;
    Engine::Ref<FourInagesTips> m_tips;
    Engine::Ref<FourInages> m_fourInages;

    // A bag cell shows the bag's stack of that id; 0 empties it.
    void SetData(std::int32_t id);
    void SetPartSoltData(std::int32_t id, std::int32_t part, std::int32_t position);
    void ShowOrHideUp(bool show);
    void ItemCallBack(Engine::SceneObject* sender);
    bool LockShown() const;
    // The id shown: the bag item's, or the slot's.
    std::int32_t ShownId() const;

protected:
    void OnStart() override;

private:
    std::int32_t m_slotId = 0;
    static const Engine::ClassInfo<FourInagesItem> s_class;
};

// The bag list of the page.
class FourInagesRight : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Grid> m_gird;
    Engine::Ref<FourInages> m_fourInages;
    Engine::Ref<FourInagesLeft> m_foutLeft;
    std::vector<Engine::Ref<FourInagesItem>> m_list;
    Engine::Ref<FourInagesItem> m_item;
    std::int32_t BoxInitNum = 16;
    std::vector<std::int32_t> m_idBagInfo;
    std::vector<std::int32_t> m_allidBagInfo;

    void InitBox();
    void SetShowItem();
    void Ref() { SetShowItem(); }
    // Strict order: higher type, then higher level, then higher id.
    static bool SortByID(std::int32_t id_1, std::int32_t id_2);
    void RefreshBagUpArrow();
    void OnClickHeCHeng();
    void OnClickHuHuan();

    // Whether a bag item of row `r` would improve the selected part; `locked[i]` tells whether the
    // slot of position i + 1 shows its lock.
    static bool UpArrow(const FourPowerDef& r, const std::array<bool, 4>& locked);
    // The rule against the left half's slots (none locked while it is hidden).
    static bool UpArrow(std::int32_t id, const FourInagesLeft* left);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    FourInagesItem* AddCell();
    static const Engine::ClassInfo<FourInagesRight> s_class;
};

// The left half in the inlay state: ten parts, the four positions of the selected one, totals.
class FourInagesLeft : public Engine::Behaviour {
public:
    Engine::Ref<FourInagesRight> m_fourRight;
    Engine::Ref<Engine::UI::Sprite> m_curPartSp;
    std::vector<Engine::Ref<FourInagesItem>> m_FourSolt;
    std::vector<Engine::Ref<Engine::UI::Label>> m_attrs;
    Engine::Ref<FourInagesTips> m_tips;
    Engine::Ref<Engine::SceneObject> m_pointer;
    Engine::Ref<Engine::SceneObject> m_tweenRot;
    std::int32_t m_phyAttk = 0, m_magAttk = 0, m_dowAttk = 0, m_phyDef = 0, m_magDef = 0, m_hp = 0;
    Engine::Ref<Engine::SceneObject> m_partRed;
    std::vector<Engine::Ref<Engine::SceneObject>> m_PartRedObj;
    std::vector<std::int32_t> m_rotationLis;
    const ProtoNetWorkMessage::part_four_power* m_curPartInfo = nullptr;
    Engine::Ref<Engine::SceneObject> m_curEffect;

    void ClickPart(Engine::SceneObject* sender);
    void MovePointer(std::int32_t preIndex, std::int32_t nextIndex);
    void RefreshInfo();
    void RefreshSelectPartInfo();
    void RefreshSelectTopInfo();
    void CountAllAttr(const ProtoNetWorkMessage::part_four_power& part);
    void UpdatePartRed();
    void ShowEffect(std::int32_t position);
    // Whether the slot of position index + 1 shows its lock.
    bool SlotLocked(std::size_t index) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
    static const Engine::ClassInfo<FourInagesLeft> s_class;
};

// The page root: the inlay and change states and their buttons.
class FourInages : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_tab1_check, m_tab2_check, m_pointer, m_btn_HC, m_btn_HH, m_btn_FJ;
    Engine::Ref<FourInagesLeft> m_fourLeft;
    Engine::Ref<FourInagesRight> m_fourRight;
    Engine::Ref<FourInagesHXLeft> m_fourHXLeft;
    Engine::Ref<FourInagesResolvePanel> m_resolvePanel;
    bool isXiangQian = true;

    void Show();
    void ChangeState(bool state);
    void OnClickXQ();
    void OnClickHX();
    void OnClickFJ();

private:
    static const Engine::ClassInfo<FourInages> s_class;
};

// A part button; its object is named by its part.
class FourInagesPart : public Engine::Behaviour {
public:
    std::int32_t partIndex = 0;

private:
    static const Engine::ClassInfo<FourInagesPart> s_class;
};

class UIFourInagesCtrl : public Engine::Behaviour {
private:
    static const Engine::ClassInfo<UIFourInagesCtrl> s_class;
};
