/*
 * Follows typed text from the engine's focus into the name field, its labels and the store. The
 * field holds the raw text while focused; submitting trims it, stores it and gives the focus up.
 */
#include <gtest/gtest.h>

#include "game/game_fixture.hpp"
#include "game/core/keys.hpp"
#include "game/prematch/profile/name_field.hpp"

namespace {

using spinetest::SpineFixture;
using Key = engine::TextInput::Key;

/// The name field with its two labels, fed through the engine's text focus.
TEST(NameFieldInput, TypedTextReachesOnlyTheFocusedField) {
    SpineFixture f;
    f.e().newScene("Name");
    engine::Object* o = f.e().create("NameField");
    engine::Object* label = f.e().create("Label", o);
    label->add<engine::Text>();
    engine::Object* limit = f.e().create("Limit");
    limit->add<engine::Text>();
    auto* field = f.e().addBehaviour<game::NameField>(o);
    field->label = label;
    field->limitLabel = limit;
    f.frames(1);

    f.e().textInput({"ignored", Key::None}); // nobody has the focus
    EXPECT_EQ(field->name(), "");
    field->Focus();
    EXPECT_EQ(f.e().textFocus(), field);
    f.e().textInput({" Zo\xC3\xAB", Key::None});
    f.e().textInput({"", Key::Backspace});
    f.e().textInput({"e\nRoseMarie", Key::None});
    // The backspace took the two-byte letter whole and the newline was dropped. " Zoe" fills 4 of
    // the 10 units, which leaves room for "RoseMa".
    EXPECT_EQ(field->name(), " ZoeRoseMa");
    // The bar is a caret that belongs to the label alone: name() does not contain it, and it goes
    // away with the focus.
    EXPECT_EQ(label->text()->text, " ZoeRoseMa|");
    EXPECT_EQ(limit->text()->text, "10/10");
    f.e().textInput({"", Key::Submit});
    EXPECT_EQ(f.prefs.getString(game::keys::InputName), "ZoeRoseMa");
    EXPECT_EQ(f.e().textFocus(), nullptr);
    EXPECT_EQ(label->text()->text, "ZoeRoseMa");

    // A destroyed field loses the focus.
    field->Focus();
    f.e().destroy(o);
    f.frames(1);
    EXPECT_EQ(f.e().textFocus(), nullptr);
    // With the field destroyed, this input must reach nobody.
    f.e().textInput({"x", Key::None});
}

} // namespace
