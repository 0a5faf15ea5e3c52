#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/TimeTask.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI
class BaAttrItem;
class FashionComboDef;
class FashionWnd;
class NewFashionDef;
class fashionPlayerModel;
class fashionTakePanel;
namespace ProtoNetWorkMessage {
class fashion_info;
}  // namespace ProtoNetWorkMessage

// One card entry of the wardrobe: a suit in one look.
struct ShowFashionData {
    const FashionComboDef* def = nullptr;
    // 0 the female look, 1 the male look, for every ";" pair of the suit and its pieces.
    std::int32_t m_index = 0;
    // 1 marks a featured entry.
    std::int32_t isHot = 0;
};

// One suit card with how many of its pieces the player owns.
class fashionshowItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Texture> m_tex;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_collectlbl;
    Engine::Ref<Engine::SceneObject> m_new;
    Engine::Ref<Engine::SceneObject> m_hot;
    Engine::Ref<Engine::UI::Sprite> m_nameIcon;
    const FashionComboDef* m_def = nullptr;
    ShowFashionData m_showData;
    bool m_isMax = false;
    // The suit's count says what it counts ("collected"), in the colour of having any.
    std::string m_havCol = "[E8CD7D]{0}[-]";
    std::string m_noCol = "[ff9999]{0}[-]";

    void InitData(const ShowFashionData& entry, bool isMax);
    void OnclickItem();

private:
    static const Engine::ClassInfo<fashionshowItem> s_class;
};

// One piece of the previewed suit: owned or not, permanent or counting down, switched on or off.
class fashionZhanShiItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_statelbl;
    Engine::Ref<Engine::SceneObject> m_forever;
    Engine::Ref<Engine::UI::Label> m_timer;
    Engine::Ref<Engine::SceneObject> m_noactive;
    // Switched on in the preview.
    bool isShow = true;
    Engine::Ref<fashionTakePanel> m_takePanel;
    ProtoNetWorkMessage::fashion_info* m_baginfo = nullptr;
    std::shared_ptr<TimeTask> m_timeTask;
    std::int32_t m_sex = 0;
    const NewFashionDef* m_def = nullptr;
    std::int64_t allSceonds = 0;

    void SetData(const NewFashionDef* def, std::int32_t sex);
    void ResetData();
    void OnclickItem();
    void ChangeState();
    void CountDownTime(const std::any& obj);
    static std::string countdown(std::int64_t seconds);

protected:
    void OnDestroy() override;

private:
    void StopTimer();
    static const Engine::ClassInfo<fashionZhanShiItem> s_class;
};

// The panel of one piece: its name, attributes and the switch button.
class fashionTakePanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaAttrItem>> m_attrList;
    Engine::Ref<Engine::UI::Label> m_doLbl;
    Engine::Ref<Engine::UI::Label> m_name;
    // Said in the rows' place when the piece adds nothing to the player's career.
    Engine::Ref<Engine::SceneObject> m_none;
    Engine::Ref<fashionZhanShiItem> m_showItem;
    OrderedMap<std::int32_t, std::int32_t> m_attrDic;

    void SetData(fashionZhanShiItem* item);
    void OnClickDoBtn();
    void OnClickClose();

private:
    static const Engine::ClassInfo<fashionTakePanel> s_class;
};

// The wardrobe: every suit as a card (the featured one large), and the preview of a suit with its
// pieces, a model wearing it, its attributes, its bonus and the collection count. It only shows.
class guizi : public Engine::Behaviour {
public:
    Engine::Ref<fashionshowItem> maxItem;
    std::vector<Engine::Ref<fashionshowItem>> m_showList;
    Engine::Ref<Engine::SceneObject> m_scroll;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<Engine::SceneObject> m_show;
    Engine::Ref<Engine::SceneObject> m_preview;
    Engine::Ref<fashionTakePanel> m_takePanel;
    Engine::Ref<FashionWnd> m_fashionWnd;
    std::vector<Engine::Ref<fashionZhanShiItem>> m_zhanshiList;
    Engine::Ref<Engine::SceneObject> m_zhanshiGrid;
    Engine::Ref<Engine::UI::Sprite> m_nameIcon;
    Engine::Ref<Engine::UI::Label> m_namelbl;
    std::vector<Engine::Ref<BaAttrItem>> m_allAttrList;
    Engine::Ref<Engine::SceneObject> m_allGrid;
    std::vector<Engine::Ref<BaAttrItem>> m_commBoList;
    Engine::Ref<Engine::SceneObject> m_commboTrans;
    Engine::Ref<Engine::SceneObject> m_commBoGrid;
    Engine::Ref<Engine::UI::Label> m_count;
    Engine::Ref<Engine::Transform> m_MedalTrans;

    ShowFashionData m_mainData;
    std::vector<ShowFashionData> m_showDataList;
    // The suit's count says what it counts ("collected"), in the colour of having any.
    std::string m_noCol = "[E5223E]{0}[-]";
    std::string m_canCol = "[63E74D]{0}[-]";
    Engine::Ref<fashionshowItem> m_curShowInfo;
    std::vector<const NewFashionDef*> m_showFashionDefList;
    // The pieces switched on: the very list the model reads.
    std::shared_ptr<std::vector<const NewFashionDef*>> m_showInfos =
        std::make_shared<std::vector<const NewFashionDef*>>();
    Engine::Ref<fashionPlayerModel> m_player;
    std::string m_allAttrStr;
    std::string m_commAttrStr;
    const FashionComboDef* _commBoDef = nullptr;
    OrderedMap<std::int32_t, std::int32_t> m_allAttrDic;
    OrderedMap<std::int32_t, std::int32_t> m_commboAttrDic;

    void Show();
    void Hide();
    void InitData();
    void ShowSelectSuit(fashionshowItem* card);
    void FreshModelShow(std::int32_t type);
    void SumStr();
    void InitAttrByType(std::int32_t type);
    void OnClickFanhui();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BuildEntries();
    std::int32_t m_lastType = 1;
    static const Engine::ClassInfo<guizi> s_class;
};
