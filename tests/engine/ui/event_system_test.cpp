/*
 * Feeds pointer events to the EventSystem and checks which control they reach. A scene builds
 * boxes with buttons or a toggle, the events go through Process, and the tests look at click
 * counts, value changes, tints and the finger ids reported as being over the UI. Raycast is also
 * asked directly which graphic is on top at a point. Screen points have y down while element
 * positions have y up, so the two must be converted when a case is added.
 */
#include "engine/ui/event_system.hpp"

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::UiScene;

// At 1920 x 1080 one reference unit is one pixel and the centre is (960, 540).
constexpr Vec2 kOnA{960, 540};   // button A: (0, 0), 200 x 100
// The element's y of 300 points up, so on the screen it is 540 - 300 = 240; x is 960 + 500 = 1460.
constexpr Vec2 kOnB{1460, 240};  // button B: (500, 300), 200 x 100
constexpr Vec2 kOnNothing{100, 1000};

// Builds a list of events by chaining: Add returns the object itself, so
// Touches().Began(p).Ended(p) holds two events in that order. The finger is 0 unless a case names
// another.
struct Touches {
  std::vector<PointerEvent> events;
  Touches& Began(Vec2 p, int finger = 0) { return Add(finger, p, PointerPhase::kBegan); }
  Touches& Moved(Vec2 p, int finger = 0) { return Add(finger, p, PointerPhase::kMoved); }
  Touches& Ended(Vec2 p, int finger = 0) { return Add(finger, p, PointerPhase::kEnded); }
  Touches& Canceled(Vec2 p, int finger = 0) { return Add(finger, p, PointerPhase::kCanceled); }
  Touches& Add(int finger, Vec2 p, PointerPhase phase) {
    events.push_back({finger, p, phase});
    return *this;
  }
};

struct ButtonScene : UiScene {
  ButtonScene() {
    a = &AddButton("a", {0, 0}, clicks_a);
    b = &AddButton("b", {500, 300}, clicks_b);
  }
  Button& AddButton(std::string name, Vec2 position, int& counter) {
    Image& image = Box(std::move(name), position, {200, 100}, {1, 1, 1, 1});
    Button& button = image.gameObject().AddComponent<Button>();
    // The handler keeps a reference to the counter, which is a member of the scene, so a
    // ButtonScene must not be copied or moved once it is built.
    button.onClick.Add(this, [&counter] { ++counter; });
    return button;
  }
  // Each event of the list in its own frame, as touches arrive.
  void Play(const Touches& touches) {
    for (const PointerEvent& e : touches.events) {
      // Passes a span of one event per call. The callback collects the fingers that landed on the
      // UI; the table expects an id once per press that begins there, and none for a finger that
      // merely slides onto a button.
      world.System<EventSystem>().Process({&e, 1}, [this](int id) { over_ui.push_back(id); });
    }
  }
  Button* a = nullptr;
  Button* b = nullptr;
  int clicks_a = 0;
  int clicks_b = 0;
  std::vector<int> over_ui;
};

struct PressCase {
  const char* name;
  Touches touches;
  int clicks_a;
  int clicks_b;
  std::vector<int> over_ui;
};

// Lets GoogleTest print the case's name in a failure in place of a dump of its bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class ButtonPresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(ButtonPresses, ClickOnlyWhenLiftedOverTheControlThatWasPressed) {
  ButtonScene scene;
  scene.Play(GetParam().touches);
  EXPECT_EQ(scene.clicks_a, GetParam().clicks_a);
  EXPECT_EQ(scene.clicks_b, GetParam().clicks_b);
  EXPECT_EQ(scene.over_ui, GetParam().over_ui);
}

