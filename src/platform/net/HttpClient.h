#pragma once
// GETs over libcurl, advanced from the main loop: Get queues a transfer (it touches no other
// transfer), Poll starts queued ones as slots free and moves every running one on without blocking
// (its owner calls it once a frame), and a transfer's response is read once it is done. One client
// per engine (current()); tests may make their own.
//
// What a frame spends here stays bounded whatever the servers do: at most `kMaxRunning` transfers
// run at once, of which at most `kMaxBackground` are background ones (fire-and-forget calls that
// must never hold up a request somebody waits for); queued foreground requests start before queued
// background ones, and at most `kMaxQueued` wait. A Get past that is done at once, failed.
//
// Every transfer is bounded and checked, whatever its caller asks:
// - only http, https and file addresses; redirects go to http or https only, at most
//   `maxRedirects` of them;
// - TLS peers and host names are verified;
// - the connection must be made within `connectSeconds` and the whole answer within
//   `totalSeconds`;
// - a body over `maxBytes` is cut off and fails.
// A transfer fails (ok false, with a one-line reason in `error`) on any of these, on a network
// error and on an HTTP status outside 200..299. Nothing here writes to the log.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct HttpLimits {
  double connectSeconds = 10;
  double totalSeconds = 30;
  std::size_t maxBytes = 1024 * 1024;
  long maxRedirects = 5;
  // Fire-and-forget: waits behind every foreground request and takes at most kMaxBackground slots.
  bool background = false;
};

struct HttpResponse {
  bool ok = false;
  long status = 0;  // the HTTP status; 0 for file addresses and failed connections
  std::string body;
  std::string error;
};

class HttpTransfer {
 public:
  bool done() const { return done_; }
  // Meaningful once done.
  const HttpResponse& response() const { return response_; }

 private:
  friend class HttpClient;
  bool done_ = false;
  HttpResponse response_;
};

class HttpClient {
 public:
  static constexpr std::size_t kMaxRunning = 8;
  static constexpr std::size_t kMaxBackground = 4;
  static constexpr std::size_t kMaxQueued = 256;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The current engine's client.
  static HttpClient& current();

  // Queues a GET; an address of another scheme, or one past a full queue, is done at once, failed.
  std::shared_ptr<const HttpTransfer> Get(const std::string& url, const HttpLimits& limits = {});
  // Starts queued transfers into free slots, moves every running one on without blocking and
  // finishes those that ended.
  void Poll();
  // Blocks until a transfer has something to do or `milliseconds` pass, then polls. For tests and
  // tools that have nothing else to do meanwhile.
  void Wait(int milliseconds);
  // Transfers not yet done: running and queued.
  std::size_t active() const;

  // True for the schemes a transfer may start with.
  static bool IsAllowedAddress(const std::string& url);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
