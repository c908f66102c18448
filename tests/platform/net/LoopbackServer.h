#pragma once
// An HTTP server for tests on 127.0.0.1, on a free port, in a thread of its own. Routes are
// added with on(); `Held` routes answer only when released (or after 5 s), to play a server that
// never answers. It serves at most 200 requests and stops when the test's object goes.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  LoopbackServer() {
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++hits_[req.path];
      if (++requests_ <= kMaxRequests) return httplib::Server::HandlerResponse::Unhandled;
      res.status = 503;
      return httplib::Server::HandlerResponse::Handled;
    });
    // One request per connection, so stopping never waits on a client's idle connection.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Serve(const std::string& path, std::string body, int status = 200,
             const std::string& type = "application/octet-stream") {
    server_.Get(path, [body, status, type](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, type);
    });
  }
  void Redirect(const std::string& path, const std::string& to) {
    server_.Get(path, [this, to](const httplib::Request&, httplib::Response& res) { res.set_redirect(Url(to)); });
  }
  // Answers `body` only once Release() is called (at the latest after 5 s).
  void Held(const std::string& path, std::string body) {
    server_.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      released_cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
      res.set_content(body, "text/plain");
    });
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    released_cv_.notify_all();
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }

 private:
  static constexpr int kMaxRequests = 200;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_cv_;
  bool released_ = false;
  int requests_ = 0;
  std::map<std::string, int> hits_;
};
