/*
 * Ties a module object to a scene component. Creation makes the object from mHFClassName and hands
 * it the component through Awake; later lifecycle callbacks and registered clicks are passed on to
 * it by method name. These paths share mHFInstance, which stays empty when the class couldn't be
 * made: lifecycle callbacks then do nothing, while a click logs an error.
 */
#include "helpers/hotfix/HFUITesselHelper.h"

#include "core/DebugHelper.h"
#include "helpers/UICommonMethod.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using Engine::Module::Value;

ORRIN_CLASS(HFUITesselHelper, "HFUITesselHelper").Field("mHFClassName", &HFUITesselHelper::mHFClassName);
ORRIN_CLASS(HFUITesselHelperEx, "HFUITesselHelperEx")
    .Base<HFUITesselHelper>()
    .Field("extreme_int_1", &HFUITesselHelperEx::extreme_int_1)
    .Field("extreme_int_2", &HFUITesselHelperEx::extreme_int_2)
    .Field("extreme_int_3", &HFUITesselHelperEx::extreme_int_3)
    .Field("extreme_float_1", &HFUITesselHelperEx::extreme_float_1)
    .Field("extreme_float_2", &HFUITesselHelperEx::extreme_float_2)
    .Field("extreme_float_3", &HFUITesselHelperEx::extreme_float_3)
    .Field("extreme_string", &HFUITesselHelperEx::extreme_string)
    .Field("extreme_bool_1", &HFUITesselHelperEx::extreme_bool_1)
    .Field("extreme_bool_2", &HFUITesselHelperEx::extreme_bool_2)
    .Field("extreme_bool_3", &HFUITesselHelperEx::extreme_bool_3);

void HFUITesselHelper::CreateHFInstance() {
    // A second call keeps the existing object. After a failure the member is still empty, so each
    // further call tries again and logs again.
    if (mHFInstance)
        return;
    mHFInstance = Engine::Module::Host::Instance().CreateInstance(mHFClassName);
    if (!mHFInstance)
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "热更里面没有找到 " + mHFClassName + " 的定义.:" + name());
}

// SelfRef is virtual, so an HFUITesselHelperEx reaches Awake as that type and the module object
// can read its extra fields.
void HFUITesselHelper::OnAwake() {
    if (mHFInstance && mHFInstance->HasMethod("Awake", 1))
        mHFInstance->Call("Awake", {Value(SelfRef())});
}

// The pointer leads into this helper's own optional, so callers must not keep it beyond the
// helper's life.
const Engine::Module::ModuleObject* HFUITesselHelper::GetHFInstance() {
    CreateHFInstance();
    return mHFInstance ? &*mHFInstance : nullptr;
}

void HFUITesselHelper::LogWrongType(const std::string& typeName) const {
    DebugHelper::LogError(DebugTypeEnum::OtherLog, "类型传错了! T = " + typeName);
}

Engine::RoutineHandle HFUITesselHelper::DoCoroutine(Engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

UICommon::UICommonMethod::HFClickAction HFUITesselHelper::ClickHandler() {
    // The listener may outlive this helper (it sits on another object): it holds it weakly.
    return [self = Engine::Ref<HFUITesselHelper>(this)](const std::string& methodName) {
        if (HFUITesselHelper* helper = self.Get())
            helper->OnClickCallBack(methodName);
    };
}

void HFUITesselHelper::RegClickCallBack(std::string_view pObjPath, std::string pCallBackMethodName) {
    UICommon::UICommonMethod::SetHFOnClick(sceneObject(), pObjPath, ClickHandler(),
                                           std::move(pCallBackMethodName));
}

void HFUITesselHelper::RegClickCallBack(std::string pCallBackMethodName) {
    UICommon::UICommonMethod::SetHFOnClick(sceneObject(), ClickHandler(), std::move(pCallBackMethodName));
}

// Unlike Forward, a missing method is logged here, because the name was registered on purpose,
// whereas lifecycle methods are optional.
void HFUITesselHelper::OnClickCallBack(std::string_view pMethodName) {
    if (mHFInstance && mHFInstance->HasMethod(pMethodName, 0)) {
        mHFInstance->Call(pMethodName);
        return;
    }
    DebugHelper::LogError(DebugTypeEnum::OtherLog,
                          "OnClick 回调没有找到方法名 : " + std::string(pMethodName));
}

Engine::SceneObject* HFUITesselHelper::GetParentObj() const {
    Engine::Transform* parent = GetParentTrn();
    // A root object has no parent transform and gives null.
    return parent != nullptr ? parent->sceneObject() : nullptr;
}

Engine::Transform* HFUITesselHelper::GetParentTrn() const {
    return transform()->parent();
}

void HFUITesselHelper::Forward(std::string_view method) {
    if (mHFInstance && mHFInstance->HasMethod(method, 0))
        mHFInstance->Call(method);
}

void HFUITesselHelper::OnCreate() {
    // The object must exist before OnAwake, which silently does nothing without one.
    CreateHFInstance();
    OnAwake();
}

void HFUITesselHelper::OnEnable() {
    Forward("OnEnable");
}

void HFUITesselHelper::OnStart() {
    Forward("Start");
}

void HFUITesselHelper::OnUpdate() {
    // The flag records that the search was made, since an empty mUpdateMethod alone can't tell
    // "not searched" from "not found". A class without Update is thus searched once, not every
    // frame.
    if (!mUpdateMethodGot) {
        mUpdateMethodGot = true;
        if (mHFInstance)
            mUpdateMethod = HFMethod::FindMethod(*mHFInstance, "Update", 0);
    }
    if (mUpdateMethod && mHFInstance)
        mUpdateMethod->Invoke(*mHFInstance);
}

void HFUITesselHelper::OnDisable() {
    Forward("OnDisable");
}

void HFUITesselHelper::OnDestroy() {
    Forward("OnDestroy");
}
