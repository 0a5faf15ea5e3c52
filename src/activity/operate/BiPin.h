#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeTask.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
class Sprite;
class Table;
}  // namespace Engine::UI

class RankingListData;
class ServerRankingsDef;

// One prize tier of the rank board: the player placed in it (or the requirement when nobody
// qualifies) and its reward preview.
class BiPinItem : public Engine::Behaviour {
public:
    // What the tier's two value labels read for a kind and a placed player (null: nobody
    // qualifies, the requirement is shown).
    struct Texts {
        std::string hero, good, goodLevel;
    };
    static Texts TierTexts(std::int32_t kind, const RankingListData* player, const std::string& require);
    // The reward text for the player's career: everyone's rewards, then the career's own.
    static std::string RewardText(const ServerRankingsDef& def, std::int32_t career);

    void InitData(std::vector<std::shared_ptr<RankingListData>>& candidates, std::size_t index);
    void OnBoxClick();
    void OnClickTitle();

    Engine::Ref<Engine::UI::Sprite> m_title;
    Engine::Ref<Engine::UI::Label> m_heroName;
    // The tier's place on the board ("第1名"), at the row's left.
    Engine::Ref<Engine::UI::Label> m_place;
    Engine::Ref<Engine::UI::Label> m_goodName;
    Engine::Ref<Engine::UI::Label> m_goodLevel;
    Engine::Ref<Engine::SceneObject> m_objCan;
    Engine::Ref<Engine::UI::Table> m_table;
    std::vector<Engine::Ref<Engine::SceneObject>> m_typeObj;
    const ServerRankingsDef* _def = nullptr;
    RankingListData* _curData = nullptr;
    std::int32_t titleId = 0;

private:
    static const Engine::ClassInfo<BiPinItem> s_class;
};

// The first week's rank board of the open-server competition window: the event period, the
// countdown to the end of the day's contest, the four tiers, two fixed titles and the rules.
class BiPin : public Engine::Behaviour {
public:
    static constexpr float kFillDelay = 0.5f;

    void InitData();
    void InitShow(const std::vector<std::shared_ptr<RankingListData>>& board);
    void Hide();
    void CountDown();
    void OnClickMoreBtn();
    void OnClickDesBtn();
    void ClickDesCloseBtn();
    void OnClickTitle1();
    void OnClickTitle2();
    // The event's first and seventh day, "y.m.d-y.m.d".
    static std::string Period();
    // Shows a title on a sprite at the board's title heights.
    static void SetTitle(std::int32_t id, Engine::UI::Sprite* sprite);

    Engine::Ref<Engine::UI::Label> m_allTime;
    Engine::Ref<Engine::UI::Label> m_cycleTime;
    Engine::Ref<Engine::SceneObject> m_roleObj;
    Engine::Ref<Engine::UI::Label> m_ruleLbl;
    std::vector<Engine::Ref<BiPinItem>> m_bipinList;
    Engine::Ref<Engine::UI::Sprite> m_title_two;
    Engine::Ref<Engine::UI::Sprite> m_title_four;
    std::int32_t cycleDay = 0;
    std::vector<std::shared_ptr<RankingListData>> _nowSortData;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StartCountDown();

    std::shared_ptr<TimeTask> countDownTimer;
    bool m_periodShown = false;
    static const Engine::ClassInfo<BiPin> s_class;
};
