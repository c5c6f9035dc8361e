/*
 * Gives scene marks a distinct type each, so that they can be registered by name; the classes have
 * no members or little more than listed fields.
 */
#pragma once

#include "engine/core/component.h"

// Components that a scene may carry as marks or notes. They take part in nothing.
namespace game {

class hudtrue : public engine::Component {};
class Clistener : public engine::Component {};
class victory : public engine::Component {};

class asd : public engine::Component {
public:
    bool test = false;
    bool test1 = false;

    // The strings are the names under which the values are listed, independent of the member
    // names.
    void listFields(engine::Fields& fields) override { fields("test", test)("test1", test1); }
};

class test : public engine::Component {
public:
    engine::ObjectRef b1;
    engine::ObjectRef b2;
    engine::ObjectRef spwn;
    float _XDistFromPlayer = 0;
    engine::Vec2 characterScale;
    float characterScaleX = 0;

    void listFields(engine::Fields& fields) override {
        fields("b1", b1)("b2", b2)("spwn", spwn)("_XDistFromPlayer", _XDistFromPlayer);
        fields("characterScale", characterScale)("characterScaleX", characterScaleX);
    }
    // On start the component's own object replaces whatever the field list put into spwn.
    void onStart() override { spwn = object(); }
};

}  // namespace game
