#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/hud/ForecastDataMgr.h"

class Prop;

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The main view's forecast button: what comes next, with its preview (the rewards, or the hero)
// and its claim.
class ForecastPanel : public Engine::Behaviour {
public:
    void Refresh();
    void FreshYuGaoBth();
    void ReceiveForeRewardSuc(std::int32_t id);
    void ForecastBtnOnclick();
    void ShieldBtnOnclick();
    void ReciveBtnOnClick();
    void OnclickYuGao();
    void HideAll();
    void ShowForecastBtn(ForecastData::EForecastState state, const ForecastRewardDef& row);

    Engine::Ref<Engine::SceneObject> m_shieldBtn;
    Engine::Ref<Engine::SceneObject> m_forecastBtn;
    Engine::Ref<Engine::UI::Sprite> m_foreBtnBg;
    Engine::Ref<Engine::SceneObject> m_previewBg;
    Engine::Ref<Engine::SceneObject> m_reciveBtn;
    Engine::Ref<Engine::SceneObject> m_closeBtn;
    Engine::Ref<Engine::UI::Label> m_forecastTip;
    Engine::Ref<Engine::UI::Label> m_previewTitleText;
    Engine::Ref<Engine::UI::Sprite> m_previewTitleIcon;
    Engine::Ref<Engine::UI::Label> m_description;
    Engine::Ref<Engine::UI::Sprite> m_heroIcon;
    Engine::Ref<Engine::SceneObject> m_particle;
    Engine::Ref<Engine::UI::Grid> m_itemGrid;
    // The reward cell the preview clones; hidden.
    Engine::Ref<Engine::SceneObject> m_rewardItem;
    std::vector<Engine::Ref<Prop>> m_listRewards;
    // The claim button's sprites as the layout sets them.
    std::string m_disableBtnBgName, m_normalBtnBgName;
    Engine::Ref<Engine::SceneObject> m_yugaoObj;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshForOneParam(std::int32_t) { Refresh(); }
    void ShowPreview(ForecastData::EForecastState state, const ForecastRewardDef& row, bool hero);

    bool m_subscribed = false;
    static const Engine::ClassInfo<ForecastPanel> s_class;
};
