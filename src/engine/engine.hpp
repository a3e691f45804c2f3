#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/components.hpp"
#include "engine/nav.hpp"
#include "engine/object.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"
#include "engine/scene_host.hpp"
#include "engine/sequence.hpp"
#include "engine/signal.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {

class Prefs;
class Resources;
class Ads;
class Links;
class LocalClock;
class Random;
class Log;
struct LinkSettings;
class SceneLoader;
struct EngineInternals;
class LookCamera;
class PictureExport;

/// The services a game uses; null entries get built-in fallbacks
/// (in-memory store, silent adverts and links, a fixed clock, seed 0).
struct Services {
    Prefs* prefs = nullptr;
    Ads* ads = nullptr;
    Links* links = nullptr;
    LocalClock* clock = nullptr;
    Random* random = nullptr;
    Log* log = nullptr;
    const LinkSettings* linkSettings = nullptr;
    LookCamera* camera = nullptr; ///< none: looks are kept without pictures
    PictureExport* pictures = nullptr; ///< none: pictures cannot be saved
};

/// Audio starts and stops, recorded for the headless runner and handed to the
/// front end's mixer.
struct AudioEvent {
    double time;
    bool play;
    Object* source;
    std::string objectName;
};
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void play(Object& o, AudioSource& src) = 0;
    virtual void stop(Object& o, AudioSource& src) = 0;
};

/// What a press of the back button did (Engine::pressBack).
struct BackPress {
    Object* control = nullptr; ///< the control it pressed, if any
    bool endedTyping = false;  ///< it ended the typing in the focused text field instead
};

/// A scene load as it happened.
struct LoadRecord {
    double time;
    std::string scene;
};

