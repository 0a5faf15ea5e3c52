/*
 * Builds single attribute rows from small generated layouts and checks the texts they put into
 * their labels. The formatter is called directly first, then the skill, develop and combo rows are
 * filled through their own setters. Inputs are plain integers, and the tests fix how ranges,
 * percents, the maximum mark and the colour codes come out.
 */
#include <gtest/gtest.h>

#include "../../items/tips/TipsTestSupport.h"
#include "growth/dragon/GodDragonAttrRows.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"

namespace {

class GodDragonAttrRowsTest : public TipsTest {
protected:
    template <class T>
    T* Row(const std::string& name) {
        // The component tag has the same name as the layout, so one template serves the three row
        // types. The combo row alone gets m_count, the 5 that later appears in "(3/5)".
        world.WriteResource("UI/" + name + ".xml",
                            "<Object name=\"" + name + "\" layer=\"UI\"><Label text=\"\"/><" + name +
                                (name == "GodDragonGMAttr" ? " m_count=\"5\"/>" : "/>") +
                                "<Object name=\"val\" layer=\"UI\"><Label text=\"\"/></Object>"
                                "<Object name=\"next\" layer=\"UI\"><Label text=\"\"/></Object>"
                                "<Object name=\"count\" layer=\"UI\"><Label text=\"\"/></Object></Object>");
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/" + name);
        EXPECT_TRUE(prefab);
        Engine::SceneObject* o = prefab->Instantiate(root->Center->transform());
        // One frame passes before the row is handed out, so that it has been through a world step
        // before its setters run.
        world.Step(1);
        return o->GetComponent<T>();
    }
    template <class T>
    static std::string Text(T* row, const char* child) {
        return row->transform()
            ->Find(child)
            ->sceneObject()
            ->template GetComponent<Engine::UI::Label>()
            ->text();
    }
};

TEST_F(GodDragonAttrRowsTest, Values_SingleRangeAndWholePercents) {
    // A top of -1 means a single value and not a range. Percents are hundredths cut to whole
    // numbers: 550 gives "5%" and 199 gives "1%".
    const std::tuple<int, int, bool, const char*> cases[] = {
        {12, -1, false, "12"}, {12, 20, false, "12-20"}, {550, 1000, true, "5%-10%"}, {199, -1, true, "1%"}};
    for (auto [bottom, top, percent, text] : cases)
        EXPECT_EQ(GodDragonRowText::Value(bottom, top, percent), text);
    auto* skill = Row<GodDragonSkillAttr>("GodDragonSkillAttr");
    skill->SetAttr("crit:", 550, 1000, 700, 1200, true, false);
    EXPECT_EQ(Text(skill, "val"), "5%-10%");
    EXPECT_EQ(Text(skill, "next"), "7%-12%");
    // With the last flag set the next values are ignored, so the zeros do not show.
    skill->SetAttr("crit:", 550, 1000, 0, 0, true, true);
    EXPECT_EQ(Text(skill, "next"), "MAX");
    auto* develop = Row<GodDragonDevelopAttr>("GodDragonDevelopAttr");
    develop->SetAttr("hp:", 100, -1, 200, -1, false);
    EXPECT_EQ(Text(develop, "next"), "200");
}

TEST_F(GodDragonAttrRowsTest, Combo_InactiveCountsActiveText_TenacityInPercent) {
    TipsTest::Text(1010476, "active");
    TipsTest::Text(1011302, "tenacity");
    auto* combo = Row<GodDragonGMAttr>("GodDragonGMAttr");
    // 3 of 5 is not enough: the count is shown and the whole line has one grey colour.
    combo->InitAttr("hp", 300, -1, 3);
    EXPECT_EQ(Text(combo, "count"), "(3/5)");
    EXPECT_EQ(Text(combo, "val"), "[999999]hp  300[-]");
    // 8 passes the needed 5, so the count gives way to the active text, and name and value get
    // separate colours. Here 150 keeps its decimal as "1.5%", while the hp value above stays a
    // plain number.
    combo->InitAttr("tenacity:", 150, -1, 8);
    EXPECT_EQ(Text(combo, "count"), "active");
    EXPECT_EQ(Text(combo, "val"), "[e8cd7d]tenacity:[-]  [63e74d]1.5%[-]");
}

}  // namespace
