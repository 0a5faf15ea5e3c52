#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

class Prop;
namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI

// One card of the card flip: on the board, as the single flip's big card, or in the flip-all grid.
class DrawCard : public Engine::Behaviour {
public:
    std::int32_t m_CardID = 0;
    std::int32_t m_ActID = 0;
    Engine::Ref<Prop> m_Prop;
    Engine::Ref<Engine::UI::Label> m_ItemName;
    Engine::Ref<Engine::SceneObject> m_Back, m_Front, x2, Effect;
    std::optional<ProtoNetWorkMessage::draw_card_item> m_CardItem;
    std::int32_t m_State = 0;
    bool m_InDrawd = false;

    void InitCard(std::int32_t pID, const ProtoNetWorkMessage::draw_card_item* pItem, std::int32_t pActID);
    void Refresh(std::int32_t pCardID, bool isX2);
    void OnClickCard();

protected:
    void OnDisable() override;

private:
    Engine::Routine Flip(bool isX2);
    static const Engine::ClassInfo<DrawCard> s_class;
};

// One prize tile of the pool preview.
class DrawCardSee : public Engine::Behaviour {
public:
    Engine::Ref<Prop> m_Prop;
    Engine::Ref<Engine::UI::Label> m_ItemName;
    void Init(const ProtoNetWorkMessage::draw_card_item& pItem);

private:
    static const Engine::ClassInfo<DrawCardSee> s_class;
};

// The card flip's page: featured items, the board of twelve cards with its prices and renewal
// countdown, and the single-flip, flip-all and preview pop-ups. Each paid action confirms first
// unless its switch in the preference store says not to.
class DrawCardPanel : public Engine::Behaviour {
public:
    static constexpr int kCards = 12;
    static constexpr const char* kOneKey = "DrawCardOne";
    static constexpr const char* kAllKey = "DrawCardAll";
    static constexpr const char* kRefreshKey = "DrawCardRefresh";

    Engine::Ref<Engine::UI::Label> m_ActTime, m_ActDes, m_CD, m_OneCost, m_OneCost_1, m_AllCost, m_AllCost_1,
        m_ReCost;
    std::vector<Engine::Ref<Prop>> m_Props;
    std::vector<Engine::Ref<DrawCard>> m_Cards;
    Engine::Ref<Engine::SceneObject> m_PopUpOne, m_PopUpAll, m_PopUpSee;
    std::optional<ProtoNetWorkMessage::operate_activity> m_ActData;
    inline static Engine::Ref<DrawCardPanel> m_Ins;
    std::vector<std::int32_t> _ShowItems;
    Engine::Ref<Engine::SceneObject> m_OneBtnDraw, m_OneBtnCancel, m_OneBtnOK, m_OneDes, m_OneCostObj;
    std::int32_t m_CurClickOneCardID = 0;
    Engine::Ref<DrawCard> m_OneCard;
    Engine::Ref<Engine::SceneObject> m_AllBtnDraw, m_AllBtnCancel, m_AllBtnOK, m_AllDes, m_AllCostObj;
    std::vector<Engine::Ref<DrawCard>> m_AllCards;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    std::vector<Engine::Ref<DrawCardSee>> m_SeeCards;
    bool _NeedShow_Refresh = false;

    void Init(const ProtoNetWorkMessage::operate_activity* pActData);
    void Refresh();
    void OnClickOne(std::int32_t pCardID);
    void OnClickOne_Draw();
    void OnClickOne_OK();
    void OnClickOne_Cancel() { OnClickOne_OK(); }
    void OnOneAward(std::int32_t pMul);
    void OnClickAll();
    void OnClickAll_Draw();
    void OnClickAll_OK();
    void OnClickAll_Cancel() { OnClickAll_OK(); }
    void OnAllAward(std::int32_t pMul);
    void OnClickSee();
    void OnClickSee_OK();
    void OnClickSee_Refresh();
    std::string GetOpSpriteName(std::int32_t pItemID) const;
    void ShowCD(std::int64_t allsecond);
    static std::string CDText(std::int64_t allsecond);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Confirms with the key's switch, then runs `send`; `price` shown in the text.
    void Confirm(const char* key, int textId, std::int32_t price, void (DrawCardPanel::*send)());
    void SendOne();
    void SendAll();
    void SendRefresh();
    bool HasGold(std::int32_t price) const;
    Engine::Routine CountDown();
    Engine::Routine RevealAll();
    Engine::RoutineHandle _CD, _All;
    // The analytics of a flip waits for the server's yes.
    std::optional<std::pair<std::string, std::int32_t>> m_pendingSpend;
    static const Engine::ClassInfo<DrawCardPanel> s_class;
};
