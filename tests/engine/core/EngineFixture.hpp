/*
 * Gives engine tests their components, their fixture and a namer for parameterized cases. Probe
 * writes lifecycle hooks and method calls to one shared journal as the event name followed by its
 * label, such as "OnStart A". The fixture owns the engine, opens scenes, finds objects and
 * components by path and exposes the journal for comparison. A scene has to be open before its
 * objects can be looked up.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow::testing {

// Records its lifecycle into a shared journal, so tests can assert exact orders.
class Probe : public Component {
public:
    std::string label;
    Ref<SceneObject> other;
    Ref<Probe> peer;
    int count = 0;
    bool logUpdates = true;
    bool logFixed = false;

    static std::vector<std::string>& Journal();
    static void Register(Registry& r);

    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnFrame() override {
        // Counted even with logUpdates off, so frames can be counted without filling the journal.
        ++count;
        if (logUpdates) Note("OnFrame");
    }
    void OnStep() override {
        if (logFixed) Note("OnStep");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    void Say(const std::string& s) { Note("Say " + s); }
    // Activation takes effect inside the call: the other object's OnCreate and OnEnable are in the
    // journal before this returns.
    void ShowOther() { other->SetActive(true); }
    void TouchPeer() { peer->count += 1; }

    void Note(const std::string& what) { Journal().push_back(what + " " + label); }
};

// A component whose only hook is OnFrame, for counting.
class Counter : public Component {
public:
    int updates = 0;
    static void Register(Registry& r);
    void OnFrame() override { ++updates; }
};

void RegisterTestTypes();

// Names table cases after their `what` text, spaces and quotes as underscores.
struct CaseName {
    // P needs a `what` member that converts to std::string. "can't jump" becomes "can_t_jump";
    // other characters are kept, so punctuation that gtest rejects in names must not appear in
    // `what`.
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& p) const {
        std::string n = p.param.what;
        for (char& ch : n) {
            if (ch == ' ' || ch == '\'') ch = '_';
        }
        return n;
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Open(const std::string& scene);
    SceneObject* Find(const std::string& path) const { return engine->FindByPath(path); }
    template <class T>
    T* Comp(const std::string& path) const {
        SceneObject* g = Find(path);
        return g == nullptr ? nullptr : g->GetComponent<T>();
    }
    std::vector<std::string>& journal() { return Probe::Journal(); }
    bool LogHas(const std::string& part) const;

    // Lives from SetUp to TearDown; pointers from Find and Comp must not be kept beyond that.
    std::unique_ptr<Engine> engine;
};

}  // namespace furrow::testing
