/*
 * Turns the command line into options and the run into an exit status: 2 for a bad command line, 0
 * after printing help, otherwise what Run returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "fletchmoor: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  return app::GameApp(std::move(parsed.options)).Run();
}
