#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Item;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The gem inlay page's left half: one piece of equipment and its gem holes. A click on a hole
// starts punching, choosing a gem or taking a gem off.
class GemInlayLeft : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using SpriteRef = Engine::Ref<Engine::UI::Sprite>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    SpriteRef mIcon, mQua, mStrengLevelBg;
    LabelRef mName, mLevel, mOcc, mStrengLevel, m_Label;
    ObjRef mLevelName, m_Bind, m_choose;
    // Hole i + 1 of the piece; a frame's name carries i after its first "_".
    std::vector<SpriteRef> m_gemBacks, m_gems;
    std::vector<LabelRef> m_gemDescs, m_gemLvs;

    std::shared_ptr<Item> m_CurrentItem;
    // Per hole widget: 0 unopened, 1 open and empty, else the gem's item id.
    std::vector<std::int32_t> BoxState;
    std::int32_t BagOrBady = 1;
    std::int32_t CurrrentIndex = 0;
    bool refGem = false;

    void GemInlayItemChange(std::shared_ptr<Item> item);
    void Refresh();
    void Recaver();
    void GemBackCallBack(Engine::SceneObject* sender);
    void EquipCallBack(Engine::SceneObject* sender);
    // The coin cost of opening hole n of the shown piece.
    std::int32_t Analysis(std::int32_t n) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void DrawUnopened(std::size_t w);
    void ApplyStones(std::size_t holes);
    void SendTakeOff(std::int32_t hole, std::int32_t gem);
    bool m_subscribed = false;
    static const Engine::ClassInfo<GemInlayLeft> s_class;
};