// The columns after the touches are clicks on A, clicks on B and the reported finger ids. Sliding
// off and back still clicks, because the press stays with A while the finger is away. Lifting on B
// after pressing A clicks neither, since the pressed control and the one under the lift differ.
// The fingers 3 and 5 hold separate presses, so they may end in either order.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonPresses,
    ::testing::Values(
        PressCase{"tap", Touches().Began(kOnA).Ended(kOnA), 1, 0, {0}},
        PressCase{"slide_off_and_lift",
                  Touches().Began(kOnA).Moved(kOnNothing).Ended(kOnNothing),
                  0,
                  0,
                  {0}},
        PressCase{"slide_off_and_back",
                  Touches().Began(kOnA).Moved(kOnNothing).Moved(kOnA).Ended(kOnA),
                  1,
                  0,
                  {0}},
        PressCase{"began_elsewhere", Touches().Began(kOnNothing).Moved(kOnA).Ended(kOnA), 0, 0, {}},
        PressCase{"began_on_a_lifted_on_b", Touches().Began(kOnA).Ended(kOnB), 0, 0, {0}},
        PressCase{"cancelled", Touches().Began(kOnA).Canceled(kOnA), 0, 0, {0}},
        PressCase{"two_fingers",
                  Touches().Began(kOnA, 3).Began(kOnB, 5).Ended(kOnB, 5).Ended(kOnA, 3),
                  1,
                  1,
                  {3, 5}},
        // A finger that began again without ending drops its old press.
        PressCase{"began_twice", Touches().Began(kOnA).Began(kOnB).Ended(kOnA), 0, 0, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Buttons, LabelChildPressesItsButton) {
  ButtonScene scene;
  Text& label = scene.Element("label", {0, 0}, {150, 60}, &scene.a->gameObject())
                    .gameObject()
                    .AddComponent<Text>();
  label.text = "Buy";
  // The ray stops at the label, the top-most graphic at that point, and not at the button; the
  // click below therefore has to find its way from the label up to the button on the parent.
  EXPECT_EQ(scene.world.System<EventSystem>().Raycast(kOnA), &label);
  scene.Play(Touches().Began(kOnA).Ended(kOnA));
  EXPECT_EQ(scene.clicks_a, 1);
}

TEST(Buttons, NotInteractableSwallowsThePressWithoutClicking) {
  ButtonScene scene;
  scene.a->SetInteractable(false);
  scene.Play(Touches().Began(kOnA).Ended(kOnA));
  EXPECT_EQ(scene.clicks_a, 0);
  // The finger is still reported as over the UI, so a greyed-out button keeps the press from
  // whatever lies beneath.
  EXPECT_EQ(scene.over_ui, std::vector<int>{0});
}

TEST(Buttons, DisabledImageAndButtonLetThePressThrough) {
  ButtonScene scene;
  scene.a->SetEnabled(false);
  // The image is what a ray can hit, so with it off the press finds nothing here and no finger id
  // is reported, unlike a button that is merely not interactable.
  scene.a->gameObject().GetComponent<Image>()->SetEnabled(false);
  scene.Play(Touches().Began(kOnA).Ended(kOnA));
  EXPECT_EQ(scene.clicks_a, 0);
  EXPECT_TRUE(scene.over_ui.empty());
}

TEST(Buttons, PressedAndDisabledTintsMultiplyTheGraphic) {
  ButtonScene scene;
  Image& image = *scene.a->gameObject().GetComponent<Image>();
  EventSystem& events = scene.world.System<EventSystem>();
  // Hands the whole list over in one call, and with a null callback, as these checks do not need
  // the finger ids.
  auto play = [&](const Touches& t) { events.Process(t.events, nullptr); };

  play(Touches().Began(kOnA));
  EXPECT_TRUE(scene.a->isPressed());
  EXPECT_EQ(image.stateTint(), scene.a->pressedColor);
  const Color pressed = scene.Draw().PixelAt(960, 540);
  // The image is white, so the pixel shows the pressed tint itself, with a red of 200/255 or about
  // 0.78.
  EXPECT_NEAR(pressed.r, 200 / 255.0f, 0.01f);
  // Sliding off restores the normal tint without ending the press, which is why moving back
  // darkens the button again with no new press.
  play(Touches().Moved(kOnNothing));
  EXPECT_EQ(image.stateTint(), scene.a->normalColor);
  play(Touches().Moved(kOnA));
  EXPECT_EQ(image.stateTint(), scene.a->pressedColor);
  play(Touches().Ended(kOnA));
  EXPECT_EQ(image.stateTint(), scene.a->normalColor);
  EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));  // the game's own tint is left alone

  scene.a->SetInteractable(false);
  // The tint follows the switch at once, with no event or frame in between.
  EXPECT_EQ(image.stateTint(), scene.a->disabledColor);
}

TEST(Buttons, HandlerMayDestroyItsOwnButton) {
  ButtonScene scene;
  // Runs alongside the counting handler added by AddButton, so the click has to be counted even
  // though the button is destroyed while its own event is being raised.
  scene.a->onClick.Add(&scene, [&] { scene.world.Destroy(&scene.a->gameObject()); });
  scene.Play(Touches().Began(kOnA).Ended(kOnA));
  scene.world.Tick(1.0f / 60);
  // The second tap goes to the same spot after the world has ticked, and both counts stay at 1
  // because nothing is left there. scene.a is not used again after the first tap.
  scene.Play(Touches().Began(kOnA).Ended(kOnA));
  EXPECT_EQ(scene.clicks_a, 1);
  EXPECT_TRUE(scene.over_ui.size() == 1);
}

