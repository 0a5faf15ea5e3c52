#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class CopyMap;
class ConstDefineDef;
class ItemDef;
class MapDef;
class MateriaCopyOpenDaysDef;
class NpcDef;
class Prop;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Button;
class Label;
class Toggle;
}  // namespace UI
}  // namespace Engine

// The NPC function window's content: four pages, one shown per opening by the NPC's service
// (text with a copy list and an enter button, transfer, material copies, guard experience).
class NpcFunc : public Engine::Behaviour {
public:
    NpcFunc();
    ~NpcFunc() override;

    // --- dispatch and shared operations ---
    void OnNpcClickCallBack(const NpcDef* _def, std::int32_t npcFunType);
    void setChoose(int idx, bool showitems);
    void showCost();
    void initItems();
    static std::string getRemainCountStr(std::int64_t num, const std::string& insert);
    void Hide();
    void CloseBtnClick(Engine::SceneObject* go);

    // --- copy list and enter button ---
    void initBtns();
    bool setToggleState(int idx);
    bool getMapLimit(int idx) const;
    bool getHanJingLimit(int idx) const;
    // The NPC of the dream land, whose floors go by the map's level range.
    bool huanJingNpc() const;
    // Floats what a locked floor asks for, on its tap.
    void explainLock(int idx) const;
    void toggleChange(Engine::UI::Toggle* toggle);
    void EnterBtnClick(Engine::SceneObject* go);

    // --- transfer page ---
    void refreshTelInfo(const NpcDef* _def);
    void RefreshTransferBtnsState();

    // --- material page ---
    void GetCurShowMatIdsList();
    void refreshMatInfo();
    void mat_buttonClick(int num);
    void MarkChosenCopy(int num);
    void setDetailInfo(int num);
    void det_closeClick(Engine::SceneObject* go);
    void det_EnterBtnClick(Engine::SceneObject* go);
    void Det_BuyTimesBtnClick(Engine::SceneObject* go);
    void EnterCopyMap();
    void ToggleAction(bool state);
    void TempCopyObjRefreshClick();

    // --- one-key finish ---
    void OneKeyCopy(Engine::SceneObject* go);
    void DoubleGetEvent(const ItemDef* NeedItem, const std::string& haveColor, std::int32_t needNum);
    void OnClickOneKeyFinishCopy(std::int32_t copyid, const std::string& itemname, std::int32_t prizeCount,
                                 const std::string& haveColor, std::int32_t haveNum, std::int32_t itemNum);

    // --- guard page ---
    void CheckGuardExp();
    void GuardBtnClick(Engine::SceneObject* go);

    std::string m_vipBuyStr;
    Engine::Ref<Engine::SceneObject> textFunc, matFunc, telFunc, guardFunc;
    Engine::Ref<Engine::SceneObject> detailPanel;
    Engine::Ref<Engine::UI::Label> buyCostLbl;
    Engine::Ref<Engine::SceneObject> togglePanel;
    Engine::Ref<Engine::SceneObject> rewardPanel;
    std::vector<Engine::Ref<Prop>> rewardList, det_rewardList;
    std::vector<Engine::Ref<Engine::UI::Toggle>> toggleList;
    std::vector<Engine::Ref<Engine::UI::Label>> toggleLabList;
    std::vector<Engine::Ref<Engine::UI::Toggle>> guard_toggleList;
    std::vector<Engine::Ref<Engine::UI::Label>> guard_toggleLabList;
    std::vector<Engine::Ref<Engine::UI::Button>> mat_buttonList;
    std::vector<Engine::Ref<Engine::UI::Label>> mat_buttonLabList, mat_buttonTxtList;
    std::vector<Engine::Ref<Engine::UI::Button>> tel_buttonList;
    std::vector<Engine::Ref<Engine::UI::Label>> tel_buttonLabList;
    Engine::Ref<Engine::UI::Label> costLabel, titleLabel, talkLabel, insLabel;
    Engine::Ref<Engine::UI::Label> det_insLabel, det_titleLabel;
    Engine::Ref<Engine::UI::Label> guard_expLabel, guard_exprateLabel, guard_costLabel;
    Engine::Ref<Engine::SceneObject> closeBtn, enterBtn, mat_closeBtn, det_closeBtn, det_enterBtn, det_buyBtn,
        tel_closeBtn, guard_enterBtn, guard_closeBtn, oneKeyBtn;
    Engine::Ref<Engine::SceneObject> oneKeyPanel, DoubleGetBtn, NormalGetBtn;
    Engine::Ref<Engine::UI::Label> GetFuZiLabBtn, GetFuZiLab;
    std::string m_dontShowName;
    bool getExpFlg = false;
    std::int64_t guardexp = 0;
    // The material button clicked last, by its index; -1 before any click.
    int m_TempObj = -1;
    std::int32_t _npcFunType = 0;
    bool showcostFlg = false;
    const NpcDef* _curDef = nullptr;
    std::int32_t matId = 0;
    const MateriaCopyOpenDaysDef* _matDef = nullptr;
    bool init = false;
    std::vector<int> laList;
    std::vector<int> nameList;
    const ConstDefineDef* _def = nullptr;
    int chooseIdx = 0;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> idsstr;
    CopyMap* enterMap = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowGuardPage();
    void ComposeGuardInfo();
    void BuildMaterialButtons();
    void BuildGuardToggles();
    // Binds transfer button i to the map of ids[i]; the binding follows the list of each opening.
    void BindTransferButton(std::size_t i);

    bool m_subscribed = false;
    static const Engine::ClassInfo<NpcFunc> s_class;
};
