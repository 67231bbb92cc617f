/*
 * Looks variables up by name and fills them from scene data, adding to or overwriting those that
 * the field already holds.
 */
#include "platform/machines/variables.h"

#include "platform/machines/values.h"
#include "platform/scene/data/data_reader.h"

namespace platform {

const Value* Variables::Find(std::string_view name) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? nullptr : &found->second;
}

void ReadValue(Variables& field, const Json& data, DataReader& reader) {
    for (const auto& [name, content] : reader.ReadMembers(data)) {
        const DataReader::Step step(reader, name, content);
        const std::optional<Value> value = ValueFromJson(content);
        // The value is read unchecked below, so Fail must not return here.
        if (!value) reader.Fail("expected a truth value, number, text, vector or null");
        if (!FitsFloats(content)) reader.Fail("the number is too large");
        field.Set(name, *value);
    }
}

}  // namespace platform
