/*
 * Creates the objects, components and sprites that make up a screen. AddElement is the root of the
 * element builders: it makes a child object and lays it out from a Place, and the others add an
 * Image, Text or Panel to that object. AddButton combines a board, a Button and a label, and
 * CaptionOf later finds that label by its name. The builders return references to what the world
 * holds, so callers can adjust a component after it is made. The sprite functions keep no state
 * and draw a new unit-square sprite on each call.
 */
#include "content/ui/ui_kit.hpp"

#include <cmath>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/panel.hpp"

namespace content::ui {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::VectorSprite;

constexpr Color kFrame = Color::Rgb(58, 38, 24);
constexpr Color kGlyph = Color::Rgb(250, 246, 236);
constexpr Color kGlyphOff = Color::Rgb(200, 70, 60);
// Corner radius of boards as a fraction of the unit square: round enough to read as a board,
// small enough that a stretched wide button keeps straight sides.
constexpr float kCorner = 0.07f;
// Five steps of 18 degrees make six points a corner, 24 for the whole outline.
constexpr int kCornerSteps = 5;

std::vector<Vec2> RoundedSquare(float inset) {
  std::vector<Vec2> points;
  const float r = kCorner - inset * 0.5f;
  const Vec2 centres[4] = {{1 - kCorner, kCorner}, {1 - kCorner, 1 - kCorner}, {kCorner, 1 - kCorner}, {kCorner, kCorner}};
  const float starts[4] = {-90, 0, 90, 180};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float a = (starts[corner] + 90.0f * step / kCornerSteps) * 3.14159265f / 180.0f;
      points.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  }
  return points;
}

std::shared_ptr<VectorSprite> UnitSprite() {
  auto sprite = std::make_shared<VectorSprite>();
  sprite->SetBounds({{0, 0}, {1, 1}});
  return sprite;
}

// A stretched place ignores its anchor, because the corner anchors replace it. The size is then
// added to the parent's: with size.x = -40 in a parent 400 wide, the element is 360 wide.
void ApplyPlace(engine::RectTransform& rect, const Place& place) {
  rect.anchorMin = rect.anchorMax = place.anchor;
  if (place.stretch) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
  }
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  rect.pivot = place.pivot;
}
}  // namespace

Place Fill() {
  Place place;
  // Place starts with a size of 100 x 100, which on a stretched element would stick out past the
  // parent, so it has to be cleared.
  place.size = {0, 0};
  place.stretch = true;
  return place;
}

// The canvas object gets no parent; elements are hung under it by passing it to the other
// builders.
GameObject& AddCanvas(engine::World& world, const std::string& name, int sorting_order) {
  GameObject& object = world.CreateObject(name);
  object.AddComponent<engine::Canvas>().sortingOrder = sorting_order;
  return object;
}

GameObject& AddElement(engine::World& world, GameObject& parent, const std::string& name, const Place& place) {
  GameObject& object = world.CreateObject(name, &parent.transform());
  auto& rect = object.AddComponent<engine::RectTransform>();
  ApplyPlace(rect, place);
  return object;
}

engine::Image& AddBoard(engine::World& world, GameObject& parent, const std::string& name, const Place& place,
                        Color color) {
  auto& image = AddElement(world, parent, name, place).AddComponent<engine::Image>();
  // The fill is drawn into the sprite and image.color is left alone, so giving a board another
  // fill later means assigning a new BoardSprite.
  image.sprite = BoardSprite(color);
  return image;
}

engine::Image& AddPanel(engine::World& world, GameObject& parent, const std::string& name, const Place& place,
                        Color color) {
  engine::Image& image = AddBoard(world, parent, name, place, color);
  // The Panel sits on the same object as the board's image, so the board and its children belong
  // to one panel.
  image.gameObject().AddComponent<engine::Panel>();
  return image;
}

GameObject& AddPanelGroup(engine::World& world, GameObject& parent, const std::string& name, const Place& place) {
  GameObject& group = AddElement(world, parent, name, place);
  group.AddComponent<engine::Panel>();
  return group;
}

