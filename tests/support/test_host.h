/*
 * Answers HTTP requests on a loopback port from a table that the test fills. One thread takes
 * connections one at a time, records each request and looks up its path, while the test sets
 * answers and reads the requests from its own thread; a mutex guards what they share.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmora {

// A web server on loopback that gives the answers a test has set, and 404 otherwise.
class TestHost {
 public:
  // The status of an answer that never comes.
  static constexpr int kSilent = 0;

  TestHost() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one, which getsockname reads back
    // below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0) throw std::runtime_error("No port");
    getsockname(_listener, generic, &size);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
      for (int client = 0; (client = accept(_listener, nullptr, nullptr)) >= 0;) Answer(client);
    });
  }

  ~TestHost() {
    // Wakes the thread out of accept, which then fails and ends its loop. The close waits for the
    // join, so that the thread cannot accept on a descriptor number that has been reused.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    for (const int client : _keptWaiting) close(client);
  }

  int Port() const { return _port; }
  std::string Url(const std::string& path = "") const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

  // Each of the headers ends in "\r\n".
  void Serve(const std::string& path, const std::string& body, int status = 200, const std::string& headers = "") {
    const std::lock_guard lock(_mutex);
    _answers[path] = status == kSilent ? "" : Write(status, headers, body);
  }

  // As they came, head and body.
  std::vector<std::string> Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
  }

 private:
  static std::string Write(int status, const std::string& headers, const std::string& body) {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
  }

  // A request is small enough to arrive in one piece.
  void Answer(int client) {
    std::string request(size_t{64} << 10, '\0');
    request.resize(static_cast<size_t>(std::max<ssize_t>(0, recv(client, request.data(), request.size(), 0))));
    const size_t pathStart = request.find(' ') + 1;
    // "GET /terms?lang=en HTTP/1.1" gives "/terms". A failed or empty read gives an empty path,
    // and the empty request is still recorded.
    const std::string path = request.substr(pathStart, request.find_first_of(" ?", pathStart) - pathStart);

    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    const std::string answer = _answers.contains(path) ? _answers[path] : Write(404, "", "Nothing here");
    // Left open, so that the client goes on waiting until the destructor closes it.
    if (answer.empty()) return _keptWaiting.push_back(client);
    // Without the flag, a client that has hung up could end the test program with SIGPIPE.
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }

  int _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::map<std::string, std::string> _answers;
  std::vector<std::string> _requests;
  std::vector<int> _keptWaiting;
  std::thread _thread;
};

}  // namespace Velmora
