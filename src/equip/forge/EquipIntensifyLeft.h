#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "protocol/records.pb.h"

class Item;
class ParticleSystemBase;
class Strength_costDef;

namespace Engine {
template <class T>
class ClassInfo;
class BoxCollider;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The strengthen page: the chosen item, what one more level gives, the rate with rate items, the
// coin cost; its button asks the server, whose answer comes back as an event. The star row, the
// star-limit raise and the revert live on the page too.
class EquipIntensifyLeft : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using SpriteRef = Engine::Ref<Engine::UI::Sprite>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;
    using Props = std::vector<ProtoNetWorkMessage::properity>;

    static constexpr const char* kStarOn = "ui_common_star_101";
    static constexpr const char* kStarOff = "ui_common_star_102";

    SpriteRef m_EquipIcon;
    ObjRef m_Bind;
    SpriteRef m_qua;
    LabelRef m_name, m_strengLevel;
    SpriteRef m_strengLevelBg;
    LabelRef m_level;
    std::vector<LabelRef> m_oldAttribute, m_newAttribute;
    LabelRef m_oddsValue, m_strongNum, m_moneyNum;
    ObjRef m_increaseBtn, m_reverseBtn, mUseObject, mShowLabel;
    SpriteRef mstrongIcon;
    LabelRef mRateItem;
    ObjRef mEffectPostwo, mObjFullStrength, m_arrow, m_StarUpBtn;
    std::vector<SpriteRef> m_stars;
    int effectScale = 360;
    Engine::Vector3 effectPos{0, 0, 0};
    ObjRef effect_shengxing;

    std::shared_ptr<Item> m_CurrentItem;
    std::shared_ptr<Item> m_lastItem;
    int m_costCoin = 0;
    int m_NeedCoin = 0;
    int m_NeedItemnum = 0;
    int m_NeedItem = 0;
    int useBind = 0;
    int m_OreNum = 0;
    float m_rate = 0;
    std::string m_dontShowName = "EquipRevertTip";
    bool isShowTip = true;
    std::string costType;
    std::string costStr = "0";
    int id_ex = 0;
    Engine::Ref<ParticleSystemBase> doudou;
    bool qianghuachenggong = false;

    // The "{0}{1}{2}" key of quality, use level and level; 0 when the digits overflow.
    static std::int32_t Key(const Item& item, int level);

    void EquipIntensifyItemChange(std::shared_ptr<Item> item);
    void Calculate();
    void SetRate();
    void ShowNumber();
    void SetConsumeLabel();
    void Add();
    void AddFull();
    void Substract();
    void IncreaseCallBack();
    void EquipIntensifyResult(std::int32_t result, std::int32_t strongLevel, Props baseStrong,
                              std::int32_t starsLimit);
    void EquipIconCallBack();
    void OpenGoodsTip();

    // The star row with the item's cap (-1), or with a new cap the server gave.
    void ShowStars(int limit);
    // A cap raise the server granted.
    void UpdateStars(std::int32_t limit);
    void UpdateStarBtn();
    void RequestAddStar();
    void SendMsg();
    void ReverseCallBack();
    void ToggleAction(bool on);
    void EquipRevertResult(std::int32_t result);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    const Strength_costDef* NextRow() const;
    // The item the reply in hand is about, worn first, else in the bag; the chosen one when no
    // request is waiting for it.
    std::shared_ptr<Item> ReplyItem() const;
    void SendRevert();
    void PlayEffect(const char* name, Engine::Vector3 position, float scale);
    static void RefreshWeaponLook();
    void ClearNothing();

    bool m_subscribed = false;
    int m_increaseHandle = -1;
    static const Engine::ClassInfo<EquipIntensifyLeft> s_class;
};
