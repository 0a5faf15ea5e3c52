/*
 * Declares the entry page's state and clicks: Init loads an activity, Rotate and FreshCangKu
 * redraw parts of it, and OnClickLibrary leads to the draw view.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/lottery/SpecialLotteryMgr.h"
#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
class Prop;
class SpecialLotteryCangKu;
class SpecialLotteryDraw;
namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Label;
}

// The special lottery's library choice: the activity period, three libraries with rotating
// showcases, and the fill of the house.
class SpecialLottery : public Engine::Behaviour {
public:
    // Showcase items asked for per library on each rotation.
    static constexpr std::int32_t kShowcase = 4;

    Engine::Ref<Engine::UI::Label> m_alltime, m_des, m_title_1, m_title_2, m_title_3, m_cangkulbl;
    Engine::Ref<Engine::SceneObject> m_enterView;
    Engine::Ref<SpecialLotteryDraw> m_drawView;
    Engine::Ref<SpecialLotteryCangKu> m_cangKu;
    // Showcase slots in library order; Rotate fills no more than each list holds.
    std::vector<Engine::Ref<Prop>> m_firstPropList, m_secondPropList, m_thirdPropList;
    Engine::Ref<Engine::SceneObject> m_cangkuEffect, m_cangkuEffect_2;
    std::optional<ProtoNetWorkMessage::operate_activity> _act;
    // Parsed from the activity by Init; titles and libraryItems are indexed from 0.
    SpecialLotteryConfig m_config;
    // Empty until the first Init, which uses that to create the task only once.
    TimeTaskManager::TaskPtr freshTimer;
    // Working list of Rotate, overwritten for each library.
    std::vector<std::int32_t> m_indexs;
    std::vector<std::shared_ptr<Item>> itemList;

    void Init(const ProtoNetWorkMessage::operate_activity* act);
    void FreshCangKu();
    void Rotate();
    // Takes k from 1 to 3 and ignores other values.
    void OnClickLibrary(std::int32_t k);
    void OnClickLibrary1() { OnClickLibrary(1); }
    void OnClickLibrary2() { OnClickLibrary(2); }
    void OnClickLibrary3() { OnClickLibrary(3); }
    void OnClickBack();
    void OnClickCangKu();
    void OnClickRecharge();
    void OnClickClose();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    static const Engine::ClassInfo<SpecialLottery> s_class;
};
