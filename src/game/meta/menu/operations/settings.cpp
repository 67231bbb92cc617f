/*
 * Moves the player's name and look sensitivity between menu widgets and the checked store. One
 * handler fills a widget from its profile key and another writes the widget's value back, so
 * nothing is stored until the menu calls the writing one. A null widget makes a handler do nothing
 * and leaves the stored value as it was.
 */
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_object.h"
#include "game/meta/profile.h"
#include "platform/math/format.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"

using platform::CheckedStore;

void MenuHelper::Focus_Inputfield(platform::InputField* field) {
    if (field) field->Focus();
}

void MenuHelper::get_player_name(platform::Label* label) {
    if (label) label->Text = CheckedStore().GetString(profile::kPlayerName);
}

void MenuHelper::set_player_name(platform::InputField* field) {
    if (field) CheckedStore().SetString(profile::kPlayerName, field->Text);
}

void MenuHelper::get_look_sensitivty(platform::Slider* slider) {
    if (slider) slider->SetValue(CheckedStore().GetFloat(profile::kLookSensitivity));
}

void MenuHelper::change_look_sensitivty(platform::Slider* slider) {
    if (slider) CheckedStore().SetFloat(profile::kLookSensitivity, slider->Value());
}

// Updates only the text under the slider, so 1.5 reads "1.50"; change_look_sensitivty does the
// storing.
void MenuHelper::on_sensitivty_change(platform::Slider* slider) {
    if (slider) MenuObject(*slider)["txt_sensitivty"].SetText(platform::FormatFixed(slider->Value(), 2));
}