/// The engine: scenes, behaviours, timed sequences, tweens, input and the
/// frame loop. One per process (tests may make several).
class Engine : public SceneHost {
public:
    Engine(Registry& registry, Resources& resources, Services services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // What the scene loader builds with (SceneHost).
    Behaviour& attach(Object& o, std::unique_ptr<Behaviour> b, const TypeInfo* type) override;
    Tweens& sceneTweens() override { return tweens_; }
    void playOnLoad(Object* o) override { playAudio(o); }

    Registry& registry() { return registry_; }
    Resources& resources() { return resources_; }
    Tweens& tweens() { return tweens_; }
    Scheduler& scheduler() { return scheduler_; }
    Prefs& prefs() { return *services_.prefs; }
    Ads& ads() { return *services_.ads; }
    Links& links() { return *services_.links; }
    LocalClock& clock() { return *services_.clock; }
    Random& random() { return *services_.random; }
    Log& log() { return *services_.log; }
    const LinkSettings& linkSettings() { return *services_.linkSettings; }
    /// The camera of the kept looks; null when this build cannot draw.
    LookCamera* camera() { return services_.camera; }
    /// Where a look is saved as an image; null when nowhere.
    PictureExport* pictures() { return services_.pictures; }
    void setAudioOut(AudioOut* out) { audioOut_ = out; }

    // Time
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    uint64_t frameCount() const { return frame_; }
    float timeScale = 1;
    bool multiTouch = true;
    AudioListener listener;

    /// Runs one frame of `baseDt` seconds (scaled by timeScale).
    void frame(float baseDt);

    // Scenes
    Scene* scene() const { return scene_.get(); }
    Scene& persistentScene() { return *persistent_; }
    /// Requests a scene load; it happens at the end of the current frame.
    void loadScene(std::string name);
    /// Loads a scene now (before the first frame, tests). Returns the error, if any.
    std::optional<std::string> loadSceneNow(const std::string& name);
    const std::string& pendingLoad() const { return pendingLoad_; }
    /// Builds scenes by name (the JSON scene loader by default).
    void setSceneLoader(SceneLoader* loader) { loader_ = loader; }
    SceneLoader* sceneLoader() const { return loader_; }
    std::vector<LoadRecord> takeLoads();
    /// A requested load that failed (the scene's name, the loader's error);
    /// the old scene stays, and a slot may request another load.
    Signal<const std::string&, const std::string&> sceneLoadFailed;
    /// Replaces the current scene with one built by code (tests).
    Scene& newScene(std::string name);

    // Lookups
    /// The first active object of that name (current scene, then persistent ones).
    Object* find(std::string_view name) const;
    /// A path "/A/B/#1" from a root (active or not), or a bare name (find).
    Object* findPath(std::string_view path) const;
    /// The first live behaviour of a type, scene-wide.
    template <class B> B* findBehaviour() const {
        for (Behaviour* b : behaviours_)
            if (b && !b->destroyed()) if (auto* p = dynamic_cast<B*>(b)) return p;
        return nullptr;
    }
    Object* selected() const { return selected_; }
    void setSelected(Object* o) { selected_ = o; }

    // Objects and behaviours
    Object* create(std::string name, Object* parent = nullptr);
    /// Adds a behaviour of a registered type; awake() runs now, start() at the next frame.
    Behaviour* addBehaviour(Object* o, const TypeInfo& type);
    template <class B> B* addBehaviour(Object* o) {
        const TypeInfo* t = registry_.infoOf<B>();
        return t ? static_cast<B*>(addBehaviour(o, *t)) : nullptr;
    }
    Behaviour* addBehaviour(Object* o, std::string_view typeName);
    /// Destroys a behaviour: its sequences end now; it is freed at the end of the frame.
    void destroy(Behaviour* b);
    /// Destroys an object and its subtree (behaviours, sequences, tweens).
    void destroy(Object* o);
    /// Copies an object with its children, components and behaviours at a world position.
    Object* instantiate(Object* original, Vec3 worldPosition, Object* parent = nullptr);
    /// Keeps the object (a root, or moved to the roots) across scene loads.
    void dontDestroyOnLoad(Object* o);

    // Bindings, input and effects
    /// Runs a binding's handler on its target behaviour; false when it resolves to nothing.
    bool invoke(const Binding& b);
    /// Presses a button as a player would; returns an error reason, or empty on success.
    std::string click(Object* buttonObject);
    void pointerDown(Vec2 canvas);
    void pointerMove(Vec2 canvas);
    /// Releases the pointer at a point: it moves there first, then lifts.
    void pointerUp(Vec2 canvas);
    /// Releases the pointer where it is (where its last queued event put it).
    void pointerUp();
    /// The primary pointer is down (pressed and not yet released).
    bool pointerHeld() const;
    /// The primary pointer went down / came up in this frame's input.
    bool pointerPressedThisFrame() const;
    bool pointerReleasedThisFrame() const;
    /// A mouse-wheel turn at a canvas point, in notches (positive: turned away
    /// from the user); it counts in the next frame's input.
    void wheel(Vec2 canvas, float notches);
    /// The wheel notches of this frame's input (0: none), and where the pointer was.
    float wheelNotches() const;
    Vec2 wheelPosition() const;
    /// Gives the text focus to a behaviour (null: nobody); the window shows
    /// its text input while someone has it.
    void setTextFocus(Behaviour* b);
    /// The live behaviour with the text focus, or null.
    Behaviour* textFocus() const;
    /// Delivers typed text or an editing key to the focused behaviour now.
    void textInput(const TextInput& t);
    /// The phone's back button (Escape in the window), acting now. With the
    /// text focus it ends the typing, as Return does. Otherwise, unless a
    /// scene load is under way, `backPressed` asks the scene to press its
    /// back control: the first slot that presses one sets `control`.
    BackPress pressBack();
    Signal<BackPress&> backPressed;
    /// Whether a player could press the object's button now: it takes a click,
    /// and a press at its centre, inside the screen, would reach it.
    bool canPress(Object* o);

    // Keyboard and game controller: the focus
    /// A key or pad button pressed (or repeating), acting now. The first use
    /// shows the focus ring where the focus is; then the arrows move it to the
    /// nearest control in that direction that a player could press now
    /// (`canPress`), Tab steps in reading order, Enter presses it as a tap
    /// would (a control without a button is picked up, moved with the held
    /// arrows and put down again), Back is the back button. The focused
    /// object's behaviours, then its ancestors', may use a key first
    /// (`Behaviour::navigate`), and before them any slot of `navPressed`.
    void navPress(NavKey k);
    /// A key held since its `navPress` is released (the held arrows move a
    /// picked-up control).
    void navRelease(NavKey k);
    /// The pad's left stick, each axis -1..1, y up; it moves a picked-up
    /// control as the arrows do.
    void setStick(Vec2 v) { stick_ = v; }
    /// The held arrows and the stick as one direction (each axis -1..1).
    Vec2 navDirection() const;
    /// The focused control, picked anew when it has gone (the screen's first
    /// choice, else the control nearest to the last one, else the first in
    /// reading order); null when nothing can take the focus. Until a key or
    /// a behaviour has put it somewhere, it follows the first choice.
    Object* focus();
    /// Moves the focus (a behaviour's own choice); the ring shows where it is.
    /// Null hands it back to the screen's pick (a panel opened or closed).
    void setFocus(Object* o);
    /// The focus ring is shown: a key or pad button was used since the last
    /// pointer press.
    bool focusShown() const { return focusShown_; }
    /// The focused control while the ring shows (null: hidden, or no focus).
    Object* focusShownOn() const {
        Object* f = grabbed_ ? grabbed_ : focus_;
        return focusShown_ && f && !f->destroyed() && f->activeInHierarchy() ? f : nullptr;
    }
    /// The control picked up with Enter, while it is held.
    Object* grabbed() const { return grabbed_; }
    /// Whether the object could take the focus now: a control `canPress`
    /// finds, or one without a button that a behaviour makes focusable.
    bool canFocus(Object* o);
    /// Every control that could take the focus now, in reading order.
    std::vector<Object*> focusCandidates();
    /// The screen's first choice: the first slot that sets one wins.
    Signal<Object*&> focusStartWanted;
    /// A key before anything else sees it: a slot that sets `used` takes it.
    Signal<NavKey, bool&> navPressed;
    /// Canvas pixels per second a picked-up control moves at.
    static constexpr float kGrabSpeed = 700.f;

    /// Asks the front end to end the game: the window closes, a headless run ends.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void playAudio(Object* o);
    void stopAudio(Object* o);
    std::vector<AudioEvent> takeAudioEvents();
    /// Whether played and stopped sounds and scene loads are recorded for
    /// `takeAudioEvents` / `takeLoads` (the headless runner reads them); a
    /// front end that never takes them (the window, the autoplay) turns it off.
    bool recordsEvents = true;
    void playParticles(Object* o);
    void stopParticles(Object* o);

    /// Canvas pixels to world units.
    static Vec3 canvasToWorld(Vec2 c) { return {c.x * kWorldPerCanvasPx, c.y * kWorldPerCanvasPx, 0}; }
    static constexpr float kWorldHeight = 20.f;
    static constexpr float kWorldWidth = 11.25f;
    static constexpr float kCanvasWidth = 1080.f;
    static constexpr float kCanvasHeight = 1920.f;
    static constexpr float kWorldPerCanvasPx = kWorldHeight / kCanvasHeight;
    static constexpr float kPixelsPerUnit = 100.f;

private:
    void registerBehaviour(Behaviour* b);
    void destroySceneNow(std::unique_ptr<Scene>& s);
    void runStarts();
    void runUpdates();
    void stepComponents(float dt);          // component_step.cpp
    void stepAnimator(Object& o, float dt);
    void dragScrollViews(Object* pressed, Vec2 delta);
    void dispatchInput();                   // input.cpp
    void stepGrab();                        // focus.cpp
    void keepFocus();
    void releaseGrab();
    Object* pickFocus(const std::vector<Object*>& candidates);
    void flushDestroyed();
    void performLoad();
    Object* cloneTree(Object* src, Object* parent, std::vector<std::pair<Object*, Object*>>& map);

    Registry& registry_;
    Resources& resources_;
    Services services_;
    struct Fallbacks;
    std::unique_ptr<Fallbacks> fallbacks_;
    Tweens tweens_;
    Scheduler scheduler_;
    SceneLoader* loader_ = nullptr;
    AudioOut* audioOut_ = nullptr;
    /// The engine's own bookkeeping (loads, starts, the pointer and wheel,
    /// the text focus): engine_internals.hpp, which only the engine includes.
    std::unique_ptr<EngineInternals> in_;

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::vector<Behaviour*> behaviours_;
    Object* selected_ = nullptr;
    Object* focus_ = nullptr;
    Vec3 focusCentre_;
    bool hasFocusCentre_ = false;
    bool focusShown_ = false;
    bool focusChosen_ = false; ///< a key or a behaviour put the focus where it is
    Object* grabbed_ = nullptr;
    Vec2 grabPos_;
    uint32_t navHeld_ = 0;
    Vec2 stick_;

    bool quitRequested_ = false;

    double time_ = 0;
    float dt_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine
