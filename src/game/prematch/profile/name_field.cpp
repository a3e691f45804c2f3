/*
 * Edits a name held in memory and writes it to the store only on confirmation. Key events go to
 * small methods that change the name through name_text, restart the caret's blink and then call
 * refresh, the one place that redraws the label, placeholder and counter.
 */
#include "game/prematch/profile/name_field.hpp"

#include <cmath>

#include "engine/registry.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/prematch/profile/name_text.hpp"

namespace game {

// The stored text is trimmed again on loading, so an overlong or padded value is brought within
// the limit before it is shown.
void NameField::start() {
    name_ = name_text::trimmed(prefs().getString(keys::InputName));
    refresh();
}

bool NameField::focused() const { return engine().textFocus() == this; }

void NameField::update(float dt) {
    if (!focused()) return;
    // The caret is on for the first half of each second. Text is redrawn only when that changes,
    // as when 0.48 plus 0.03 passes 0.5.
    const bool before = std::fmod(blink_, 1.f) < 0.5f;
    blink_ += dt;
    if ((std::fmod(blink_, 1.f) < 0.5f) != before) refresh();
}

void NameField::textInput(const engine::TextInput& t) {
    switch (t.key) {
    case engine::TextInput::Key::Backspace: Backspace(); break;
    case engine::TextInput::Key::Submit: Confirm(); break;
    case engine::TextInput::Key::None: TypeText(t.text); break;
    }
}

void NameField::Focus() {
    // Focus is taken before refresh, which draws the caret only for the focused field; the blink
    // time of 0 makes it visible at once.
    engine().setTextFocus(this);
    blink_ = 0;
    refresh();
}

void NameField::TypeText(std::string text) {
    name_text::append(name_, text);
    blink_ = 0;
    refresh();
}

void NameField::Backspace() {
    name_text::backspace(name_);
    blink_ = 0;
    refresh();
}

void NameField::Confirm() {
    name_ = name_text::trimmed(name_);
    prefs().setString(keys::InputName, name_);
    // Only this field's own focus is released, and before refresh so that the caret disappears.
    if (focused()) engine().setTextFocus(nullptr);
    refresh();
}

void NameField::refresh() {
    const bool caret = focused() && std::fmod(blink_, 1.f) < 0.5f;
    setText(label, name_ + (caret ? "|" : ""));
    if (placeholder) engine::setActive(placeholder, name_.empty() && !focused());
    // Counted in the units of name_text, not in bytes, so the number matches the limit that append
    // enforces.
    const int used = name_text::units(name_);
    setText(limitLabel, std::to_string(used) + "/" + std::to_string(name_text::kMaxUnits));
    if (auto* t = engine::textOf(limitLabel))
        t->color = used >= name_text::kMaxUnits ? engine::Color{0.85f, 0.26f, 0.37f, 1} : engine::Color{0.48f, 0.29f, 0.45f, 1};
}

void NameField::checkLayout(std::vector<std::string>& problems) const {
    // The placeholder is not checked because refresh works without it.
    if (!engine::textOf(label)) problems.push_back("label has no text");
    if (!engine::textOf(limitLabel)) problems.push_back("limitLabel has no text");
}

void registerNameField(engine::Registry& registry) {
    using T = NameField;
    registry.type<T>("NameField")
        .field("label", &T::label)
        .field("limitLabel", &T::limitLabel)
        .field("placeholder", &T::placeholder)
        .handler("Focus", &T::Focus)
        .handler("TypeText", &T::TypeText, {"text"})
        .handler("Backspace", &T::Backspace)
        .handler("Confirm", &T::Confirm)
        .check(&T::checkLayout);
}

} // namespace game
