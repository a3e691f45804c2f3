#pragma once
#include <unordered_map>

#include <SDL.h>

namespace engine { class Engine; class SimulatedAds; }

namespace platform {

/// Game controllers through SDL's game controller API and its mapping
/// database (SDL's own, plus SDL_GAMECONTROLLERCONFIG and
/// SDL_GAMECONTROLLERCONFIG_FILE): pads are opened as they are connected and
/// closed as they go, while the game runs. The d-pad and the left stick move
/// the focus (the stick also moves a control picked up), A is Enter, B the
/// back button, Start is Start (Enter on the menu). Several pads and the
/// keyboard may be used together.
class GamePads {
public:
    GamePads();
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    /// Handles a controller event; false when it is not one.
    bool handle(const SDL_Event& ev, engine::Engine& engine, engine::SimulatedAds* ads);
    /// Pads open now.
    size_t open() const { return pads_.size(); }

    /// The stick's travel (0..1) past which it moves the focus, and back
    /// under which it lets go.
    static constexpr float kPress = 0.55f, kRelease = 0.35f;
    /// Stick travel under which it moves nothing.
    static constexpr float kDeadZone = 0.2f;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        float x = 0, y = 0;   ///< the left stick, -1..1, y up
        int heldX = 0, heldY = 0; ///< the direction the stick holds pressed
    };
    void stick(Pad& pad, engine::Engine& engine);
    std::unordered_map<SDL_JoystickID, Pad> pads_;
    bool initialised_ = false;
};

} // namespace platform
