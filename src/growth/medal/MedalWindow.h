#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "protocol/block_321xx.pb.h"

class AchievementDef;
class HonourDef;
class UIMedalPreview;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
class ProgressBar;
class Texture;
}  // namespace UI
}  // namespace Engine

// The achievement medal page of the handbook: the current medal beside the next one, the points
// towards it and whether its achievement group is done, and the request for it.
class MedalWindow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_curMedalTitle;
    Engine::Ref<Engine::SceneObject> m_medalRedDot;
    Engine::Ref<Engine::UI::Texture> m_curMedalTex;
    Engine::Ref<Engine::SceneObject> m_sysTipsBtn, m_viewBtn;
    Engine::Ref<Engine::SceneObject> m_infodes;
    Engine::Ref<Engine::UI::Grid> m_oldGrid, m_newGrid;
    Engine::Ref<Engine::UI::ProgressBar> m_slider;
    Engine::Ref<Engine::UI::Label> m_progress, m_medalTex;
    Engine::Ref<Engine::SceneObject> m_gainBtn, m_rightCon, m_rightTips;
    // With no medal yet, the left side says so; the right side's heading names the medal it shows.
    Engine::Ref<Engine::SceneObject> m_noneTips;
    Engine::Ref<Engine::UI::Label> m_nextTitle;
    Engine::Ref<Engine::UI::Label> m_achievePoint;
    Engine::Ref<UIMedalPreview> _previewScript;
    const HonourDef* _curHonour = nullptr;
    const HonourDef* _nextHonour = nullptr;
    std::array<std::string, 11> attributeDes;
    std::vector<int> m_typeList;
    std::vector<Engine::Ref<Engine::SceneObject>> m_rightAttrList, m_leftAttrList;
    std::int32_t gainId = 0;
    bool isAllDone = false;
    std::vector<const AchievementDef*> m_allAhiceve;
    std::vector<ProtoNetWorkMessage::achieve_infos> m_haveAhiceve;
    const AchievementDef* _achieveDef = nullptr;

    void InitAllAchieveList();
    void UpdateMedalInfo(std::int32_t curId);
    void ServerToClientUpdate(ProtoNetWorkMessage::gs2c_get_medal_result _result);
    void CheckisFinishAchieve(std::int32_t groupid);
    void AddTypeList(const HonourDef& _def);
    void InitAttributeInfos(std::vector<Engine::Ref<Engine::SceneObject>>& mobjs, const HonourDef& _hondef,
                            bool isShowUp);
    void OnClickViewBtnCallBack(Engine::SceneObject* go);
    void OnClickGainBtnCallBack(Engine::SceneObject* go);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Lays one side out: rows cloned from the template under the grid, one per present kind.
    void LayOut(const HonourDef& medal, std::vector<Engine::Ref<Engine::SceneObject>>& rows,
                Engine::UI::Grid* grid, bool isShowUp);
    void Progress(const HonourDef& medal);
    static const AchievementDef* FirstOfGroup(std::int32_t group);
    static const Engine::ClassInfo<MedalWindow> s_class;
};
