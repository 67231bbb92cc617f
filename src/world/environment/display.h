#pragma once

#include <string>

#include "framework/objects/settings_objects.h"

namespace platform {
class Label;
}

namespace Vorn::Environment::inline Objects {

/// The texts, all optional, that show the date and the temperature. `Copy` takes the info fields only.
class DisplayDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<DisplayDataObject>& type);

    DisplayDataObject() = default;
    explicit DisplayDataObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit DisplayDataObject(const DisplayDataObject* source) : VornOwnerObject(source) {}

    Ref<platform::Label> UITextDateTime;
    std::string UITextDateTimeFormat = "dd.MM.yyyy HH:mm:ss";
    Ref<platform::Label> UITextDay;
    std::string UITextDayFormat = "Day #{0}";  ///< The first day is 0.
    Ref<platform::Label> UITextDate;
    Ref<platform::Label> UITextTime;
    Ref<platform::Label> UITemperatur;
    std::string UITemperaturFormat = "{0}°C";
    bool UseShortTime = true;
};

/// What the environment component holds.
class DisplayObject : public DisplayDataObject {
public:
    using DisplayDataObject::DisplayDataObject;
};

}  // namespace Vorn::Environment::inline Objects
