#pragma once

// An entity's durability as the mean of named attributes, which named influences weaken.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// A percentage under a key.
class DurabilityInfluenceObject : public VornDataObject {
public:
    static void Describe(platform::Type<DurabilityInfluenceObject>& type);

    DurabilityInfluenceObject() = default;
    explicit DurabilityInfluenceObject(std::string_view key) : Key(key) {}
    explicit DurabilityInfluenceObject(const DurabilityInfluenceObject* source) { Copy(source); }

    std::string Key;
    float ValueInPercent = 100;
    float DefaultMultiplier = 1;

    using VornDataObject::Copy;
    /// Leaves `DefaultMultiplier`.
    void Copy(const DurabilityInfluenceObject* source);

    /// Adds, within 0..100.
    void ApplyValue(float value);
};

/// How strongly one influence acts on one attribute.
class DurabilityInfluenceMultiplierObject : public VornDataObject {
public:
    static void Describe(platform::Type<DurabilityInfluenceMultiplierObject>& type);

    DurabilityInfluenceMultiplierObject() = default;
    explicit DurabilityInfluenceMultiplierObject(const DurabilityInfluenceMultiplierObject* source) { Copy(source); }

    std::shared_ptr<DurabilityInfluenceObject> Influence;  ///< Shared with other attributes, and with copies.
    float Multiplier = 0;                                  ///< A negative one weakens.

    using VornDataObject::Copy;
    void Copy(const DurabilityInfluenceMultiplierObject* source);

    float Value() const { return Influence ? Influence->ValueInPercent * Multiplier : 0; }
};

/// One side of an entity's durability.
class DurabilityAttributeObject : public VornDataObject {
public:
    using MultiplierList = SettingsList<DurabilityInfluenceMultiplierObject>;

    static void Describe(platform::Type<DurabilityAttributeObject>& type);

    DurabilityAttributeObject() = default;
    explicit DurabilityAttributeObject(std::string_view key) : Key(key) {}
    explicit DurabilityAttributeObject(const DurabilityAttributeObject* source) { Copy(source); }

    std::string Key;

    using VornDataObject::Copy;
    void Copy(const DurabilityAttributeObject* source);

    MultiplierList& Multiplier() { return m_Multiplier; }
    const MultiplierList& Multiplier() const { return m_Multiplier; }
    void SetMultiplier(MultiplierList multiplier) { m_Multiplier = std::move(multiplier); }

    /// What its influences leave of 100.
    float GetInfluencesInPercent() const;

private:
    MultiplierList m_Multiplier;
};

/// All the attributes and influences of one entity.
class DurabilityCompositionObject : public VornDataObject {
public:
    using AttributeList = SettingsList<DurabilityAttributeObject>;
    using InfluenceList = SettingsList<DurabilityInfluenceObject>;

    static void Describe(platform::Type<DurabilityCompositionObject>& type);

    using VornDataObject::Copy;
    /// Takes only the two lists. The copied attributes go on following the source's influences, not the copied ones.
    void Copy(const DurabilityCompositionObject* source);
    void Reset() override;

    AttributeList& Attributes() { return m_Attributes; }
    const AttributeList& Attributes() const { return m_Attributes; }
    void SetAttributes(AttributeList attributes) { m_Attributes = std::move(attributes); }
    InfluenceList& Influences() { return m_Influences; }
    const InfluenceList& Influences() const { return m_Influences; }
    void SetInfluences(InfluenceList influences) { m_Influences = std::move(influences); }

    // Null for an unknown key.
    std::shared_ptr<DurabilityAttributeObject> GetAttributeByKey(std::string_view key) const;
    std::shared_ptr<DurabilityInfluenceObject> GetInfluenceByKey(std::string_view key) const;

    // These add nothing for a key that is known.
    void AddAttributeByKey(std::string_view key);
    void AddInfluenceByKey(std::string_view key) { ForceInfluenceByKey(key); }
    std::shared_ptr<DurabilityInfluenceObject> ForceInfluenceByKey(std::string_view key);

    void ApplyInfluenceValue(std::string_view key, float value);

    /// The mean of the attributes; 100 without any.
    float InfluencesInPercent() const;
    /// Answers what is left of that durability, and stores nothing.
    virtual float UpdateDurability(float default_durability) const {
        return default_durability / 100 * InfluencesInPercent();
    }

private:
    AttributeList m_Attributes;
    InfluenceList m_Influences;
};

}  // namespace Vorn::World::inline Objects
