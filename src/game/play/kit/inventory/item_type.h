#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/render/texture.h"
#include "platform/scene/types/field_traits.h"

/// A kind of thing that an inventory can hold. One object stands for the kind throughout a run.
class rk_ItemType : public platform::Asset {
public:
    static void Describe(platform::Type<rk_ItemType>& type);

    std::string IndefiniteArticle = "a";
    std::string DisplayName;
    std::string Description;
    std::shared_ptr<platform::Texture> Icon;
    float Space = 0;  ///< The room that one of them takes.
};

/// A kind of ammunition.
class rk_UnitType : public rk_ItemType {};

/// A kind of item that holds units, such as a weapon with its magazine.
class rk_UnitBankType : public rk_ItemType {
public:
    static void Describe(platform::Type<rk_UnitBankType>& type);

    std::shared_ptr<rk_UnitType> Unit;
    int Capacity = 10;  ///< -1 is unlimited. A change holds for the banks that already exist, too.
    bool Reloadable = true;
    bool RemoveWhenDepleted = false;
};

/// Where any kind of item will do, the folder that scene data names tells the class: "banks", "units" or another.
template <>
struct platform::FieldTraits<std::shared_ptr<rk_ItemType>> {
    static void Read(std::shared_ptr<rk_ItemType>& field, const Json& data, DataReader& reader);
    static void Copy(std::shared_ptr<rk_ItemType>& to, const std::shared_ptr<rk_ItemType>& from, Cloner&) { to = from; }
    static void Bind(std::shared_ptr<rk_ItemType>&, Component&) {}
};

/// Tells which item of the inventory an object, such as a weapon, stands for.
class rk_ItemIdentifier : public platform::Component {
public:
    static void Describe(platform::Type<rk_ItemIdentifier>& type);

    std::shared_ptr<rk_ItemType> Type;
    int ID = 0;  ///< 0 for whichever item of the type comes first.
};
