/*
 * Runs all linked tests and supplies the function that registers the platform's types.
 */
#include <gmock/gmock.h>

#include "platform/register_types.h"

void RegisterTestedTypes(platform::TypeRegistry& registry) { platform::RegisterTypes(registry); }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
