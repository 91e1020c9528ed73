/*
 * Parses the JSON text of an input script into a list of timed entries, strictly: the first
 * mistake rejects the whole script with a message naming the entry. Parse checks the text as a
 * whole and passes each array element to ParseEntry, which checks the frame and picks a parser by
 * the key it finds. Those parsers append to the shared entry list and report mistakes by throwing
 * BadEntry, which Parse catches. One JSON entry may yield no, one or two script entries, so each
 * carries the index of its source.
 */
#include "engine/input/input_script.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside the parser only; Parse turns it into the error message.
struct BadEntry : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The index is left for Parse to fill in, since the parsers do not know it.
InputScript::Entry EventAt(long frame, const InputEvent& event) {
  InputScript::Entry entry;
  entry.frame = frame;
  entry.event = event;
  return entry;
}

// Strictness turns a misspelt optional key into an error: with "withn" in place of "within", a tap
// would otherwise run with the default wait. It also refuses entries that mix kinds, such as
// "finger" with "tap".
void RequireOnlyKeys(const json& entry, std::initializer_list<std::string_view> allowed) {
  for (const auto& [key, value] : entry.items()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || key == a;
    if (!known) throw BadEntry("unknown key \"" + key + "\"");
  }
}

// Positions must stay finite as the game's floats hold them: 1e39 would reach the physics as
// infinity.
float RequireNumber(const json& entry, const char* key) {
  // Presence is checked first because reading a missing key of a const JSON object is undefined.
  if (!entry.contains(key)) throw BadEntry(std::string("missing \"") + key + "\"");
  if (!entry[key].is_number()) throw BadEntry(std::string("\"") + key + "\" must be a number");
  const float value = entry[key].get<float>();
  if (!std::isfinite(value)) throw BadEntry(std::string("\"") + key + "\" must be a finite number of pixels");
  return value;
}

// The caller must have made sure that the key exists; there is no check here.
std::int64_t RequireInteger(const json& entry, const char* key) {
  // The test is on the JSON type, so 1.0 is refused although it is a whole number.
  if (!entry[key].is_number_integer()) {
    throw BadEntry(std::string("\"") + key + "\" must be an integer");
  }
  // Integers beyond 64 bits come as unsigned or float from the JSON reader and fail above.
  if (entry[key].is_number_unsigned() && entry[key].get<std::uint64_t>() > INT64_MAX) {
    // The reader stores non-negative integers as unsigned, so 9223372036854775808, one above
    // INT64_MAX, gets this far and would turn negative in the conversion below.
    throw BadEntry(std::string("\"") + key + "\" is out of range");
  }
  return entry[key].get<std::int64_t>();
}

