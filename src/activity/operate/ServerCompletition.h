#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/operate/OpenServerActivity.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "helpers/DateTime.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The server competition page of the open-server competition window: the running kinds and, for
// the selected kind, its entries in claim order with their target texts.
class ServerCompletition : public OpenServerActivity {
public:
    using Entry = ServerCompletitionManager::Entry;

    std::int32_t mType = 0;
    OrderedMap<std::int32_t, std::string> mNowTypeDic;
    std::vector<Entry> m_shown;

    Engine::Ref<Engine::UI::Label> mTimeLabel;
    Engine::Ref<Engine::UI::Label> mDesLabel;
    Engine::Ref<Engine::UI::Grid> mObjBtnGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> mObjBtnList;
    Engine::Ref<Engine::SceneObject> m_SelectBtn;
    Engine::Ref<Engine::UI::ScrollView> mScrollView;
    Engine::Ref<Engine::UI::Grid> mGrid;
    Engine::Ref<Engine::SceneObject> m_ObjBtn;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ObjBtnList;
    Engine::Ref<Engine::UI::Label> m_DesLab;
    Engine::Ref<Engine::UI::Label> m_pkTimeLabel;
    OrderedMap<std::int32_t, Engine::Ref<Engine::SceneObject>> mNowBtnDic;
    DateTime m_endtime;

    void OnInit() override;
    void OnShow() override;
    void Refresh();
    void CallBack() { Refresh(); }
    void CreateBtnList();
    void SetSelectBtn(Engine::SceneObject* button);
    void RefreshTime();
    void RefreshReminder();
    // The player's own progress for a kind; none where the label keeps its text.
    static std::optional<std::string> OwnProgress(std::int32_t kind);
    // "hh:mm:ss" under a day, else "dd:hh:mm:ss"; empty when nothing is left.
    static std::string LeftText(std::int64_t ms);

    // Claimable first, then the unclaimed and the third state, claimed last; each group by id.
    static std::vector<Entry> Ordered(std::vector<Entry> entries);
    // The entry's target text: its format filled by the kind's reading of its condition.
    static std::string TargetText(const Entry& entry);
    // The claim button's text id by claim state.
    static std::int32_t ButtonText(std::int32_t isfinish);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillRow(Engine::SceneObject* row, const Entry& entry, std::size_t i);

    static const Engine::ClassInfo<ServerCompletition> s_class;
};
