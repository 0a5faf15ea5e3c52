#pragma once

#include "WingTestSupport.h"
#include "core/resources/ResourceSystem.h"
#include "growth/wings/UIWing.h"
#include "growth/wings/UIWingInterFaceControl.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "support/Taps.h"

// The wing window as the client opens it, from the shipped layout, and taps through the UI
// camera as a finger goes.
class WingWindowTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        world.WriteResource("UI/UIWing.xml", DataFile("UI/UIWing.xml"));
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"UIWing\" value=\"UI/UIWing\" type=\"1\"/>"
                            "<e head=\"UICommonHint\" value=\"UI/UICommonHint\" type=\"1\"/></root>");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    }
    UIWingInterFaceControl* OpenWing() {
        UIWing* wing = ui().OpenUI<UIWing>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(10);
        return wing ? UICommon::UICommonMethod::FindComponent<UIWingInterFaceControl>(wing->sceneObject(),
                                                                                      "UIWing(Clone)")
                    : nullptr;
    }
    // Steps of no time around the touch: the tests count the training periods themselves.
    void Tap(Engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        taps::On(o, [this] { world.Step(1, 0.0f); });
    }
    void Tap(Engine::Component* c) { Tap(c ? c->sceneObject() : nullptr); }
};
