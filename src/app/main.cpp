#include "engine/core/log.hpp"

int main() {
  engine::Log::Info("Fletchmoor 2");
  return 0;
}
