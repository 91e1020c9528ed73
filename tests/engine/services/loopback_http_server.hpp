#pragma once
// A one-thread HTTP server on 127.0.0.1 for web tests: every connection gets the same fixed
// bytes, or, when silent, nothing at all until the server stops.
#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace engine::testing {

class LoopbackHttpServer {
 public:
  // nullopt: accept connections and never answer them.
  explicit LoopbackHttpServer(std::optional<std::string> response);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& path = "/") const;

  static std::string Response(int status, const std::string& body);

 private:
  void Serve();

  std::optional<std::string> response_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace engine::testing
