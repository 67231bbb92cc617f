#pragma once

#include <string_view>

/// What the mission screen shows of the items. Whatever the scene lacks is passed over.
namespace item_display {

/// Shows the caption, and marks the button of that slot (1 or 2).
void ShowEffect(std::string_view caption, int slot);
/// Hides the caption, and the mark on the button that holds the item.
void HideEffect(std::string_view item_id);
void RefreshButtons();

}  // namespace item_display
