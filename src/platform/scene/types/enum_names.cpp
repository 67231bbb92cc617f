#include "platform/scene/types/enum_names.h"

namespace platform::detail {

// The signature ends in "{(Mood)-1, Mood::Calm, Mood::Angry, (Mood)2}]": a number without a name shows as a cast.
std::vector<EnumEntry> ParseEnumerators(std::string_view signature) {
    std::string_view list = signature.substr(signature.find("= ") + 3);
    list.remove_suffix(2);

    std::vector<EnumEntry> entries;
    for (int number = -1;; ++number) {
        const std::size_t comma = list.find(", ");
        const std::string_view spelling = list.substr(0, comma);
        const std::string_view name = spelling.substr(spelling.find_last_of(":)") + 1);
        const bool is_cast = name[0] == '-' || (name[0] >= '0' && name[0] <= '9');
        if (!is_cast) entries.push_back({name, number});
        if (comma == std::string_view::npos) return entries;
        list.remove_prefix(comma + 2);
    }
}

}  // namespace platform::detail
