/*
 * Holds the numbers and texts behind the WeaponStats lookups, all computed by the compiler.
 * Weapons, items and missions are written as whole rows, which CatalogueColumn splits into the
 * parallel arrays that the class declares, while UpgradePriceGrid spreads prices given for groups
 * of weapons over every level and weapon. A weapon's row in kWeaponCatalogue is its index in all
 * the weapon arrays, so the hand-written stat grids at the end must keep their columns in that
 * same order.
 */
#include <algorithm>

#include "game/play/weapon_stats.h"

namespace {

/// A weapon or an item of the shop.
struct CatalogueEntry {
    std::string_view Id;
    std::string_view Name;
    std::string_view Text;  ///< A weapon's short name; an item's description.
    // Read by PriceColumn: {1000, 20, 4} is 1000 gold, 20 gems and 4 silver. Swapping two numbers
    // still compiles, since all three are plain ints.
    WeaponStats::Price Price;
};

struct MissionEntry {
    std::string_view Text;
    std::array<int, 2> DifficultyAndReward;
};

/// What levels 1 to 9 of one upgrade cost for some weapons.
struct UpgradePriceGroup {
    // Searched as one string, not split at the spaces. An id M10, say, would also be found inside
    // 5M10 and take its prices.
    std::string_view Weapons;  ///< Ids, none of which is a part of another.
    std::array<int, WeaponStats::kMaxLevel> Gold;
    std::array<int, WeaponStats::kMaxLevel> Gems;
};

// The row order fixes the weapon index and does not follow the digits in the ids: 4Deserteagle is
// index 2, 5M10 index 8 and 3Cowboy index 9. Inserting or moving a row puts other weapons on the
// wrong columns of the damage, clip, reload and fire rate grids unless those change with it. The
// price grids need no such care, as they are filled by id.
constexpr CatalogueEntry kWeaponCatalogue[] = {
    {"1Pistol", "9MM BERETTA", "9MM BERETTA", {1000, 20, 4}},
    {"2Revolver", "MAGNUM REVOLVER", "MAGNUM REVOLVER", {4000, 40, 4}},
    {"4Deserteagle", "DESERT EAGLE", "DESERT EAGLE", {16000, 160, 4}},
    {"6Mp5ka4", "MP5 KA4", "MP5 KA4", {1200, 14, 4}},
    {"i_grenade", "GRENADE", "GRENADE", {1000000, 2, 4}},
    {"7AGU", "STEYR AUG", "STEYR AUG", {50000, 400, 4}},
    {"8Ak47", "AK 47", "AK 47", {30000, 280, 4}},
    {"9Bm4", "BENELLI M4 SHOTGUN", "BENELLI M4", {25000, 240, 4}},
    {"5M10", "MAC-10", "MAC-10", {5000, 50, 4}},
    {"3Cowboy", "COWBOY RIFLE", "COWBOY RIFLE", {4000, 40, 4}},
    {"10M4a1", "M4A1 ASSSAULT RIFLE", "M4A1 RIFLE", {60000, 550, 4}},
    {"11Famas", "FAMAS", "FAMAS", {72000, 700, 4}},
    {"12Scar", "FN SCAR", "FN SCAR", {84000, 800, 4}},
    {"13R700", "REMINGTON 700 SNIPER", "REMINGTON 700", {22000, 200, 4}},
    {"14Svd", "DRAGUNOV SVD SNIPER", "DRAGUNOV SVD", {32000, 300, 4}},
    {"15Awp", "AWP SNIPER RIFLE", "AWP RIFLE", {50000, 400, 4}},
    {"16M87t", "M87T SHOTGUN", "M87T", {12000, 100, 4}},
    {"17Fnslp", "FN SLP SHOTGUN", "FN SLP", {16000, 150, 4}},
    {"18Vzczech", "SKORPION VZ 61", "VZ 61", {22000, 200, 4}},
    {"19Ump45", "UMP 45", "UMP 45", {24000, 220, 4}},
};

// The grenade stands in both catalogues under one id, with index 4 and 1000000 gold as a weapon
// but index 0 and 500 gold as an item, so the id alone does not tell which price is meant.
constexpr CatalogueEntry kItemCatalogue[] = {
    {"i_grenade",
     "GRENADE",
     "This grenade is specially modified to kill multiple zombies at once. Use it wisely to survive.",
     {500, 5, 4}},
    {"i_epicbullet",
     "EPIC BULLET",
     "Epic Bullet includes special mix of gunpowder which cause triple damage to enemy on hit. It's rare and epic.",
     {600, 6, 4}},
    {"i_firstaidkit",
     "FIRST AID KIT",
     "First aid kit restores half of your health. It is vital to have at least one with you while you are on a mission",
     {400, 4, 4}},
    {"i_ammobox",
     "AMMO BOX",
     "Ammobox adds unlimited clip size and unlimited ammo for a small amount of time till it ends. It is best to use "
     "on Boss Fights.",
     {800, 8, 4}},
    {"i_adrenalin",
     "ADRENALINE",
     "Chemical mix of anrenaline-dopamine and other usefull drugs. It feels like time is slowed. Don't become addicted "
     "because it is really useful.",
     {500, 5, 4}},
    {"i_bronzebox",
     "BRONZE CRATE",
     "Military grade crate colored bronze includes gold, gems and items. Buy and open to get goods into your "
     "inventory.",
     {2000, 20, 4}},
    {"i_silverbox",
     "SILVER CRATE",
     "Military grade crate colored silver includes silver, gold, gems and items. Silver crate includes more goods than "
     "the bronze crate. Buy and open to get goods into your inventory",
     {3000, 30, 4}},
    {"i_goldbox",
     "GOLD CRATE",
     "Military grade crate colored gold includes silver, gold, gems, items and weapons. Gold crate includes more goods "
     "than the silver crate. Buy and open to get goods into your inventory",
     {5000, 50, 4}},
    {"i_energydrink",
     "ENERGY DRINK",
     "Every energy drink you drink restores one energy bar. Without energy you can not start missions.",
     {300, 2, 4}},
    {"i_cannedfish",
     "CANNED FISH",
     "Canned Fish is rare food which can ends your hunger and fully restores your energy. It is hard to find such an "
     "energy source on those days. Enjoy it!",
     {2000, 8, 4}},
};

// The firepower asked for never falls from one row to the next, and the gold rises with each, from
// 350 to 4600. The seconds named in two of the texts are words only: a row holds no duration.
constexpr MissionEntry kMissionCatalogue[] = {
    {"Search for infection and bring samples to base. Stay Alive", {50, 350}},
    {"What a crash! But  somehow you are still alive, try to be alive", {70, 425}},
    {"It is not going to be easy, there are so many, be careful.", {80, 570}},
    {"There is a survivor, make her survive!", {105, 650}},
    {"Huge Zombie horde is on march, survive for 120 seconds!", {110, 900}},
    {"Keep going, you need to find somewhere safe to hide", {120, 1000}},
    {"Again you are covered full of zombies, survive for 140 seconds!", {150, 1120}},
    {"Oh my god so many attacking to a survivor, survive and save her!", {180, 1300}},
    {"This passage is like hell, find a shelter or you can't stay alive", {195, 1450}},
    {"What is this? An earthquake? Or a boss enemy? Damn! Stay alive", {195, 1700}},
    {"At last I am in somewhere safe, wait.. Oh no not again!", {210, 2000}},
    {"I need to find a way out from that market, it is like hell in here!", {240, 2200}},
    {"I got trapped, I must survive!", {450, 2500}},
    {"Look a survivor in the hell! He needs help!", {475, 2850}},
    {"Mission 15 defitions", {510, 3200}},
    {"Mission 16 defitions", {545, 3550}},
    {"Mission 17 defitions", {570, 3850}},
    {"Mission 18 defitions", {600, 4100}},
    {"Mission 19 defitions", {630, 4350}},
    {"Mission 20 defitions", {660, 4600}},
};

// clang-format off
constexpr UpgradePriceGroup kCommonUpgradePrices[] = {
    {"1Pistol 2Revolver 6Mp5ka4 5M10 3Cowboy",
        {50, 100, 150, 220, 300, 350, 410, 520, 650}, {3, 5, 8, 10, 12, 14, 16, 18, 20}},
    {"4Deserteagle 16M87t 17Fnslp",
        {80, 150, 250, 350, 430, 500, 620, 760, 900}, {5, 7, 9, 12, 14, 16, 18, 20, 22}},
    {"7AGU",
        {120, 200, 350, 550, 750, 1000, 1300, 1600, 2100}, {8, 12, 15, 20, 25, 27, 30, 33, 36}},
    {"8Ak47 9Bm4 13R700",
        {100, 160, 230, 350, 500, 700, 1200, 1400, 1900}, {5, 8, 11, 13, 16, 19, 22, 25, 28}},
    {"10M4a1",
        {150, 220, 400, 600, 800, 1200, 1400, 1800, 2400}, {3, 5, 8, 10, 12, 14, 16, 18, 20}},
    {"11Famas",
        {200, 270, 550, 750, 1100, 1500, 1700, 2100, 2700}, {8, 12, 15, 20, 25, 27, 30, 33, 36}},
    {"12Scar",
        {300, 550, 900, 1200, 1550, 1800, 2700, 3000, 3300}, {10, 15, 18, 25, 28, 31, 34, 37, 40}},
    {"14Svd",
        {100, 160, 220, 350, 500, 700, 1200, 1400, 1900}, {5, 8, 11, 13, 16, 19, 22, 25, 28}},
    {"15Awp",
        {120, 180, 250, 400, 600, 800, 1300, 1500, 2200}, {8, 12, 15, 20, 25, 27, 30, 33, 36}},
    {"18Vzczech",
        {150, 250, 300, 400, 500, 600, 700, 850, 1100}, {8, 12, 15, 20, 25, 27, 30, 33, 36}},
    {"19Ump45",
        {180, 280, 320, 440, 550, 660, 770, 920, 1200}, {9, 13, 16, 22, 26, 28, 30, 33, 36}},
};

// Each weapon but i_grenade is in exactly one group, here as in the common and the damage prices.
// A weapon in two groups would get the later group's numbers.
constexpr UpgradePriceGroup kScopeUpgradePrices[] = {
    {"1Pistol 2Revolver 4Deserteagle 6Mp5ka4 8Ak47 9Bm4 5M10 3Cowboy 10M4a1 17Fnslp 18Vzczech 19Ump45",
        {30, 50, 80, 120, 180, 200, 250, 300, 350}, {3, 5, 8, 10, 12, 14, 16, 18, 20}},
    {"7AGU 11Famas 12Scar 13R700 14Svd 15Awp",
        {80, 150, 250, 450, 700, 900, 1200, 1500, 1800}, {8, 12, 15, 20, 25, 27, 30, 33, 36}},
    {"16M87t",
        {30, 50, 80, 120, 180, 200, 2500, 300, 350}, {3, 5, 8, 10, 12, 15, 16, 18, 20}},
};

constexpr UpgradePriceGroup kDamageUpgradePrices[] = {
    {"1Pistol 6Mp5ka4",
        {350, 700, 1180, 3050, 5025, 7000, 9175, 12000, 15000}, {4, 7, 12, 30, 40, 60, 70, 85, 99}},
    {"2Revolver 5M10 3Cowboy",
        {400, 750, 1250, 3150, 5100, 7200, 9300, 12300, 15400}, {4, 7, 12, 32, 40, 60, 70, 85, 99}},
    {"4Deserteagle",
        {450, 800, 1350, 3450, 5400, 7600, 9700, 12800, 16000}, {4, 8, 13, 34, 42, 62, 72, 87, 100}},
    {"7AGU 10M4a1 15Awp",
        {800, 1500, 2800, 5200, 7200, 9500, 12500, 15500, 17500}, {8, 15, 25, 40, 60, 70, 85, 99, 120}},
    {"8Ak47",
        {500, 900, 1500, 3600, 5700, 8000, 10000, 13500, 17000}, {5, 9, 15, 36, 44, 64, 74, 90, 110}},
    {"9Bm4 13R700 17Fnslp 18Vzczech",
        {450, 800, 1300, 3200, 5200, 7400, 9900, 12600, 15800}, {4, 8, 13, 32, 42, 62, 72, 85, 99}},
    {"11Famas",
        {850, 1600, 2900, 5300, 7300, 9700, 12700, 15800, 18000}, {8, 16, 27, 42, 62, 72, 85, 99, 120}},
    {"12Scar",
        {900, 1700, 3200, 5600, 7700, 10000, 13000, 16500, 20000}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"14Svd",
        {500, 900, 1500, 3600, 5700, 8000, 10000, 12600, 15800}, {5, 9, 15, 36, 44, 64, 74, 85, 99}},
    {"16M87t",
        {400, 750, 1250, 3150, 5100, 7200, 9500, 12000, 14500}, {4, 7, 12, 30, 40, 60, 70, 80, 95}},
    {"19Ump45",
        {450, 800, 1300, 3200, 5200, 7400, 9900, 12600, 15800}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
// clang-format on

template <class Entry, std::size_t Count, class Field>
constexpr std::array<Field, Count> CatalogueColumn(const Entry (&entries)[Count], Field Entry::*field) {
    // Count comes from the table's own length, so a catalogue with a row too many or too few gives
    // an array of another type, and the definitions below stop compiling.
    std::array<Field, Count> column{};
    // The pointer to member itself serves as the operation, because the ranges algorithms call
    // through std::invoke; &CatalogueEntry::Id thus picks the Id of each row, in row order.
    std::ranges::transform(entries, column.begin(), field);
    return column;
}

// Copies the ten item texts into slots 0 to 9 and fills slot 10 separately, because
// Item_Definitions is one longer than the catalogue. An item's index therefore still finds its own
// text.
constexpr auto ItemDescriptions() {
    std::array<std::string_view, WeaponStats::kItemCount + 1> texts{};
    std::ranges::transform(kItemCatalogue, texts.begin(), &CatalogueEntry::Text);
    texts.back() = "Mission 7 defitions";
    return texts;
}

/// The same for every weapon, and rising evenly with the level.
template <class T>
constexpr WeaponStats::Grid<T> EvenlyRisingGrid(T first, T step) {
    WeaponStats::Grid<T> grid{};
    // kMaxLevel is itself a level, hence <= and ten rows: with first 50 and step 10, row 0 holds
    // 50, row 3 holds 80 and row 9 holds 140.
    for (int level = 0; level <= WeaponStats::kMaxLevel; ++level) grid[level].fill(first + step * level);
    return grid;
}

// Builds the full table by testing each weapon's id against each group. For the common group of
// 4Deserteagle, 16M87t and 17Fnslp, the first step writes {80, 5, 0} to row 1 and the ninth writes
// {900, 22, 0} to row 9, in columns 2, 16 and 17.
constexpr WeaponStats::Grid<WeaponStats::Price> UpgradePriceGrid(std::span<const UpgradePriceGroup> groups) {
    // Starts as zeros, and some stay: row 0, since the groups price the reaching of levels 1 to 9,
    // and the column of i_grenade, which no group names.
    WeaponStats::Grid<WeaponStats::Price> grid{};
    for (const UpgradePriceGroup& group : groups) {
        for (int weapon = 0; weapon < WeaponStats::kWeaponCount; ++weapon) {
            // A misspelt id in a group is no compile error: it is simply never found, and the
            // weapon keeps its zeros.
            if (group.Weapons.find(kWeaponCatalogue[weapon].Id) == std::string_view::npos) continue;
            for (int step = 0; step < WeaponStats::kMaxLevel; ++step) {
                // Step 0 is the price of level 1, so the row is one ahead of the step. Upgrades
                // carry no silver price, hence the last 0.
                grid[step + 1][weapon] = {group.Gold[step], group.Gems[step], 0};
            }
        }
    }
    return grid;
}

}  // namespace

// constinit makes the compiler refuse a table that it cannot compute itself, so these hold their
// values before any dynamic initialiser runs, and the constructors of other static objects can
// read them.
constinit const WeaponStats::Texts<WeaponStats::kWeaponCount> WeaponStats::WeaponNames =
    CatalogueColumn(kWeaponCatalogue, &CatalogueEntry::Id);
constinit const WeaponStats::Texts<WeaponStats::kWeaponCount> WeaponStats::WeaponDefs =
    CatalogueColumn(kWeaponCatalogue, &CatalogueEntry::Name);
constinit const WeaponStats::Texts<WeaponStats::kWeaponCount> WeaponStats::WeaponDefs_Short =
    CatalogueColumn(kWeaponCatalogue, &CatalogueEntry::Text);
constinit const std::array<WeaponStats::Price, WeaponStats::kWeaponCount> WeaponStats::Weapon_Price =
    CatalogueColumn(kWeaponCatalogue, &CatalogueEntry::Price);
// Each id must match the catalogue exactly, as WeaponIndex answers -1 for one that it lacks.
// kTryOutCount fixes the size: a twelfth id would not compile, while removing one would leave an
// empty id at the end.
constinit const WeaponStats::Texts<WeaponStats::kTryOutCount> WeaponStats::weapon_try_list = {
    "4Deserteagle", "6Mp5ka4", "7AGU", "8Ak47", "9Bm4", "5M10", "10M4a1", "11Famas", "12Scar", "16M87t", "17Fnslp"};

constinit const WeaponStats::Texts<WeaponStats::kItemCount> WeaponStats::ItemNames =
    CatalogueColumn(kItemCatalogue, &CatalogueEntry::Id);
constinit const WeaponStats::Texts<WeaponStats::kItemCount> WeaponStats::ItemDefs =
    CatalogueColumn(kItemCatalogue, &CatalogueEntry::Name);
constinit const WeaponStats::Texts<WeaponStats::kItemCount + 1> WeaponStats::Item_Definitions = ItemDescriptions();
constinit const std::array<WeaponStats::Price, WeaponStats::kItemCount> WeaponStats::Item_Price =
    CatalogueColumn(kItemCatalogue, &CatalogueEntry::Price);

constinit const WeaponStats::Texts<WeaponStats::kMissionCount> WeaponStats::Mission_Definitions =
    CatalogueColumn(kMissionCatalogue, &MissionEntry::Text);
constinit const std::array<std::array<int, 2>, WeaponStats::kMissionCount> WeaponStats::Mission_Difficulty_Reward =
    CatalogueColumn(kMissionCatalogue, &MissionEntry::DifficultyAndReward);

// Stock, clip, body and muzzle share one price list, so a change to a common group moves all four.
// Giving one of them its own prices takes a new group table passed here, as the scope and the
// damage have.
constinit const WeaponStats::PriceGrid WeaponStats::Weapon_Stock_Price = UpgradePriceGrid(kCommonUpgradePrices);
constinit const WeaponStats::PriceGrid WeaponStats::Weapon_Clip_Price = UpgradePriceGrid(kCommonUpgradePrices);
constinit const WeaponStats::PriceGrid WeaponStats::Weapon_Body_Price = UpgradePriceGrid(kCommonUpgradePrices);
constinit const WeaponStats::PriceGrid WeaponStats::Weapon_Muzzle_Price = UpgradePriceGrid(kCommonUpgradePrices);
constinit const WeaponStats::PriceGrid WeaponStats::Weapon_Scope_Price = UpgradePriceGrid(kScopeUpgradePrices);
constinit const WeaponStats::PriceGrid WeaponStats::Weapon_Damage_Price = UpgradePriceGrid(kDamageUpgradePrices);

// The type is spelled out because the arguments 1 and 1 would give a grid of int, which does not
// convert to one of float. The rate runs from 1 at level 0 to 10 at level 9.
constinit const WeaponStats::Grid<float> WeaponStats::Weapon_Zoom_Rate = EvenlyRisingGrid<float>(1, 1);
constinit const WeaponStats::Grid<int> WeaponStats::Weapon_Stability = EvenlyRisingGrid(50, 10);

// clang-format off
constinit const WeaponStats::Grid<float> WeaponStats::Weapon_Damage = {{
    { 1,  3, 13,  1.5, 1, 32, 16, 14, 0.6, 10, 33, 40,  48, 10, 20,  40,  7,   10,  2.6,    3},
    { 2,  7, 18,    3, 1, 36, 19, 17,   1, 12, 37, 44,  55, 15, 27,  50,  9, 12.5,  4.7,  5.2},
    { 3, 11, 23,  5.5, 1, 41, 22, 20, 1.6, 14, 42, 48,  62, 20, 34,  60, 11,   15,  7.5,  8.4},
    { 6, 16, 29,    7, 1, 45, 25, 24, 2.1, 16, 46, 53,  70, 25, 42,  70, 13, 17.5, 10.5, 11.6},
    {10, 21, 35,    9, 1, 50, 29, 27,   3, 18, 52, 57,  78, 30, 50,  80, 15,   20, 13.4, 14.8},
    {15, 27, 43, 10.5, 1, 55, 33, 31, 3.8, 20, 57, 65,  85, 35, 58,  90, 17, 22.5, 17.2,   18},
    {20, 33, 50, 13.5, 1, 62, 37, 35, 4.5, 22, 64, 74,  92, 40, 64, 100, 19,   25,   20, 22.2},
    {26, 41, 59, 16.5, 1, 70, 42, 40, 5.5, 24, 72, 82, 100, 45, 72, 110, 21, 27.5, 23.7, 26.4},
    {32, 48, 68, 20.5, 1, 77, 45, 44, 6.8, 26, 80, 91, 110, 50, 80, 120, 24,   30, 27.5, 30.6},
    {40, 57, 78, 24.5, 1, 88, 50, 48, 8.3, 28, 90, 99, 120, 55, 88, 130, 27,   33, 31.2, 34.8},
}};

// As in the damage grid, a row is a level and a column a weapon index: 7AGU, column 5, goes from
// 32 to 62. Columns 4 and 16, i_grenade and 16M87t, stay at 16 and 6, so levels change nothing for
// them. A row with a number missing would still compile, with the weapons after the gap shifted by
// one and a 0 in the last column.
constinit const WeaponStats::Grid<int> WeaponStats::Weapon_Clip_Size = {{
    { 7,  5,  8, 20, 16, 32, 30,  7, 20,  2, 30, 25, 30,  6,  6,  6, 6,  7, 20, 25},
    { 8,  6,  9, 22, 16, 35, 32,  8, 24,  3, 32, 27, 32,  7,  7,  7, 6,  8, 22, 27},
    { 9,  7, 10, 24, 16, 38, 34,  9, 28,  4, 34, 29, 34,  8,  8,  8, 6,  9, 24, 29},
    {10,  8, 11, 26, 16, 41, 36, 10, 32,  5, 36, 31, 36,  9,  9,  9, 6, 10, 26, 31},
    {11,  9, 12, 28, 16, 44, 38, 11, 36,  6, 38, 33, 38, 10, 10, 10, 6, 11, 28, 33},
    {12, 10, 13, 30, 16, 47, 40, 12, 40,  7, 40, 35, 40, 11, 11, 11, 6, 12, 30, 35},
    {13, 11, 14, 32, 16, 50, 42, 13, 44,  8, 42, 37, 42, 12, 12, 12, 6, 13, 32, 37},
    {14, 12, 15, 34, 16, 54, 44, 14, 48,  9, 44, 40, 44, 13, 13, 13, 6, 14, 34, 39},
    {15, 13, 16, 36, 16, 58, 46, 15, 52, 10, 46, 42, 46, 14, 14, 14, 6, 15, 36, 41},
    {16, 14, 17, 38, 16, 62, 48, 16, 56, 11, 48, 44, 48, 15, 15, 15, 6, 16, 38, 43},
}};

// Smaller is better here, so apart from i_grenade's constant 1 the numbers fall as the level
// rises. The steps are uneven, which EvenlyRisingGrid could not produce: 1Pistol loses 0.1 a level
// down to 2.2 at level 5, then drops to 2 at level 6.
constinit const WeaponStats::Grid<float> WeaponStats::Weapon_Reload_Rate = {{
    {2.7, 2.8, 2.4, 2.7, 1, 2.2, 2.2,   2, 2.2, 2.2, 2.2,   2,   2, 2.7, 2.5, 2.3, 1.9, 1.9,   2, 1.8},
    {2.6, 2.7, 2.2, 2.6, 1, 2.1, 2.1, 1.9, 2.1, 2.1, 2.1, 1.9, 1.9, 2.6, 2.4, 2.2, 1.8, 1.8, 1.9, 1.7},
    {2.5, 2.6,   2, 2.5, 1,   2,   2, 1.8,   2,   2,   2, 1.8, 1.8, 2.5, 2.3, 2.1, 1.7, 1.7, 1.8, 1.6},
    {2.4, 2.5, 1.8, 2.4, 1, 1.9, 1.9, 1.7, 1.9, 1.9, 1.9, 1.7, 1.7, 2.4, 2.2,   2, 1.6, 1.6, 1.7, 1.5},
    {2.3, 2.4, 1.6, 2.3, 1, 1.8, 1.8, 1.6, 1.8, 1.8, 1.8, 1.6, 1.6, 2.3, 2.1, 1.9, 1.5, 1.5, 1.6, 1.4},
    {2.2, 2.3, 1.4, 2.2, 1, 1.7, 1.7, 1.5, 1.7, 1.7, 1.7, 1.5, 1.5, 2.2,   2, 1.8, 1.4, 1.4, 1.5, 1.3},
    {  2, 2.2, 1.2, 2.1, 1, 1.6, 1.6, 1.4, 1.6, 1.6, 1.6, 1.4, 1.4, 2.1, 1.9, 1.7, 1.3, 1.3, 1.4, 1.2},
    {1.9, 2.1, 1.1,   2, 1, 1.5, 1.5, 1.3, 1.5, 1.5, 1.5, 1.3, 1.3,   2, 1.8, 1.6, 1.2, 1.2, 1.3, 1.1},
    {1.7,   2,   1, 1.9, 1, 1.4, 1.4, 1.2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.9, 1.7, 1.5, 1.1, 1.1, 1.2,   1},
    {1.5, 1.9, 0.9, 1.8, 1, 1.3, 1.2, 1.1, 1.3, 1.3, 1.3, 1.1, 1.1, 1.8, 1.6, 1.4,   1,   1, 1.1, 0.9},
}};

constinit const WeaponStats::Grid<float> WeaponStats::Weapon_Fire_Rate = {{
    {1.5, 1.2,   2,    6, 1,  7,    6, 1.25, 11,   1,  8,    6,  8, 0.8, 0.9,   1, 1.35, 1.25,    9,    6},
    {1.6, 1.3, 2.3,  6.5, 1,  8,    7, 1.35, 12, 1.1,  9,    7,  9, 0.9,   1, 1.1, 1.45, 1.35,  9.5,  6.5},
    {1.7, 1.4, 2.6,    7, 1,  9,    8, 1.45, 13, 1.2, 10,    8, 10,   1, 1.1, 1.2, 1.55, 1.45,   10,    7},
    {1.8, 1.5, 2.9,  7.5, 1, 10,    9, 1.55, 14, 1.3, 11,    9, 11, 1.1, 1.2, 1.3, 1.65, 1.55, 10.5,  7.5},
    {1.9, 1.6, 3.2,    8, 1, 11,   10, 1.65, 15, 1.4, 12,   10, 12, 1.2, 1.3, 1.4, 1.75, 1.65,   11,    8},
    {  2, 1.7, 3.5,  8.5, 1, 12, 10.4, 1.75, 16, 1.5, 13,   11, 13, 1.3, 1.4, 1.5, 1.85, 1.75, 11.5,  8.5},
    {2.1, 1.8, 3.8,    9, 1, 13, 10.8, 1.85, 17, 1.6, 14, 11.5, 14, 1.4, 1.5, 1.6, 1.95, 1.85,   12,    9},
    {2.2, 1.9, 4.1,  9.5, 1, 14, 11.2, 1.95, 18, 1.7, 15,   12, 15, 1.5, 1.6, 1.7, 2.05, 1.95, 12.5,  9.5},
    {2.3,   2, 4.4,   10, 1, 15, 11.6, 2.05, 19, 1.8, 16, 12.5, 16, 1.6, 1.7, 1.8, 2.15, 2.05,   13,   10},
    {2.4, 2.1, 4.7, 10.5, 1, 16,   12, 2.15, 20, 1.9, 17,   13, 17, 1.7, 1.8, 1.9, 2.25, 2.15, 13.5, 10.5},
}};
// clang-format on
