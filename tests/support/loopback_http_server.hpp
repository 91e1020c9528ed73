#pragma once
// A one-thread HTTP server on 127.0.0.1 for web tests: every connection gets the same fixed
// bytes, or, when silent, nothing at all until the server stops. It counts the connections it
// accepted, so a test can tell that nothing reached it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
 public:
  // nullopt: accept connections and never answer them.
  explicit LoopbackHttpServer(std::optional<std::string> response);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& path = "/") const;
  int Connections() const { return connections_; }

  static std::string Response(int status, const std::string& body);

 private:
  void Serve();

  std::optional<std::string> response_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

namespace loopback_detail {
inline constexpr int kPollMs = 10;

inline bool Readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, kPollMs) > 0;
}
}  // namespace loopback_detail

inline LoopbackHttpServer::LoopbackHttpServer(std::optional<std::string> response)
    : response_(std::move(response)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  socklen_t length = sizeof(address);
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

inline LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  thread_.join();
  close(listener_);
}

inline std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

inline std::string LoopbackHttpServer::Response(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Test\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

inline void LoopbackHttpServer::Serve() {
  std::vector<int> held;  // silent connections stay open until the end
  while (!stop_) {
    if (!loopback_detail::Readable(listener_)) continue;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    ++connections_;
    if (!response_) {
      held.push_back(client);
      continue;
    }
    std::string request;
    char buffer[1024];
    while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
      if (!loopback_detail::Readable(client)) continue;
      const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    // The client may hang up early (a body over its limit); that must not kill the test.
    size_t sent = 0;
    while (sent < response_->size()) {
      const ssize_t wrote =
          send(client, response_->data() + sent, response_->size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) break;
      sent += static_cast<size_t>(wrote);
    }
    close(client);
  }
  for (int client : held) close(client);
}

}  // namespace testsupport