engine::Image& AddRect(engine::World& world, GameObject& parent, const std::string& name, const Place& place,
                       Color color) {
  auto& image = AddElement(world, parent, name, place).AddComponent<engine::Image>();
  // No sprite is set here, so unlike a board's, this colour can be changed directly on the image.
  image.color = color;
  return image;
}

engine::Image& AddIcon(engine::World& world, GameObject& parent, const std::string& name, const Place& place,
                       std::shared_ptr<const VectorSprite> sprite) {
  auto& image = AddElement(world, parent, name, place).AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  // Boards may stretch with their rect, but an icon in a rect that is not square would look
  // squashed without this.
  image.preserveAspect = true;
  // Icons often lie on top of a button; as a raycast target the icon would catch the press meant
  // for the control below.
  image.raycastTarget = false;
  return image;
}

engine::Text& AddLabel(engine::World& world, GameObject& parent, const std::string& name, const Place& place,
                       const std::string& text, int font_size, engine::TextAnchor alignment, Color color) {
  auto& label = AddElement(world, parent, name, place).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = font_size;
  label.alignment = alignment;
  label.color = color;
  // A button's caption covers its whole face, so it must let presses through to the button.
  label.raycastTarget = false;
  return label;
}

// Changes the given text in place and returns it, so a call to AddLabel can be wrapped directly.
engine::Text& OverScene(engine::Text& text) {
  text.effect = kTextOverScene;
  return text;
}

engine::Button& AddButton(engine::World& world, GameObject& parent, const std::string& name, const Place& place,
                          const std::string& caption, std::function<void()> click, const ButtonLook& look) {
  // The face's object carries the Button as well, so the whole board takes the click and hiding
  // that object hides the caption too.
  engine::Image& face = AddBoard(world, parent, name, place, look.face);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.onClick.Add(&button, std::move(click));
  // An empty caption creates no child at all, which leaves the face free for an icon and makes
  // CaptionOf return null.
  if (!caption.empty()) {
    AddLabel(world, face.gameObject(), name + "Text", Fill(), caption, look.font_size, engine::TextAnchor::kMiddleCenter,
             look.text);
  }
  return button;
}

// Rebuilds the child's name from the button's present name, so "Play" looks for "PlayText".
// Renaming either object after AddButton, or moving the caption under another parent, breaks the
// lookup, as only direct children are searched.
engine::Text* CaptionOf(engine::Button& button) {
  const std::string caption = button.gameObject().name + "Text";
  for (engine::Transform* child : button.transform().children()) {
    if (child->gameObject().name == caption) return child->gameObject().GetComponent<engine::Text>();
  }
  return nullptr;
}

std::shared_ptr<const VectorSprite> BoardSprite(Color fill) {
  auto sprite = UnitSprite();
  sprite->AddPolygon(RoundedSquare(0), kFrame);
  std::vector<Vec2> inner = RoundedSquare(0.03f);
  // Shrinks the inner outline towards the centre on top of its inset: a side at 0.015 moves to
  // about 0.044, and that is the width of the frame left showing, as a fraction of the rect.
  for (Vec2& p : inner) p = {0.5f + (p.x - 0.5f) * 0.94f, 0.5f + (p.y - 0.5f) * 0.94f};
  sprite->AddPolygon(inner, fill);
  // A lighter top edge gives the board a little relief.
  std::vector<Vec2> shine;
  // The outline has points only in its corners, below 0.1 or above 0.9, so this picks the twelve
  // of the two top corners. They follow each other in the list and thus form a thin strip along
  // the top.
  for (const Vec2& p : inner) {
    if (p.y > 0.75f) shine.push_back(p);
  }
  if (shine.size() >= 3) sprite->AddPolygon(shine, Color{1, 1, 1, 0.12f});
  return sprite;
}

std::shared_ptr<const VectorSprite> FrameSprite(Color line) {
  auto sprite = UnitSprite();
  // The path runs 0.01 inside the edge and nothing is filled, so the control under the frame stays
  // visible.
  sprite->AddStroke(RoundedSquare(0.02f), 0.05f, line, true);
  return sprite;
}

