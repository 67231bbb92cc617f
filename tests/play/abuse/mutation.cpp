/*
 * Makes the random changes for the tests with spoilt data, either to raw bytes or to parsed JSON.
 * For JSON it first lists every place below the root and then draws one to replace or remove. All
 * draws come from the caller's dice, so the same seed and input give the same change. The JSON
 * functions also return a description for the failure message.
 */
#include "mutation.h"

#include <algorithm>
#include <map>
#include <vector>

using platform::Json;

namespace {

// Values that stand twice are drawn twice as often.
constexpr double kOddNumbers[] = {0, 0, -1, -1, 0.5, 1e-30, 99, 1e6, -1e6, 2147483647, -2147483648.0, 1e30, 1e300};
// The extremes are those of a 32-bit int, so that each value also suits a whole-number setting.
constexpr double kOddWholeNumbers[] = {0, 0, -1, 1000, 2147483647, -2147483648.0};
constexpr const char* kOddTexts[] = {"", ".", "..", "/", "-1", "99999999999", "${x}", "../../etc/passwd", "<b>{0}%s"};
constexpr const char* kOddValues[] = {"null", "null", "[]", "{}", "[[]]", "true", "7", "\"text\""};

// Points into the data, so it holds only until the list or object around it changes.
struct JsonPlace {
    Json* Holder;
    Json* Value;
    std::string_view Key;
};

void CollectPlaces(Json& data, std::string_view key, std::vector<JsonPlace>& places) {
    for (Json& item : data.Items()) {
        // Items of a list go by the key of the list. In {"a": [1, 2]} the list and both numbers
        // are filed under "a".
        places.push_back({&data, &item, key});
        CollectPlaces(item, key, places);
    }
    for (Json::Member& member : data.Members()) {
        places.push_back({&data, &member.Content, member.Key});
        CollectPlaces(member.Content, member.Key, places);
    }
}

/// Another value that stands under the same key somewhere in the data.
Json Namesake(const JsonPlace& place, std::vector<JsonPlace> places, Dice& dice) {
    // Works on its own copy of the places. The place itself always matches, so the list is never
    // empty, but the value drawn may be its own.
    std::erase_if(places, [&](const JsonPlace& each) {
        return each.Key != place.Key || each.Value->GetKind() != place.Value->GetKind();
    });
    return *dice.Pick(places).Value;
}

Json Replacement(const JsonPlace& place, const std::vector<JsonPlace>& places, Dice& dice) {
    // One time in six the kind may change as well. Otherwise booleans are flipped, numbers become
    // odd ones, and half of the strings become odd texts. The rest, lists and objects among them,
    // get a value of the same kind from elsewhere.
    if (dice.OneIn(6)) return *Json::Parse(dice.Pick(kOddValues));
    if (place.Value->IsBool()) return Json(!place.Value->Bool());
    if (place.Value->IsNumber()) return Json(dice.Pick(kOddNumbers));
    if (place.Value->IsString() && dice.OneIn(2)) return Json(dice.Pick(kOddTexts));
    return Namesake(place, places, dice);
}

}  // namespace

// With "abcdef", place 2 and length 3, cutting gives "ab", erasing "abf" and doubling "abcdecdef".
// The last two cases replace one byte, by a digit or by any byte. Empty text works too: the place
// is then 0, and a replacement adds a byte.
std::string MutateBytes(std::string bytes, Dice& dice) {
    const std::size_t at = dice.Index(bytes.size());
    const std::size_t length = dice.Range(1, 9);
    switch (dice.Range(0, 5)) {
        case 0: return bytes.substr(0, at);
        case 1: return bytes.erase(at, length);
        case 2: return bytes.insert(at, bytes.substr(at, length));
        case 3: return bytes.replace(at, 1, 1, static_cast<char>(dice.Range('0', '9' + 1)));
        default: return bytes.replace(at, 1, 1, static_cast<char>(dice.Range(0, 256)));
    }
}

std::string MutateJson(Json& data, Dice& dice) {
    std::vector<JsonPlace> places;
    CollectPlaces(data, "", places);
    if (places.empty()) return "nothing";
    const JsonPlace place = dice.Pick(places);
    // Written down before the change, after which the old value is gone.
    const std::string what = std::string(place.Key) + ": " + place.Value->Dump().substr(0, 80);
    if (!dice.OneIn(4)) {
        *place.Value = Replacement(place, places, dice);
        return what + " becomes " + place.Value->Dump().substr(0, 80);
    }
    std::vector<Json>& items = place.Holder->Items();
    // The value lies in the list's own storage, so its distance from the start is its index.
    if (place.Holder->IsArray()) items.erase(items.begin() + (place.Value - items.data()));
    // The key is copied, since the view may point into the very member that is taken out.
    if (place.Holder->IsObject()) place.Holder->Take(std::string(place.Key));
    return what + " is removed";
}

// Keeps the kind of the value and the structure around it, so that the result is more likely to
// load. The data must hold at least one boolean or number.
std::string MutateSetting(Json& data, Dice& dice) {
    std::vector<JsonPlace> places;
    CollectPlaces(data, "", places);
    std::erase_if(places, [](const JsonPlace& each) { return !each.Value->IsBool() && !each.Value->IsNumber(); });
    // By key first, or nearly all would be coordinates.
    std::map<std::string_view, std::vector<Json*>> by_key;
    // With 300 numbers under one key and a single one under another, each key is still drawn half
    // of the time.
    for (const JsonPlace& place : places) by_key[place.Key].push_back(place.Value);
    const auto& [key, values] = *std::next(by_key.begin(), dice.Index(by_key.size()));
    Json& value = *dice.Pick(values);
    value = value.IsBool() ? Json(!value.Bool()) : Json(dice.Pick(kOddWholeNumbers));
    return std::string(key) + " becomes " + value.Dump();
}

std::string MutateText(const std::string& text, Dice& dice) {
    std::optional<Json> data = Json::Parse(text);
    // Text that isn't JSON can only be changed by bytes. Of the rest, one in five is too, which
    // may break its syntax; the others remain valid JSON.
    if (!data || dice.OneIn(5)) return MutateBytes(text, dice);
    MutateJson(*data, dice);
    return data->Dump();
}