// Both bounds are allowed values.
std::int64_t RequireIntegerIn(const json& entry, const char* key, std::int64_t low, std::int64_t high) {
  const std::int64_t value = RequireInteger(entry, key);
  if (value < low || value > high) {
    throw BadEntry(std::string("\"") + key + "\" must be from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return value;
}

bool RequireBool(const json& entry, const char* key) {
  if (!entry.contains(key)) throw BadEntry(std::string("missing \"") + key + "\"");
  if (!entry[key].is_boolean())
    throw BadEntry(std::string("\"") + key + "\" must be true or false");
  return entry[key].get<bool>();
}

void ParseFinger(const json& entry, long frame, std::vector<InputScript::Entry>& out) {
  RequireOnlyKeys(entry, {"frame", "finger", "phase", "x", "y"});
  InputEvent event;
  event.finger = RequireIntegerIn(entry, "finger", 0, InputScript::kMaxFinger);
  if (!entry.contains("phase")) throw BadEntry("missing \"phase\"");
  if (!entry["phase"].is_string()) throw BadEntry("\"phase\" must be a string");
  const std::string phase = entry["phase"].get<std::string>();
  // Read before the phase is examined, so every finger entry needs a valid x and y, a stationary
  // one too.
  event.position = {RequireNumber(entry, "x"), RequireNumber(entry, "y")};
  if (phase == "began") {
    event.kind = InputEvent::Kind::kFingerDown;
  } else if (phase == "moved") {
    event.kind = InputEvent::Kind::kFingerMove;
  } else if (phase == "ended") {
    event.kind = InputEvent::Kind::kFingerUp;
  } else if (phase == "cancelled") {
    event.kind = InputEvent::Kind::kFingerCancel;
  } else if (phase == "stationary") {
    // A finger that rests produces no event. The entry is accepted after the same checks but adds
    // nothing to the list.
    return;
  } else {
    throw BadEntry("unknown phase \"" + phase +
                   "\" (expected began, moved, stationary, ended or cancelled)");
  }
  out.push_back(EventAt(frame, event));
}

void ParseMouse(const json& entry, long frame, std::vector<InputScript::Entry>& out) {
  RequireOnlyKeys(entry, {"frame", "mouse", "down", "x", "y"});
  const std::int64_t button = RequireInteger(entry, "mouse");
  if (button < 0 || button > 2) throw BadEntry("\"mouse\" must be 0, 1 or 2");
  const bool down = RequireBool(entry, "down");
  InputEvent press{.kind = down ? InputEvent::Kind::kMouseDown : InputEvent::Kind::kMouseUp};
  press.button = static_cast<int>(button);
  // Either coordinate makes both required: an x alone fails with a missing "y".
  if (entry.contains("x") || entry.contains("y")) {
    press.position = {RequireNumber(entry, "x"), RequireNumber(entry, "y")};
    // The move goes in ahead of the button, so the pointer is in place first. A release at (40,
    // 60) becomes a move to (40, 60) and then the release there.
    out.push_back(EventAt(frame, {.kind = InputEvent::Kind::kMouseMove, .position = press.position}));
  }
  out.push_back(EventAt(frame, press));
}

void ParseTap(const json& entry, long frame, std::vector<InputScript::Entry>& out) {
  RequireOnlyKeys(entry, {"frame", "tap", "within"});
  // The type test comes first in the condition, because get<std::string> throws on other types.
  if (!entry["tap"].is_string() || entry["tap"].get<std::string>().empty()) {
    throw BadEntry("\"tap\" must be the name of a button");
  }
  InputScript::Entry tap;
  tap.frame = frame;
  tap.tap = entry["tap"].get<std::string>();
  // Without the key, the entry keeps its default wait.
  if (entry.contains("within")) {
    const std::int64_t within = RequireInteger(entry, "within");
    if (within < 0 || within > INT32_MAX) throw BadEntry("\"within\" must be a number of frames from 0 to 2147483647");
    // The limit above makes this conversion exact even where long has 32 bits.
    tap.within = static_cast<long>(within);
  }
  out.push_back(std::move(tap));
}

// The caller passes the frame of the entry before, which is the lowest frame allowed here. Frames
// 5, 5, 7 are accepted, so several events can share a frame, while 5, 4 is refused.
void ParseEntry(const json& entry, long previous_frame, std::vector<InputScript::Entry>& out) {
  if (!entry.is_object()) throw BadEntry("must be an object");
  if (!entry.contains("frame")) throw BadEntry("missing \"frame\"");
  const std::int64_t frame = RequireIntegerIn(entry, "frame", 0, INT32_MAX);
  if (frame < previous_frame) {
    throw BadEntry("frame " + std::to_string(frame) + " comes after frame " +
                   std::to_string(previous_frame) + "; frames must not decrease");
  }
  const long f = static_cast<long>(frame);
  // The first key found picks the parser, and that parser's key list then rejects the keys of the
  // other kinds.
  if (entry.contains("finger")) {
    ParseFinger(entry, f, out);
  } else if (entry.contains("mouse")) {
    ParseMouse(entry, f, out);
  } else if (entry.contains("tap")) {
    ParseTap(entry, f, out);
  } else if (entry.contains("key")) {
    RequireOnlyKeys(entry, {"frame", "key"});
    if (!entry["key"].is_string()) throw BadEntry("\"key\" must be a string");
    if (entry["key"] != "back") throw BadEntry("unknown key name (only \"back\" exists)");
    out.push_back(EventAt(f, {.kind = InputEvent::Kind::kBack}));
  } else if (entry.contains("focus")) {
    RequireOnlyKeys(entry, {"frame", "focus"});
    out.push_back(EventAt(f, {.kind = InputEvent::Kind::kFocus, .focused = RequireBool(entry, "focus")}));
  } else {
    throw BadEntry("needs one of \"finger\", \"mouse\", \"tap\", \"key\" or \"focus\"");
  }
}

}  // namespace

std::string InputScript::TooLargeMessage(std::uintmax_t bytes) {
  return "input script: " + std::to_string(bytes) + " bytes is more than the " + std::to_string(kMaxBytes) +
         " a script may have";
}

InputScript::ParseResult InputScript::Parse(std::string_view json_text) {
  // Checked before parsing, so an oversized text costs no parsing work.
  if (json_text.size() > kMaxBytes) return {std::nullopt, TooLargeMessage(json_text.size())};
  const json root = json::parse(json_text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error shows up as a discarded value. Empty text ends here as
  // well, while an empty array is valid and gives a script without entries.
  if (root.is_discarded()) return {std::nullopt, "input script: not valid JSON"};
  if (!root.is_array()) return {std::nullopt, "input script: must be a JSON array of entries"};

  InputScript script;
  long previous_frame = 0;
  for (size_t i = 0; i < root.size(); ++i) {
    // Marks where this element's entries will begin, as their number is known only after parsing.
    const size_t first = script.entries_.size();
    try {
      ParseEntry(root[i], previous_frame, script.entries_);
    } catch (const BadEntry& e) {
      // The entries gathered so far are dropped with the local script; the caller gets only the
      // message.
      return {std::nullopt, "input script: entry " + std::to_string(i) + ": " + e.what()};
    }
    // Gives all entries of one element its position in the array. If element 0 is a mouse press
    // with coordinates and element 1 is stationary, the list holds two entries with index 0 and
    // goes on with index 2.
    for (size_t e = first; e < script.entries_.size(); ++e) script.entries_[e].index = i;
    // ParseEntry has already shown this to be an integer from 0 to INT32_MAX, so reading it again
    // cannot throw or lose digits.
    previous_frame = root[i]["frame"].get<long>();
  }
  return {std::move(script), ""};
}

}  // namespace engine
