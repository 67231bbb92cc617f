#include "platform/machines/variables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/machines/values.h"
#include "platform/scene/data/data_reader.h"

namespace platform {
namespace {

/// Whether it and each number in it fit a float, which a variable keeps its numbers as.
bool FitsFloats(const Json& data) {
    const auto fits = [](const Json& each) {
        return !each.IsNumber() || std::abs(each.Number()) <= std::numeric_limits<float>::max();
    };
    return fits(data) && std::ranges::all_of(data.Items(), fits);
}

}  // namespace

const Value* Variables::Find(std::string_view name) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? nullptr : &found->second;
}

void ReadValue(Variables& field, const Json& data, DataReader& reader) {
    for (const auto& [name, content] : reader.ReadMembers(data)) {
        const DataReader::Step step(reader, name, content);
        const std::optional<Value> value = ValueFromJson(content);
        if (!value) reader.Fail("expected a truth value, number, text, vector or null");
        if (!FitsFloats(content)) reader.Fail("the number is too large");
        field.Set(name, *value);
    }
}

}  // namespace platform
