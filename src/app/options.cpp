/*
 * Turns the argument list into an Options value, or an error text at the first argument it can't
 * accept. Value options are looked up in a table of setters, each checking its text before writing
 * into the result, while flags are matched by name in the loop. Rules that span several options
 * are checked after the loop, so the order of arguments doesn't matter to them.
 */
#include "app/options.hpp"

#include <charconv>
#include <functional>
#include <map>

#include "engine/services/locale_parts.hpp"
#include "engine/services/url_scheme.hpp"

namespace app {
namespace {

// Succeeds only when the entire text is a number: "12a" stops at the 'a', and "", "+5" and " 5"
// don't parse. An out-of-range number has already been stored in `out` when this returns false, so
// callers parse into a local and copy it on success.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= min && out <= max;
}

// Splits at the first 'x', so "1280x720x2" fails because "720x2" is not a whole number. `w` and
// `h` change only once both sides pass.
bool ParseWindow(const std::string& text, int& w, int& h) {
  const size_t x = text.find('x');
  long long lw = 0, lh = 0;
  if (x == std::string::npos || !ParseInt(text.substr(0, x), 64, 16384, lw) ||
      !ParseInt(text.substr(x + 1), 64, 16384, lh)) {
    return false;
  }
  w = static_cast<int>(lw);
  h = static_cast<int>(lh);
  return true;
}

}  // namespace

std::string Usage() {
  return "usage: fletchmoor [--scene NAME] [--window WxH] [--fullscreen] [--data-dir DIR]\n"
         "                  [--seed N] [--headless --frames N] [--input FILE]\n"
         "                  [--screenshot FILE] [--report FILE] [--region CC] [--lang LL]\n"
         "                  [--switches-url https://...] [--spawned N]\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  using Setter = std::function<std::string(const std::string&)>;
  auto text_into = [](std::string& field) {
    return Setter([&field](const std::string& v) { field = v; return std::string(); });
  };
  // Built anew on each call because the setters hold references into this call's `result`. A
  // setter returns an empty string on success, otherwise the error text to show.
  const std::map<std::string, Setter> with_value = {
      {"--scene", text_into(o.scene)},
      {"--data-dir", [&o](const std::string& v) {
         // Empty would mean the player's own save, which a test or a tool must never reach by a typo.
         if (v.empty()) return std::string("--data-dir takes a folder, not an empty text");
         o.data_dir = v;
         return std::string();
       }},
      {"--input", text_into(o.input_script)},
      {"--screenshot", text_into(o.screenshot)},
      {"--report", text_into(o.report)},
      {"--region", [&o](const std::string& v) {
         if (!engine::IsRegionCode(v)) return "--region takes a region code such as DE or 419, not '" + v + "'";
         o.region = v;
         return std::string();
       }},
      {"--lang", [&o](const std::string& v) {
         if (!engine::IsLanguageCode(v)) return "--lang takes a language code such as ru, not '" + v + "'";
         o.lang = v;
         return std::string();
       }},
      {"--switches-url", [&o](const std::string& v) {
         // The game fetches the document over https only; say so now rather than never fetch.
         if (engine::UrlScheme(v) != "https") return "--switches-url takes an https address, not '" + v + "'";
         o.switches_url = v;
         return std::string();
       }},
      {"--window", [&o](const std::string& v) {
         if (!ParseWindow(v, o.window_width, o.window_height)) {
           return "--window takes WIDTHxHEIGHT, for example 1280x720, not '" + v + "'";
         }
         o.window_given = true;
         return std::string();
       }},
      {"--seed", [&o](const std::string& v) {
         long long n = 0;
         // The upper limit is the largest 32-bit unsigned value, so the cast below can't change
         // the number.
         if (!ParseInt(v, 0, 4294967295LL, n)) return "--seed takes a whole number, not '" + v + "'";
         o.seed = static_cast<unsigned>(n);
         return std::string();
       }},
      {"--spawned", [&o](const std::string& v) {
         long long n = 0;
         if (!ParseInt(v, 0, 1000000LL, n)) return "--spawned takes a count of enemies, 0 or more, not '" + v + "'";
         o.spawned = static_cast<int>(n);
         return std::string();
       }},
      {"--frames", [&o](const std::string& v) {
         long long n = 0;
         // Zero is refused here, which lets `frames == 0` mean that no count was given.
         if (!ParseInt(v, 1, 100000000LL, n)) return "--frames takes a positive number, not '" + v + "'";
         o.frames = static_cast<int>(n);
         return std::string();
       }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after a help request, so a bad argument later on still yields an error.
      o.help = true;
    } else if (auto it = with_value.find(arg); it != with_value.end()) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return result;
      }
      // Takes the next argument whatever it looks like: "--scene --headless" names a scene
      // "--headless" and leaves the flag unset. A repeated option overwrites its earlier value.
      result.error = it->second(args[++i]);
      if (!result.error.empty()) return result;
    } else {
      result.error = "unknown option '" + arg + "'";
      return result;
    }
  }
  if (o.headless && o.frames == 0) result.error = "--headless needs --frames N";
  return result;
}

}  // namespace app
