#pragma once
// Runs the built game program with arguments and captures its exit status and output.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs a command (the program first, looked up in PATH) and waits for it.
inline ProgramResult RunCommand(const std::vector<std::string>& argv) {
  std::string command;
  for (const auto& a : argv) command += ShellQuote(a) + " ";
  command += "2>&1";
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

inline ProgramResult RunProgram(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {FLETCHMOOR_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv);
}

// Starts a program (looked up in PATH) with extra environment entries ("NAME=value"), its output
// going to `log`; returns its process id without waiting for it. The program dies with the test,
// so a test that aborts leaves nothing running.
inline pid_t SpawnProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                          const std::string& log) {
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

}  // namespace testsupport
