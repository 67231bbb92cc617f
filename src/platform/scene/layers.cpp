/*
 * Maps layer names to numbers through a table that starts with built-in names and is overlaid with
 * the content's file when first asked for.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/scene/data/content.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct LayerNames {
    static constexpr const char* kFile = "layers.json";

    LayerNames() {
        try {
            if (Engine::State<Content>().Exists(kFile)) ReadFile();
        } catch (const DataError& error) {
            LogError(error.what());
        }
    }

    void ReadFile() {
        DataReader reader(kFile);
        const Json& data = Engine::State<Content>().ReadJson(kFile);
        const DataReader::Step in_file(reader, data);
        for (const auto& [name, number] : reader.ReadMembers(data)) {
            const DataReader::Step step(reader, name, number);
            const int layer = reader.ReadInt(number);
            // `LayerBit` is 0 only outside 0 to 31; for 31 it is negative, so the test is for
            // equality.
            if (LayerBit(layer) == 0) reader.Fail("expected a layer from 0 to 31");
            Names[layer] = name;
        }
    }

    std::array<std::string, kLayerCount> Names{"Default", "", "IgnoreRaycast", "", "Water", "UI"};
};

}  // namespace

int LayerFromName(std::string_view name) {
    const auto& names = Engine::State<LayerNames>().Names;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 1.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace platform
