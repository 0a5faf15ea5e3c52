/*
 * Declares the three behaviours behind gem compounding: a cell that shows one stack, a list that
 * holds such cells and filters them by stone type, and a panel that shows the chosen stack with
 * its result and costs. Widgets are held through Engine::Ref and bag stacks through shared_ptr, so
 * a stack stays alive while a cell, the list or the panel still points to it. On the panel,
 * building a compose request and sending it are separate steps.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpers/GameEnums.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "protocol/block_17xxx.pb.h"

// Forward declarations are enough here, since these types appear only behind Ref, shared_ptr,
// pointers and references or in a static member's declaration. Code that uses their members has to
// include the full headers.
class Item;
class ParticleSystemBase;
class StoneDef;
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

// One compound always takes three gems.
inline constexpr std::int32_t kGemsPerCompound = 3;

// One gem stack of the compound list.
class GemCompoundItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> mIcon, mXiushi;
    Engine::Ref<Engine::UI::Label> mNum, mLevel;
    Engine::Ref<Engine::SceneObject> mLock;
    std::int32_t m_num = 0;
    std::int32_t m_jug = kGemsPerCompound;
    std::shared_ptr<Item> m_Item;

    void SetData(std::shared_ptr<Item> gem);
    void ItemCallBack(Engine::SceneObject* sender);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<GemCompoundItem> s_class;
};

// The compound page's gem list, filtered by stone type.
class GemCompoundRight : public Engine::Behaviour {
public:
    static constexpr const char* TYPE_BTN_CHOOSE = "Bs_Chose";
    static constexpr const char* TYPE_BTN_NOCHOOSE = "Bs_NotChose";
    static constexpr int BoxInitNum = 50;

    Engine::Ref<Engine::UI::Grid> mTypesGrid, mGemsGrid;
    Engine::Ref<Engine::UI::Panel> mGems;
    Engine::Ref<Engine::SceneObject> mTypeBtn, mChoose, mTypeObj;
    Engine::Ref<GemCompoundItem> mBox;
    Engine::Ref<Engine::UI::Label> mTetil;
    Engine::Ref<Engine::UI::Label> mEmpty;
    std::vector<Engine::Ref<Engine::SceneObject>> m_typebtns;
    std::vector<Engine::Ref<GemCompoundItem>> m_boxs;
    Engine::Vector3 BoxPanelPos{};
    Engine::Vector2 BoxPanelOffSet{};
    // Holds shares of the stacks and not copies, so reordering this vector moves pointers and
    // leaves the items themselves untouched.
    std::vector<std::shared_ptr<Item>> SortGemList;
    eItemStoneType CurrentType = eItemStoneType::NONE;
    std::shared_ptr<Item> CurrentItem;

    void TypeBtnCallBack(Engine::SceneObject* sender);
    void ScreenBtnCallBack();
    void SetToggle(eItemStoneType type);
    void GemCompoundChooseChange(GemCompoundItem* cell);
    void OneKeyCallBack();
    void Recaver(bool reset);
    // Stacks of three and more first, then the higher type, level and count.
    static bool Comparison(const Item& a, const Item& b);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    GemCompoundItem* AddBox();
    bool m_subscribed = false;
    static const Engine::ClassInfo<GemCompoundRight> s_class;
};

// The compound page's panel: the chosen stack, an optional top-up stack, the result and the costs.
class GemCompoundLeft : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> mGemResult;
    Engine::Ref<Engine::UI::Label> mGemResultName, mConsumeNum, mOnKeyConsumeNum;
    std::vector<Engine::Ref<Engine::UI::Sprite>> mGemMaterial;
    std::vector<Engine::Ref<Engine::UI::Label>> mGemMaterialName;
    Engine::Ref<Engine::SceneObject> meffectPos;
    Engine::Ref<Engine::UI::Label> mHint;
    Engine::Ref<ParticleSystemBase> mEffect;
    std::shared_ptr<Item> m_CurrentItem;
    std::shared_ptr<Item> m_FillItem;
    bool m_compound = false;
    std::int32_t m_comType = 0;
    std::string ok, c;

    // The pointer comes by value, so the handler has its own share and the stack stays valid even
    // if the sender drops or replaces its pointer during the call.
    void ItemChangeHandler(std::shared_ptr<Item> gem);
    void CompoundBtnCallBack();
    void OneKeyBtnCallBack();
    void Recaver(bool reset);
    void ShowHint();
    // The request as the press leaves it: what is chosen then is what is sent.
    ProtoNetWorkMessage::c2gs_stone_compose BuildRequest() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Begin();
    // Takes the request by value, so the routine works on its own message and a selection changed
    // after the press cannot alter it.
    Engine::Routine Send(ProtoNetWorkMessage::c2gs_stone_compose request);
    // Takes a reference, so the caller must already have a stack; a slot without one goes through
    // ClearSlot.
    void ShowSlot(std::size_t i, const Item& stack);
    void ClearSlot(std::size_t i);
    // The row must have been found before the call, since a reference cannot stand for a failed
    // lookup.
    void ShowResult(const StoneDef& row, bool bound);
    void ClearResult();
    bool m_subscribed = false;
    static const Engine::ClassInfo<GemCompoundLeft> s_class;
};
