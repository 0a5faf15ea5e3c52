#pragma once

#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class BoxCollider;
namespace UI {
class Sprite;
class Label;
}  // namespace UI
}  // namespace Engine
namespace ProtoNetWorkMessage {
class c2gs_pre_transfer_shoes;
}

// The fly-shoe button beside the route indicator: one tap jumps straight to the route's target
// with the transfer shoes. Shown only while a route with a jump reason runs, never on the castle
// war's or the boss home's maps.
class UIFlyButton : public Engine::Behaviour {
public:
    static constexpr std::string_view m_StrFree = "Ui_Main_zidongxunlu_feixie_Tejie";

    // No jump reason, or a map where jumps are not offered.
    static bool dontShowFlyShoe();
    void Ref(bool show);
    void UpdateShoeCnt();
    // The tap.
    void Fly();
    void CanFly();
    // The jump request for the route as it stands.
    static ProtoNetWorkMessage::c2gs_pre_transfer_shoes Request();

    Engine::Ref<Engine::BoxCollider> m_collider;
    Engine::Ref<Engine::UI::Sprite> m_sp;
    Engine::Ref<Engine::UI::Label> m_num;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIFlyButton> s_class;
    void Refresh();
};
