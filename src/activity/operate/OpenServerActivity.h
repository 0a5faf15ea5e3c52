#pragma once

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

// How the two open-server windows show and hide the pages they host.
class OpenServerInterface {
public:
    virtual ~OpenServerInterface() = default;
    virtual void OnInit() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

// The base of the hosted pages: showing and hiding is the page object's own active flag.
class OpenServerActivity : public Engine::Behaviour, public OpenServerInterface {
public:
    void OnInit() override {}
    void OnShow() override {
        if (Engine::SceneObject* obj = sceneObject())
            obj->set_active(true);
    }
    void OnHide() override {
        if (Engine::SceneObject* obj = sceneObject())
            obj->set_active(false);
    }
};
