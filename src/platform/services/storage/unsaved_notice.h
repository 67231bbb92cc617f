#pragma once

namespace platform {

/// Says in a corner of the picture, small and plain, that progress is not being saved.
void DrawUnsavedNotice();

}  // namespace platform