std::shared_ptr<const VectorSprite> CoinSprite() {
  auto sprite = UnitSprite();
  // Discs go from the largest to the smallest, each leaving a ring of the one before it; the outer
  // one touches the edges of the square.
  sprite->AddCircle({0.5f, 0.5f}, 0.5f, Color::Rgb(160, 110, 20));
  sprite->AddCircle({0.5f, 0.5f}, 0.42f, Color::Rgb(246, 196, 60));
  sprite->AddCircle({0.5f, 0.5f}, 0.28f, Color::Rgb(255, 222, 110));
  sprite->AddStroke({{0.5f, 0.3f}, {0.5f, 0.7f}}, 0.08f, Color::Rgb(190, 140, 30));
  return sprite;
}

std::shared_ptr<const VectorSprite> SpeakerSprite(bool on) {
  auto sprite = UnitSprite();
  sprite->AddPolygon({{0.1f, 0.35f}, {0.3f, 0.35f}, {0.55f, 0.12f}, {0.55f, 0.88f}, {0.3f, 0.65f}, {0.1f, 0.65f}}, kGlyph);
  // Both states draw to the right of the cone, which ends at x = 0.55, so the speaker itself stays
  // put when the switch flips.
  if (on) {
    sprite->AddStroke({{0.68f, 0.35f}, {0.74f, 0.5f}, {0.68f, 0.65f}}, 0.06f, kGlyph);
    sprite->AddStroke({{0.8f, 0.22f}, {0.9f, 0.5f}, {0.8f, 0.78f}}, 0.06f, kGlyph);
  } else {
    sprite->AddStroke({{0.66f, 0.3f}, {0.94f, 0.7f}}, 0.08f, kGlyphOff);
    sprite->AddStroke({{0.66f, 0.7f}, {0.94f, 0.3f}}, 0.08f, kGlyphOff);
  }
  return sprite;
}

std::shared_ptr<const VectorSprite> NoteSprite(bool on) {
  auto sprite = UnitSprite();
  sprite->AddCircle({0.3f, 0.25f}, 0.13f, kGlyph);
  sprite->AddCircle({0.72f, 0.33f}, 0.13f, kGlyph);
  // Stems and beam are one stroke. Each stem stands 0.11 right of its head's centre, inside the
  // radius of 0.13, so it joins the head without a gap.
  sprite->AddStroke({{0.41f, 0.27f}, {0.41f, 0.85f}, {0.83f, 0.93f}, {0.83f, 0.35f}}, 0.07f, kGlyph);
  if (!on) sprite->AddStroke({{0.08f, 0.08f}, {0.92f, 0.92f}}, 0.09f, kGlyphOff);
  return sprite;
}

std::shared_ptr<const VectorSprite> PauseSprite() {
  auto sprite = UnitSprite();
  // The two bars mirror each other around x = 0.5, each 0.17 wide with 0.16 between them.
  sprite->AddPolygon({{0.25f, 0.15f}, {0.42f, 0.15f}, {0.42f, 0.85f}, {0.25f, 0.85f}}, kGlyph);
  sprite->AddPolygon({{0.58f, 0.15f}, {0.75f, 0.15f}, {0.75f, 0.85f}, {0.58f, 0.85f}}, kGlyph);
  return sprite;
}

std::shared_ptr<const VectorSprite> PlaySprite() {
  auto sprite = UnitSprite();
  // The triangle reaches further right than left so that its centre of mass, at x = 0.47, lies
  // near the middle of the button.
  sprite->AddPolygon({{0.28f, 0.12f}, {0.85f, 0.5f}, {0.28f, 0.88f}}, kGlyph);
  return sprite;
}

std::shared_ptr<const VectorSprite> CrossSprite() {
  auto sprite = UnitSprite();
  sprite->AddStroke({{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.14f, kGlyph);
  sprite->AddStroke({{0.2f, 0.8f}, {0.8f, 0.2f}}, 0.14f, kGlyph);
  return sprite;
}

}  // namespace content::ui
