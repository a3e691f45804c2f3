#pragma once
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/resources.hpp"
#include "engine/sequence.hpp"

namespace engine { class Object; class Registry; }

namespace testsupport {

enum class ProbeMode { Idle, Walk, Run };

/// A behaviour for the engine's own tests (the EngineTest scene of the test
/// host): a field of every kind, handlers with typed arguments and overloads,
/// one handler that is a timed sequence, and calls into each service. Every
/// step it takes is written to the debug log as `probe: ...`.
class Probe : public engine::Behaviour {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Object* target = nullptr;
    engine::Sprite icon = nullptr;
    ProbeMode mode = ProbeMode::Idle;
    std::vector<int> numbers;
    std::vector<engine::Object*> slots;
    std::vector<std::string> words;
    std::vector<ProbeMode> modes;

    void awake() override;
    void start() override;

    void bump();
    void bump(int by);
    /// Two overloads of one length, told apart by their argument types.
    void put(int n, float f);
    void put(int n, std::string s);
    void setSpeed(float s);
    void setFlag(bool f);
    void setLabel(std::string s);
    void setTarget(engine::Object* o);
    void setIcon(engine::Sprite s);
    void setMode(ProbeMode m);
    /// Logs its four arguments.
    void describe(int i, float f, bool b, std::string s);
    /// A timed sequence: `steps` steps half a second apart, then "done".
    engine::Sequence countdown(int steps);
    void playSound(engine::Object* source);
    void stopSound(engine::Object* source);
    void openPage(std::string url);
    void askRewarded();
    void logClock();
    void logRandom(int lo, int hi);
    void goTo(std::string scene);
    void setTimeScale(float scale);

    /// Layout check: a target is set and every slot has a first child with a text.
    void checkLayout(std::vector<std::string>& problems) const;

private:
    void say(const std::string& what);
};

void registerProbe(engine::Registry& registry);

} // namespace testsupport
