/*
 * Runs the play tests with the full set of the app's types registered.
 */
#include <gmock/gmock.h>

#include "app/wiring.h"

void RegisterTestedTypes(platform::TypeRegistry& registry) { app::RegisterAllTypes(registry); }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
