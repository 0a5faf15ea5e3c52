#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/lottery/SpecialLotteryMgr.h"
#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

class Prop;
class characterWHouseItem;
class SpecialLotteryDraw;
namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class TweenAlpha;
}  // namespace Engine::UI

// The prizes of the last special-lottery draw, with the price (or free count) of drawing again.
class SpecialLotteryZhanShi : public Engine::Behaviour {
public:
    static constexpr int kFreeLeft = 1011378;

    Engine::Ref<Engine::UI::Grid> m_zhanshiGrid;
    Engine::Ref<Engine::UI::ScrollView> m_zhanshiScroll;
    Engine::Ref<Engine::SceneObject> m_zhanshiMoneyObj;
    Engine::Ref<Engine::UI::Label> m_cost;
    Engine::Ref<Engine::UI::Label> m_freelbl;
    std::vector<Engine::Ref<characterWHouseItem>> m_zhanshiList;
    Engine::Ref<SpecialLotteryDraw> m_draw;
    // The draw page's own parts, put away while the result shows over them.
    std::vector<Engine::Ref<Engine::SceneObject>> m_covered;

    void UpdateData(std::int32_t freeLeft);
    void OnClickAgain();
    void OnClickOk();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const Engine::ClassInfo<SpecialLotteryZhanShi> s_class;
};

// Every prize of one library.
class SpecialLotteryViewWnd : public Engine::Behaviour {
public:
    static constexpr std::int32_t kOneScreen = 12;

    std::vector<Engine::Ref<Prop>> m_showList;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::int32_t showCount = 0;
    Engine::Vector3 topPos{-312, 135, 0};
    Engine::Vector3 bottomPos{-312, 78, 0};
    // The draw page's own parts, put away while the preview shows over them.
    std::vector<Engine::Ref<Engine::SceneObject>> m_covered;

    void Show(const std::vector<std::int32_t>& ids);
    void OnClickOk();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const Engine::ClassInfo<SpecialLotteryViewWnd> s_class;
};

// One library's draw page: showcase, one-, ten- and twenty-draw buttons with their prices or free
// count, the draw effect under a mask while a draw plays, the result panel and the preview.
class SpecialLotteryDraw : public Engine::Behaviour {
public:
    static constexpr std::int32_t kShowcase = 9;
    static constexpr std::int64_t kClickGap = 14;
    static constexpr const char* m_dontShowName = "SpecialLotteryTip";
    static constexpr int kRefused = 311040001;

    std::vector<std::int32_t> m_showStrs;
    std::int32_t m_index = 1;
    std::vector<Engine::Ref<Prop>> m_zhanshiList;
    bool isFirst = true;
    TimeTaskManager::TaskPtr freshTimer;
    std::vector<Engine::Ref<Engine::UI::TweenAlpha>> m_alphaGroup;
    Engine::Ref<Engine::SceneObject> m_shouEffect, m_mask;
    ProtoNetWorkMessage::operate_activity act;
    Engine::Ref<Engine::SceneObject> m_oneCoin;
    Engine::Ref<Engine::UI::Label> m_freelbl, m_onelbl, m_twolbl, m_threelbl, m_des;
    Engine::Ref<SpecialLotteryZhanShi> m_zhanshi;
    Engine::Ref<SpecialLotteryViewWnd> m_viewWnd;
    std::string m_eventName;
    std::int32_t freecount = 0;
    std::int32_t m_curType = -1;
    std::int32_t needGridCount = 1;
    SpecialLotteryConfig costs;
    std::int64_t LastClickFrame = -1000;
    std::int32_t costcoin = 0;

    void Init(const std::vector<std::int32_t>& ids, std::int32_t index);
    void OnClickOne() { OnClickDraw(1); }
    void OnClickTen() { OnClickDraw(2); }
    void OnClickTwenty() { OnClickDraw(3); }
    // Kind 1, 2 or 3: one, ten or twenty draws.
    void OnClickDraw(std::int32_t kind);
    void OnClickPreview();
    void ResetEffect();
    std::int32_t Value1() const;
    bool FreeDraw() const { return m_curType == 1 && Value1() < freecount; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawCheck();
    void PaidChecks(std::int32_t freeSpace);
    void StartDraw();
    void OnDrawFresh();
    Engine::Routine ShowResult();
    void Rotate();
    static const Engine::ClassInfo<SpecialLotteryDraw> s_class;
};
