#include <gmock/gmock.h>

#include "creatures/register_types.h"
#include "game/register_types.h"
#include "platform/register_types.h"
#include "world/register_types.h"

void RegisterTestedTypes(platform::TypeRegistry& registry) {
    platform::RegisterTypes(registry);
    Vorn::World::RegisterTypes(registry);
    Vorn::Creatures::RegisterTypes(registry);
    RegisterGameTypes(registry);
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
