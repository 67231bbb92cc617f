/*
 * Reads an anchor from scene data in one of three forms, told apart by the kind of value and then
 * by the list's length. Names are looked up in a fixed table and must match exactly, including
 * case.
 */
#include "platform/ui/anchor.h"

#include "platform/scene/types/field_traits.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    // clang-format off
    {"TopLeft", Anchor::At({0, 1})},    {"Top", Anchor::At({0.5f, 1})},       {"TopRight", Anchor::At({1, 1})},
    {"Left", Anchor::At({0, 0.5f})},    {"Center", Anchor::At({0.5f, 0.5f})}, {"Right", Anchor::At({1, 0.5f})},
    {"BottomLeft", Anchor::At({0, 0})}, {"Bottom", Anchor::At({0.5f, 0})},    {"BottomRight", Anchor::At({1, 0})},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},  {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}}, {"FillRight", {{1, 0}, {1, 1}}},
    // clang-format on
};

Anchor AnchorNamed(const std::string& name, const DataReader& reader) {
    for (const auto& [known, anchor] : kNamedAnchors) {
        if (known == name) return anchor;
    }
    // Fail has to leave the function, because there is no anchor to return.
    reader.Fail("unknown anchor \"" + name + '"');
}

}  // namespace

void ReadValue(Anchor& field, const Json& data, DataReader& reader) {
    if (data.IsString()) {
        field = AnchorNamed(data.String(), reader);
    } else if (reader.ReadList(data).size() == 2) {
        // Two numbers are a point, so both corners become the same.
        ReadValue(field.Min, data, reader);
        field.Max = field.Min;
    } else {
        // Four numbers are two corners: [0, 0, 1, 0.5] gives Min (0, 0) and Max (1, 0.5), the
        // lower half.
        Vec4 edges;
        ReadValue(edges, data, reader);
        field = {{edges.x, edges.y}, {edges.z, edges.w}};
    }
}

}  // namespace platform
