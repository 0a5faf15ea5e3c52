/*
 * Forwards a static call to the module host and turns each kind of failed lookup into its own
 * error log, so a caller gets no result to check.
 */
#include "app/HotFixManager.h"

#include <string>

#include "core/DebugHelper.h"
#include "platform/module/Host.h"

void HotFixManager::CallStaticMethod(std::string_view pClass, std::string_view pMethod,
                                     Engine::Module::Args pPara) {
    const Engine::Module::CallResult result =
        Engine::Module::Host::Instance().CallStaticMethod(pClass, pMethod, pPara);
    switch (result.status) {
        case Engine::Module::CallStatus::Called:
            return;
        case Engine::Module::CallStatus::NotLoaded:
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "HF没有初始化!");
            return;
        case Engine::Module::CallStatus::ClassMissing:
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "没有在热更里面找到类型 : " + std::string(pClass));
            return;
        case Engine::Module::CallStatus::MethodMissing:
            // Class and method are joined with an underscore in the log: "Bag" and "Open" end the
            // line as "Bag_Open".
            DebugHelper::LogError(
                DebugTypeEnum::OtherLog,
                "没有在热更里面找到类型对应的方法 : " + std::string(pClass) + "_" + std::string(pMethod));
            return;
    }
}
