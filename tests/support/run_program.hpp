#pragma once
// Runs the built game program with arguments and captures its exit status and output.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace testsupport {

struct ProgramResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

inline std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline ProgramResult RunProgram(const std::vector<std::string>& args) {
  std::string command = ShellQuote(FLETCHMOOR_BINARY);
  for (const auto& a : args) command += " " + ShellQuote(a);
  command += " 2>&1";
  ProgramResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

}  // namespace testsupport
