// The build step that packs scenes into level bundles.

#include <cstdio>
#include <cstdlib>

#include "platform/services/bundles/bundle_packer.h"

int main(int argc, char** argv) {
    std::string error = "Usage: gravewatch-pack CONTENT_FOLDER OUTPUT_FOLDER";
    if (argc == 3 && platform::PackBundles(argv[1], argv[2], error)) return EXIT_SUCCESS;
    std::fprintf(stderr, "%s\n", error.c_str());
    return EXIT_FAILURE;
}
