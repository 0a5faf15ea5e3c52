#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Item;
class ParticleSystemBase;
class Strength_costDef;

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The revert page: the chosen item, its attack ranges with the strengthen bonus they lose, and the
// price of taking the item back to level 0; its button asks the server.
class EquipRevertLeft : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using SpriteRef = Engine::Ref<Engine::UI::Sprite>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    // Price kinds of the revert row.
    static constexpr int kBindCoin = 3, kGold = 2;

    SpriteRef m_EquipIcon;
    ObjRef m_Bind;
    SpriteRef m_qua;
    LabelRef m_name, m_strengLevel;
    SpriteRef m_strengLevelBg;
    LabelRef m_level;
    std::vector<LabelRef> m_oldAttribute, m_newAttribute;
    LabelRef m_moneyNum;
    SpriteRef m_costSprite;
    ObjRef mUseObject, mShowLabel, mEffectPostwo, mObjFullStrength, m_revertBtn;
    std::vector<SpriteRef> m_stars;
    std::shared_ptr<Item> m_CurrentItem;
    Engine::Ref<ParticleSystemBase> doudou;

    void EquipRevertItemChange(std::shared_ptr<Item> item);
    void ShowStars();
    void Calculate();
    void SetConsumeLabel();
    void RevertCallBack();
    void EquipIconCallBack();
    void EquipRevertResult(std::int32_t result);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    const Strength_costDef* PriceRow() const;
    void Colour(const Strength_costDef& row);

    bool m_subscribed = false;
    static const Engine::ClassInfo<EquipRevertLeft> s_class;
};
