#pragma once

#include <cstdint>
#include <optional>

#include "guild/IBuildInterface.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallData.h"
#include "shop/MallType.h"
#include "ui/widgets/UINodeList.h"

namespace Engine::UI {
class InputField;
class Label;
class Sprite;
}  // namespace Engine::UI
class PlayerData;

// One goods of the guild mall.
class UIGuildMallNode : public Engine::Behaviour, public UIMallNoteBase {
public:
    Engine::Ref<Engine::SceneObject> m_newSign, m_hotSign;
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua;
    Engine::Ref<Engine::UI::Label> m_name, m_Limit, m_Price;
    Engine::Ref<Engine::SceneObject> m_sellOver, m_selete, m_buyPanel;
    MallData m_data;
    // One selection shared by every guild mall node.
    inline static Engine::Ref<UIGuildMallNode> m_seleteNode;

    void SetMallData(std::shared_ptr<MallData> data) override;
    void OnSelete();

private:
    static const Engine::ClassInfo<UIGuildMallNode> s_class;
};

// The goods list.
class UIGuildMallGoldNode : public UINodeList<UIGuildMallNode> {
public:
    void SetList(const std::vector<std::shared_ptr<MallData>>& list);

private:
    static const Engine::ClassInfo<UIGuildMallGoldNode> s_class;
};

// The buy panel with its count picker; the most that may be chosen is the goods left, at most 99.
class UIGuildMallInfo : public Engine::Behaviour {
public:
    static constexpr std::int32_t kMaxCount = 99;

    Engine::Ref<Engine::UI::Label> m_info, m_nameR, m_num;
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua;
    Engine::Ref<Engine::SceneObject> m_maxBtn;
    Engine::Ref<Engine::UI::Label> m_price, m_countLabel, m_total;
    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::SceneObject> m_add, m_sub, m_buy, m_buyPanel;
    std::int32_t m_count = 1;
    std::int32_t m_maxCount = 0;
    std::optional<MallData> m_data;

    void Ref(const std::optional<MallData>& data);
    void Ref() { Ref(m_data); }
    void ShowNumber();
    void MaxBtnCallBack();
    void AddCount();
    void SubCount();
    void OnChange();
    void Submit() { OnChange(); }
    void Buy();
    void CloseCallBack();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // No goods may be bought: the count shows 0 rather than 1.
    bool NothingLeft() const;
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIGuildMallInfo> s_class;
};

// The guild mall face of the build tab: the type-6 goods for the player's career and sex.
class UIGuildMallFace : public Engine::Behaviour, public IBuildInterface {
public:
    Engine::Ref<UIGuildMallGoldNode> m_goodsList;
    Engine::Ref<Engine::SceneObject> m_other, m_buyPanel;
    Engine::Ref<Engine::UI::Label> m_League_Devote;

    void OnShow() override;
    void OnHide() override;
    void Ref(MallType malltype);
    void InitData();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIGuildMallFace> s_class;
};
