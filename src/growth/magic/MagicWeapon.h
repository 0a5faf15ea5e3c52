#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

// The forge's magic page: the weapon and armour sub-pages with their tab marks and red dots.
class MagicWeapon : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    // The forge's tab indexes of the two sub-pages.
    static constexpr int kWeaponTab = 13, kArmorTab = 14;

    ObjRef m_BingTrans, m_JiaTrans, m_bingCheck, m_jiaCheck, m_bingRed, m_jiaRed, m_RuleTips;

    void OnClickHuanBing();
    void OnClickHuanJia();
    void ShowHideRed();
    void OpenTips();
    void CloseTips();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MagicWeapon> s_class;
};
