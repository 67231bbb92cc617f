/*
 * Lists the fields that item types and the item identifier expose to the platform, and reads a
 * reference to any item type from scene data.
 */
#include "game/play/kit/inventory/item_type.h"

#include "platform/scene/describe.h"

void rk_ItemType::Describe(platform::Type<rk_ItemType>& type) {
    type.Fields(FIELD(IndefiniteArticle), FIELD(DisplayName), FIELD(Description), FIELD(Icon), FIELD(Space));
}

void rk_UnitBankType::Describe(platform::Type<rk_UnitBankType>& type) {
    type.Extends<rk_ItemType>();
    type.Fields(FIELD(Unit), FIELD(Capacity), FIELD(Reloadable), FIELD(RemoveWhenDepleted));
}

void rk_ItemIdentifier::Describe(platform::Type<rk_ItemIdentifier>& type) { type.Fields(FIELD(Type), FIELD(ID)); }

void platform::FieldTraits<std::shared_ptr<rk_ItemType>>::Read(std::shared_ptr<rk_ItemType>& field, const Json& data,
                                                               DataReader& reader) {
    const auto lies_in = [&](std::string_view folder) { return data.String().find(folder) != std::string::npos; };
    // The banks folder is tested first, so a path with both names gives a bank type. The class
    // chosen matters later, since the inventory tells units and banks from plain items by dynamic
    // cast.
    const AssetClass& asset_class = lies_in("/banks/")   ? AssetClass::Of<rk_UnitBankType>()
                                    : lies_in("/units/") ? AssetClass::Of<rk_UnitType>()
                                                         : AssetClass::Of<rk_ItemType>();
    field = std::static_pointer_cast<rk_ItemType>(reader.ReadAsset(data, asset_class));
}
