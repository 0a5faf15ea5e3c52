#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/hotfix/HFMethod.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Routine.h"
#include "platform/module/Host.h"

namespace Engine {
class Transform;
}

// Stands a module object behind a scene object: the object of module class mHFClassName (set in
// the layout) is made when the helper is created and hears the helper's lifecycle, each callback
// only when its class has it.
class HFUITesselHelper : public Engine::Behaviour {
public:
    std::string mHFClassName;
    std::optional<Engine::Module::ModuleObject> mHFInstance;
    std::optional<HFMethod> mUpdateMethod;
    bool mUpdateMethodGot = false;

    // Hides the component's text form: the helper reads as its module class.
    std::string ToString() const { return mHFClassName; }

    // Makes the module object once; a class the module lacks is logged.
    void CreateHFInstance();
    // Hands the module object this component, through its one-argument Awake.
    virtual void OnAwake();
    // The module object, made first if need be; null without one.
    const Engine::Module::ModuleObject* GetHFInstance();
    // The module object as T; null (logged) when it is none or not a T.
    template <class T>
    T* HFGetComponent() {
        const Engine::Module::ModuleObject* object = GetHFInstance();
        T* typed = object != nullptr ? object->As<T>() : nullptr;
        if (typed == nullptr)
            LogWrongType(Engine::ClassRegistry::TypeName(typeid(T)));
        return typed;
    }
    // Runs the routine on this component, for as long as it lives.
    Engine::RoutineHandle DoCoroutine(Engine::Routine routine);
    // A click on the child at the path (or on this object) calls the module object's method of
    // that name without arguments.
    void RegClickCallBack(std::string_view pObjPath, std::string pCallBackMethodName);
    void RegClickCallBack(std::string pCallBackMethodName);
    void OnClickCallBack(std::string_view pMethodName);
    Engine::SceneObject* GetParentObj() const;
    Engine::Transform* GetParentTrn() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // This component as the module receives it: as its own exact type.
    virtual Engine::Module::ObjectRef SelfRef() { return Engine::Module::ObjectRef::Borrow(this); }

private:
    void Forward(std::string_view method);
    void LogWrongType(const std::string& typeName) const;
    // Calls OnClickCallBack with the clicked method's name while this helper lives.
    std::function<void(const std::string&)> ClickHandler();
};

// The helper with values set in the layout for the module object to read.
class HFUITesselHelperEx : public HFUITesselHelper {
public:
    int extreme_int_1 = 0;
    int extreme_int_2 = 0;
    int extreme_int_3 = 0;
    float extreme_float_1 = 0;
    float extreme_float_2 = 0;
    float extreme_float_3 = 0;
    std::string extreme_string;
    bool extreme_bool_1 = false;
    bool extreme_bool_2 = false;
    bool extreme_bool_3 = false;

protected:
    Engine::Module::ObjectRef SelfRef() override { return Engine::Module::ObjectRef::Borrow(this); }
};
