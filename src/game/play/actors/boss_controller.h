#pragma once

#include "platform/platform.h"

/// Makes the boss's weight felt.
class BossController : public platform::Component {
public:
    static void Describe(platform::Type<BossController>& type);

    /// One footstep: sends "shake" to the boss's state machine, and thuds in the player's ears.
    void start_shake();
};
