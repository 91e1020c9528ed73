/*
 * Holds the shapes and colours that tell one piece of gear from the next, in one constant table
 * each for helmets, bows, spears, shurikens and axes. A row's position is its item id, so
 * inserting or reordering rows changes the look of the ids after it. Rows fill their struct by
 * position, which is why a helmet with a visor but neither accent nor plume still spells out
 * kNoColor twice. Outside code reaches the tables only through the StyleOf functions at the end,
 * which pass the id to Item and return a reference to the row.
 */
#include "content/art/gear_styles.hpp"

#include <array>

#include "content/art/gear_art.hpp"
#include "content/art/palette.hpp"

namespace content::art {
namespace {
namespace p = palette;
using engine::Color;

constexpr Color kLeather = Color::Rgb(132, 88, 52), kLeatherDark = Color::Rgb(88, 56, 34);
// Tables share these colours, so changing one repaints unrelated gear: kIronDark is a helmet trim,
// the dark wood of bow 6, a spear butt and the darker metal of an axe.
constexpr Color kIron = Color::Rgb(150, 156, 166), kIronDark = Color::Rgb(70, 74, 84);
constexpr Color kBronze = Color::Rgb(196, 132, 64), kBronzeDark = Color::Rgb(124, 78, 36);
// The shaded partner of p::kGold on gold gear such as helmets 16 and 31, bow 5 and axe 3.
constexpr Color kGoldDark = Color::Rgb(176, 126, 30);
constexpr Color kSilver = Color::Rgb(222, 226, 234);
// Lighter than true black, which leaves Tone something to darken: Tone(kBlack, 0.5f) on spear 10
// goes halfway to zero, about (26, 25, 29).
constexpr Color kBlack = Color::Rgb(52, 50, 58);
constexpr Color kBone = Color::Rgb(236, 226, 198);
constexpr Color kRed = Color::Rgb(196, 44, 40), kBlue = Color::Rgb(52, 96, 186), kPurple = Color::Rgb(116, 62, 160);
// Colours with no dark partner of their own get one from Tone: Tone(kTeal, 0.6f) keeps 60% of each
// channel, so (40, 150, 150) becomes (24, 90, 90).
constexpr Color kTeal = Color::Rgb(40, 150, 150), kGreen = Color::Rgb(60, 150, 70), kWhite = Color::Rgb(238, 238, 230);
constexpr Color kRuby = Color::Rgb(230, 40, 70), kSapphire = Color::Rgb(70, 150, 255), kEmerald = Color::Rgb(60, 220, 120);
constexpr Color kAmber = Color::Rgb(255, 170, 40), kFrost = Color::Rgb(190, 232, 255);
constexpr Color kVerdigris = Color::Rgb(86, 168, 140), kSteelBlue = Color::Rgb(96, 122, 170);
constexpr Color kCopper = Color::Rgb(200, 96, 56), kOlive = Color::Rgb(128, 128, 60), kNavy = Color::Rgb(40, 56, 110);
constexpr Color kRose = Color::Rgb(230, 120, 160), kOrange = Color::Rgb(240, 140, 40);
constexpr Color kSky = Color::Rgb(120, 190, 230), kMint = Color::Rgb(160, 230, 200), kLime = Color::Rgb(150, 200, 60);
// These three and the three below are the tips of bows 1 to 6, in that order. Spears 9, 10 and 11
// take kVoid, kFire and kGearStylesIce for their heads, so bow and spear change together.
constexpr Color kFire = Color::Rgb(255, 120, 50), kGearStylesIce = Color::Rgb(150, 220, 255), kVenom = Color::Rgb(130, 230, 80);
constexpr Color kVoid = Color::Rgb(190, 120, 255), kSpark = Color::Rgb(255, 220, 120), kStorm = Color::Rgb(220, 240, 255);

using H = HelmetShape;
using V = Visor;
// 32 and 33 lengthen the aim, so they carry a lens; 10 and 20 to 22 add health, so they are the
// heavy helms; 16 pays gold and is the gold crown; 17 brings bombs and wears a fuse-red band;
// 35 brings the snow and is the fur hat; the healers (see gear_tuning) wear a green gem.
const std::array<HelmetStyle, kHelmetCount> kHelmets = {{
    {H::Bare, kNoColor, kNoColor},
    {H::Cap, kLeather, kLeatherDark},
    {H::Cap, kIron, kIronDark},
    {H::Cap, kBronze, kIronDark, kNoColor, kNoColor, V::Nasal},
    {H::Kettle, kVerdigris, Tone(kVerdigris, 0.6f)},
    {H::Hood, kRed, Tone(kRed, 0.7f)},
    {H::Horned, kSteelBlue, Tone(kSteelBlue, 0.6f), kBone},
    {H::Crested, kBronze, kBronzeDark, kRed},
    {H::Spiked, kBlue, kIronDark, kIron},
    {H::Kettle, kOlive, Tone(kOlive, 0.6f), kNoColor, kRed},
    {H::GreatHelm, kIron, kIronDark, kNoColor, kNoColor, V::Bars},
    {H::Hood, kBlue, Tone(kBlue, 0.7f)},
    {H::Horned, kMint, Tone(kMint, 0.6f), kBone},
    {H::Crested, kPurple, Tone(kPurple, 0.6f), kBlue, kWhite},
    {H::Wizard, kPurple, p::kGold, kEmerald},
    {H::Crown, kSilver, Tone(kSilver, 0.7f), kSapphire},
    {H::Crown, p::kGold, kGoldDark, kRuby},
    {H::Spiked, kBlack, kRed, kAmber},
    {H::GreatHelm, kBronze, kBronzeDark, kNoColor, kRed},
    {H::Hood, kBlack, Tone(kBlack, 0.7f), kRed},
    {H::GreatHelm, kSteelBlue, kIronDark, kNoColor, kNoColor, V::Bars},
    {H::Horned, kCopper, kBlue, p::kGold, kNoColor, V::Nasal},
    {H::Crested, kSky, Tone(kSky, 0.6f), kRed, kNoColor, V::Nasal},
    {H::Kettle, kRose, Tone(kRose, 0.6f), kNoColor, kWhite},
    {H::Wizard, kBlue, kSilver, kSapphire},
    {H::Hood, kWhite, kGreen, kEmerald},
    {H::Cap, kGreen, p::kGold, kRuby},
    {H::Spiked, kOrange, Tone(kOrange, 0.6f), p::kGold},
    {H::Horned, kLime, Tone(kLime, 0.6f), kRed},
    {H::Crested, kRed, Tone(kRed, 0.6f), p::kGold, kBlack},
    {H::Wizard, kGreen, kBone, kEmerald},
    {H::GreatHelm, p::kGold, kGoldDark, kNoColor, kWhite},
    {H::Hood, kTeal, Tone(kTeal, 0.7f), kSapphire, kNoColor, V::Lens},
    {H::Cap, kTeal, kSilver, kSapphire, kNoColor, V::Lens},
    {H::Crown, kNavy, p::kGold, kEmerald, kWhite},
    {H::Fur, kWhite, kFrost, kSapphire},
}};

// Bows 1 to 6 wear the colour of their power shot; 7, which lengthens the aim, a green sight gem.
const std::array<BowStyle, kBowCount> kBows = {{
    {0.26f, false, 0.18f, p::kWood, p::kWoodDark, p::kBelt},
    {0.3f, true, 0.2f, Color::Rgb(170, 60, 40), Color::Rgb(110, 34, 24), kBlack, BowTips::Blades, kFire},
    {0.26f, true, 0.18f, Color::Rgb(200, 230, 245), Color::Rgb(110, 160, 200), kBlue, BowTips::Gems, kGearStylesIce},
    {0.34f, false, 0.2f, Color::Rgb(90, 130, 50), Color::Rgb(50, 80, 30), kLeatherDark, BowTips::Gems, kVenom},
    {0.3f, true, 0.22f, Color::Rgb(70, 40, 100), Color::Rgb(36, 20, 56), kBlack, BowTips::Blades, kVoid},
    {0.38f, false, 0.22f, p::kGold, kGoldDark, kRed, BowTips::Caps, kSpark},
    {0.28f, true, 0.18f, Color::Rgb(200, 210, 230), kIronDark, kBlue, BowTips::Blades, kStorm},
    {0.22f, false, 0.16f, kTeal, Tone(kTeal, 0.55f), p::kBelt, BowTips::Gems, kEmerald},
    {0.3f, true, 0.2f, kBone, Color::Rgb(170, 156, 120), kLeatherDark, BowTips::Caps, kIronDark},
    {0.34f, true, 0.22f, kBlack, Color::Rgb(24, 22, 28), kRed, BowTips::Gems, kRuby},
    {0.42f, true, 0.24f, kSilver, Tone(kSilver, 0.55f), p::kGold, BowTips::Blades, p::kGold},
}};

using B = BladeShape;
// 10 and 11 throw power spears (fire and ice), so their heads glow in those colours.
const std::array<SpearStyle, kSpearCount> kSpears = {{
    {p::kWood, p::kWoodDark, p::kBelt, p::kSteelDark, B::Leaf, p::kSteel, p::kSteelDark},
    {kIronDark, Tone(kIronDark, 0.6f), kRed, kBlack, B::Spike, kBlack, kIronDark},
    {p::kShaft, p::kWoodDark, kRed, kBronzeDark, B::Broad, kBronze, kBronzeDark},
    {kBlue, Tone(kBlue, 0.6f), kWhite, p::kSteelDark, B::Barbed, kSapphire, kBlue, kWhite},
    {kOlive, Tone(kOlive, 0.6f), kRed, kIronDark, B::Winged, kIron, kIronDark},
    {kBone, Color::Rgb(170, 156, 120), kLeatherDark, kBone, B::Leaf, kBone, Color::Rgb(170, 156, 120), kRed},
    {kGreen, Tone(kGreen, 0.6f), p::kBelt, p::kSteelDark, B::Trident, p::kSteel, p::kSteelDark},
    {kAmber, Tone(kAmber, 0.6f), kBlack, kGoldDark, B::Spike, p::kGold, kGoldDark},
    {kRed, Tone(kRed, 0.6f), kBlack, kIronDark, B::Barbed, kRuby, kRed, p::kGold},
    {kPurple, Tone(kPurple, 0.6f), kSilver, kSilver, B::Winged, kVoid, kPurple},
    {kBlack, Tone(kBlack, 0.5f), kFire, kRed, B::Flame, kFire, kRed, kAmber},
    {kSilver, Tone(kSilver, 0.6f), kBlue, kBlue, B::Spike, kGearStylesIce, kSapphire, kFrost},
    {kTeal, Tone(kTeal, 0.6f), p::kGold, kGoldDark, B::Broad, kSilver, kTeal},
    {p::kGold, kGoldDark, kPurple, kPurple, B::Trident, p::kGold, kPurple, kPurple},
}};

// The twist has to stay below half the angle between two points, 180 / points degrees, or an inner
// corner lines up with a point or passes it. Row 6 has 4 points, so its limit is 45 and -30 fits;
// row 8 has 3, a limit of 60, and 35 fits.
const std::array<ShurikenStyle, kShurikenCount> kShurikens = {{
    {4, 0.3f, 0, Color::Rgb(120, 128, 142), Color::Rgb(214, 220, 228), p::kSteelDark},
    {3, 0.34f, 0, kIronDark, kIron, kBlack},
    {6, 0.5f, 0, p::kSteel, kSilver, kBlue, true},
    {4, 0.26f, 25, kBlack, kRed, kRed},
    {5, 0.42f, 0, kBronzeDark, kBronze, kBlack},
    {8, 0.62f, 0, kIronDark, kSilver, kIronDark, true},
    {4, 0.36f, -30, Color::Rgb(40, 110, 70), kEmerald, kBlack},
    {6, 0.34f, 20, kGoldDark, p::kGold, kRuby},
    {3, 0.26f, 35, kPurple, kVoid, kBlack, true},
    {5, 0.3f, 15, kSapphire, kFrost, kWhite},
}};

using A = AxeBlade;
// Each row uses a different AxeBlade, so no two axes share an outline. AxeStyle has no default
// values, so a row must give all seven fields.
const std::array<AxeStyle, kAxeCount> kAxes = {{
    {p::kWood, p::kWoodDark, p::kBelt, A::Bearded, p::kSteel, p::kSteelDark, Color::Rgb(236, 240, 246)},
    {kTeal, Tone(kTeal, 0.6f), kBlack, A::Broad, kBronze, kBronzeDark, kSilver},
    {kBlack, Tone(kBlack, 0.6f), kRed, A::Double, kSilver, kIronDark, kWhite},
    {p::kShaft, p::kWoodDark, kPurple, A::Crescent, p::kGold, kGoldDark, Color::Rgb(255, 240, 180)},
    {kRed, Tone(kRed, 0.6f), kBone, A::Hatchet, kBlack, Color::Rgb(24, 22, 28), kRuby},
}};

// N comes from the table passed in, so the bounds check follows the table's size without a
// separate count to keep in step.
template <typename Style, std::size_t N>
const Style& Item(const std::array<Style, N>& items, int id) {
  // Ids are signed, so both ends are checked before the cast to an unsigned index. In a table of
  // five, 0 to 4 read their own rows, while -1 and 5 read row 0.
  return id >= 0 && id < static_cast<int>(N) ? items[static_cast<std::size_t>(id)] : items[0];
}
}  // namespace

// Tone is not constexpr, so the tables that use it may be filled only at program start; a static
// initialiser in another source file must not count on these functions.
const HelmetStyle& HelmetStyleOf(int id) { return Item(kHelmets, id); }
const BowStyle& BowStyleOf(int id) { return Item(kBows, id); }
// The shaft and the blade are separate looks that each read this row, so both need the same id to
// match.
const SpearStyle& SpearStyleOf(int id) { return Item(kSpears, id); }
const ShurikenStyle& ShurikenStyleOf(int id) { return Item(kShurikens, id); }
// Handle and head each read this row too, and likewise need the same id.
const AxeStyle& AxeStyleOf(int id) { return Item(kAxes, id); }

}  // namespace content::art
