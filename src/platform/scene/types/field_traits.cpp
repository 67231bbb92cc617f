/*
 * Turns JSON into the plain values a field can hold: numbers, text, vectors, rotations, colours,
 * curves and layer masks. FieldTraits reaches these overloads for types that have no
 * specialisation of their own. The vector, colour and curve readers go through ReadFloats, which
 * checks the length of the list and reads each entry as a float. Problems are reported to the
 * DataReader together with the piece of data at fault.
 */
#include "platform/scene/types/field_traits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

/// A list of `least` to `most` numbers, laid over `numbers`.
std::array<float, 4> ReadFloats(const Json& data, DataReader& reader, std::size_t least, std::size_t most,
                                std::array<float, 4> numbers = {}) {
    const std::vector<Json>& items = data.Items();
    if (!data.IsArray() || items.size() < least || items.size() > most) {
        // The loop below relies on Fail not returning, since `numbers` has room for four entries
        // only.
        reader.Fail(data, "expected a list of " + std::to_string(most) + " numbers");
    }
    // Entries past the end of a short list keep the value passed in, so a colour given as [1, 0,
    // 0] keeps its alpha of 1.
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(numbers[i], items[i], reader);
    return numbers;
}

int ReadLayerList(const Json& data, const DataReader& reader) {
    int bits = 0;
    // Bits are joined with OR, so a layer named twice counts once and an empty list gives 0.
    for (const Json& layer : reader.ReadList(data)) bits |= LayerBit(reader.ReadLayer(layer));
    return bits;
}

}  // namespace

void ReadValue(bool& field, const Json& data, DataReader& reader) { field = reader.ReadBool(data); }
void ReadValue(int& field, const Json& data, DataReader& reader) { field = reader.ReadInt(data); }
void ReadValue(std::int64_t& field, const Json& data, DataReader& reader) { field = reader.ReadInt64(data); }
void ReadValue(double& field, const Json& data, DataReader& reader) { field = reader.ReadNumber(data); }
void ReadValue(std::string& field, const Json& data, DataReader& reader) { field = reader.ReadString(data); }
void ReadValue(Json& field, const Json& data, DataReader&) { field = data; }

void ReadValue(float& field, const Json& data, DataReader& reader) {
    const double number = reader.ReadNumber(data);
    // Checked while still a double: 1e39 is beyond the largest float, about 3.4e38, and converting
    // it would be undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) reader.Fail(data, "the number is too large");
    field = static_cast<float>(number);
}

void ReadValue(Vec2& field, const Json& data, DataReader& reader) {
    const auto v = ReadFloats(data, reader, 2, 2);
    field = {v[0], v[1]};
}

void ReadValue(Vec3& field, const Json& data, DataReader& reader) {
    const auto v = ReadFloats(data, reader, 3, 3);
    field = {v[0], v[1], v[2]};
}

void ReadValue(Vec4& field, const Json& data, DataReader& reader) {
    const auto v = ReadFloats(data, reader, 4, 4);
    field = {v[0], v[1], v[2], v[3]};
}

void ReadValue(Quat& field, const Json& data, DataReader& reader) {
    Vec3 degrees;
    ReadValue(degrees, data, reader);
    field = Quat::Euler(degrees);
}

void ReadValue(Color& field, const Json& data, DataReader& reader) {
    if (data.IsArray()) {
        const auto v = ReadFloats(data, reader, 3, 4, {0, 0, 0, 1});
        field = {v[0], v[1], v[2], v[3]};
        return;
    }
    const std::optional<Color> colour = Color::FromHex(data.String());
    if (!colour) reader.Fail(data, "expected a colour such as \"#80c0ff\"");
    field = *colour;
}

void ReadValue(Curve& field, const Json& data, DataReader& reader) {
    field.Keys.clear();
    for (const Json& key : reader.ReadList(data)) {
        const auto v = ReadFloats(key, reader, 2, 4);
        field.Keys.push_back({v[0], v[1], v[2], v[3]});
    }
    // Keys with equal times pass. A key of two numbers has got 0 for both tangents.
    if (!std::ranges::is_sorted(field.Keys, {}, &Keyframe::Time))
        reader.Fail(data, "the keys are not in order of time");
}

void ReadValue(LayerMask& field, const Json& data, DataReader& reader) {
    if (data.IsNumber()) {
        field = reader.ReadInt(data);
    } else {
        // An object lists the layers to leave out: if these give the bits 5, ~5 sets every bit but
        // those two, and an empty list sets them all.
        field = data.IsObject() ? ~ReadLayerList(data["except"], reader) : ReadLayerList(data, reader);
    }
}

}  // namespace platform
