#include "world/entity/durability.h"

#include <algorithm>

#include "framework/tools/math_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {
namespace {

template <class T>
std::shared_ptr<T> FindDurabilityEntry(const SettingsList<T>& list, std::string_view key) {
    const auto found = std::ranges::find(list, key, &T::Key);
    return found != list.end() ? *found : nullptr;
}

template <class T>
std::shared_ptr<T> ForceDurabilityEntry(SettingsList<T>& list, std::string_view key) {
    if (auto known = FindDurabilityEntry(list, key)) return known;
    return list.emplace_back(std::make_shared<T>(key));
}

}  // namespace

void DurabilityInfluenceObject::Describe(platform::Type<DurabilityInfluenceObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Key), FIELD(ValueInPercent), FIELD(DefaultMultiplier));
}

void DurabilityInfluenceObject::Copy(const DurabilityInfluenceObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    Key = source->Key;
    ValueInPercent = source->ValueInPercent;
}

void DurabilityInfluenceObject::ApplyValue(float value) {
    ValueInPercent = MathTools::FixedPercent(ValueInPercent + value);
}

void DurabilityInfluenceMultiplierObject::Describe(platform::Type<DurabilityInfluenceMultiplierObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Influence), FIELD(Multiplier));
}

void DurabilityInfluenceMultiplierObject::Copy(const DurabilityInfluenceMultiplierObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    Influence = source->Influence;
    Multiplier = source->Multiplier;
}

void DurabilityAttributeObject::Describe(platform::Type<DurabilityAttributeObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Key), FIELD(m_Multiplier));
}

void DurabilityAttributeObject::Copy(const DurabilityAttributeObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    Key = source->Key;
    CopyList(m_Multiplier, &source->m_Multiplier);
}

float DurabilityAttributeObject::GetInfluencesInPercent() const {
    float percent = 100;
    for (const auto& entry : m_Multiplier) percent += entry->Value();
    return MathTools::FixedPercent(percent);
}

void DurabilityCompositionObject::Describe(platform::Type<DurabilityCompositionObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(m_Attributes), FIELD(m_Influences));
}

void DurabilityCompositionObject::Copy(const DurabilityCompositionObject* source) {
    if (!source || source == this) return;
    CopyList(m_Attributes, &source->m_Attributes);
    CopyList(m_Influences, &source->m_Influences);
}

void DurabilityCompositionObject::Reset() {
    m_Attributes.clear();
    m_Influences.clear();
}

std::shared_ptr<DurabilityAttributeObject> DurabilityCompositionObject::GetAttributeByKey(std::string_view key) const {
    return FindDurabilityEntry(m_Attributes, key);
}

std::shared_ptr<DurabilityInfluenceObject> DurabilityCompositionObject::GetInfluenceByKey(std::string_view key) const {
    return FindDurabilityEntry(m_Influences, key);
}

void DurabilityCompositionObject::AddAttributeByKey(std::string_view key) { ForceDurabilityEntry(m_Attributes, key); }

std::shared_ptr<DurabilityInfluenceObject> DurabilityCompositionObject::ForceInfluenceByKey(std::string_view key) {
    return ForceDurabilityEntry(m_Influences, key);
}

void DurabilityCompositionObject::ApplyInfluenceValue(std::string_view key, float value) {
    if (const auto influence = GetInfluenceByKey(key)) influence->ApplyValue(value);
}

float DurabilityCompositionObject::InfluencesInPercent() const {
    if (m_Attributes.empty()) return 100;
    float sum = 0;
    for (const auto& attribute : m_Attributes) sum += attribute->GetInfluencesInPercent();
    return MathTools::FixedPercent(sum / m_Attributes.size());
}

}  // namespace Vorn::World::inline Objects
