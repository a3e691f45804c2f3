#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The name entry: a press gives it the text focus; typed text goes in up
/// to the limit, shown with a blinking caret and a "used/limit" count.
/// Confirming writes the trimmed name to "InputName".
class NameField : public GameBehaviour {
public:
    Object* label = nullptr;     ///< text showing the name and the caret
    Object* limitLabel = nullptr; ///< text "n/10", red at the limit
    Object* placeholder = nullptr; ///< shown while the name is empty and not focused

    void start() override;
    void update(float dt) override;
    void textInput(const engine::TextInput& t) override;

    void Focus();
    void TypeText(std::string text);
    void Backspace();
    /// Stores the trimmed name and drops the focus.
    void Confirm();

    const std::string& name() const { return name_; }
    bool focused() const;

    void checkLayout(std::vector<std::string>& problems) const;

private:
    void refresh();
    std::string name_;
    float blink_ = 0;
};

void registerNameField(engine::Registry& registry);

} // namespace game