// Raycasts find the top-most element that catches presses.
struct StackScene : UiScene {
  // On the screen back covers x 560 to 1360 and y 140 to 940, while front and child are both
  // centred on (960, 540), front hiding the smaller child.
  StackScene() {
    back = &Box("back", {0, 0}, {800, 800}, {1, 1, 1, 1});
    front = &Box("front", {0, 0}, {200, 200}, {1, 1, 1, 1});
    child = &Box("child", {0, 0}, {100, 100}, {1, 1, 1, 1}, &back->gameObject());
  }
  Graphic* Hit(Vec2 p) { return world.System<EventSystem>().Raycast(p); }
  Image* back = nullptr;
  Image* front = nullptr;
  Image* child = nullptr;
};

TEST(Raycasts, LaterSiblingOverEarlierOverParent) {
  StackScene scene;
  // The child is deeper in the tree, yet front wins: everything under back comes before back's
  // later sibling.
  EXPECT_EQ(scene.Hit({960, 540}), scene.front);  // front is a later sibling of back
  EXPECT_EQ(scene.Hit({960, 300}), scene.back);
  EXPECT_EQ(scene.Hit(kOnNothing), nullptr);
  scene.front->gameObject().SetActive(false);
  EXPECT_EQ(scene.Hit({960, 540}), scene.child);
  // Takes the graphic out of raycasts while it stays active, so the ray goes on to the parent.
  scene.child->raycastTarget = false;
  EXPECT_EQ(scene.Hit({960, 540}), scene.back);
  // Front is inactive and child is no target by now, so with back's group closed to rays nothing
  // at all is left to hit.
  scene.back->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(scene.Hit({960, 540}), nullptr);
}

TEST(Raycasts, HigherCanvasWinsWhateverTheOrderOfCreation) {
  StackScene scene;
  Canvas& low = scene.AddCanvas("low", -5);
  Image& under = scene.Box("under", {0, 0}, {1000, 1000}, {1, 1, 1, 1}, &low.gameObject());
  EXPECT_EQ(scene.Hit({960, 540}), scene.front);
  // The canvas was created last but lost while its order was -5; raising the order alone is enough
  // to put it in front.
  low.sortingOrder = 5;
  EXPECT_EQ(scene.Hit({960, 540}), &under);
  low.gameObject().SetActive(false);
  EXPECT_EQ(scene.Hit({960, 540}), scene.front);
}

TEST(Raycasts, CollapsedElementCatchesNothing) {
  StackScene scene;
  scene.front->transform().SetLocalScale({0, 0, 1});
  // The point asked for is the very centre that front shrinks to, so a zero scale has to be
  // refused outright and not just miss by distance. The child behind it then answers.
  EXPECT_EQ(scene.Hit({960, 540}), scene.child);
}

struct ToggleScene : UiScene {
  ToggleScene() {
    Image& background = Box("toggle", {0, 0}, {100, 100}, {1, 1, 1, 1});
    checkmark = &Box("check", {0, 0}, {60, 60}, {0, 0, 0, 1}, &background.gameObject());
    toggle = &background.gameObject().AddComponent<Toggle>();
    toggle->graphic = checkmark;
    // Set after the graphic is assigned, so the checkmark starts hidden, and before the handler is
    // added, so changes starts empty.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.Add(this, [this](bool on) { changes.push_back(on); });
  }
  void Tap() {
    const std::vector<PointerEvent> tap{{0, {960, 540}, PointerPhase::kBegan},
                                        {0, {960, 540}, PointerPhase::kEnded}};
    // Press and lift travel in a single Process call, so one call is enough for a full tap.
    world.System<EventSystem>().Process(tap, nullptr);
  }
  Image* checkmark = nullptr;
  Toggle* toggle = nullptr;
  std::vector<bool> changes;
};

TEST(Toggles, TapFlipsAndShowsTheCheckmark) {
  ToggleScene scene;
  EXPECT_FALSE(scene.checkmark->enabled());
  scene.Tap();  // lands on the background
  EXPECT_TRUE(scene.toggle->isOn());
  EXPECT_TRUE(scene.checkmark->enabled());
  scene.Tap();  // lands on the checkmark, which belongs to the toggle too
  EXPECT_FALSE(scene.toggle->isOn());
  EXPECT_EQ(scene.changes, (std::vector<bool>{true, false}));
}

TEST(Toggles, SettingTheSameValueOrWithoutNotifyRaisesNothing) {
  ToggleScene scene;
  // The toggle is already off, so this is no change. The next call turns it on silently, which
  // makes the following SetIsOn(true) no change either; just the last call, from on to off,
  // reaches the handler.
  scene.toggle->SetIsOn(false);
  scene.toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(scene.checkmark->enabled());
  scene.toggle->SetIsOn(true);
  EXPECT_TRUE(scene.changes.empty());
  scene.toggle->SetIsOn(false);
  EXPECT_EQ(scene.changes, std::vector<bool>{false});
}

}  // namespace
}  // namespace engine
