#pragma once
// GETs over libcurl, advanced from the main loop: Get starts a transfer, Poll moves every transfer
// on without blocking (its owner calls it once a frame), and a transfer's response is read once it
// is done. One client per engine (current()); tests may make their own.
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
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The current engine's client.
  static HttpClient& current();

  // Starts a GET; an address of another scheme is done at once, failed.
  std::shared_ptr<const HttpTransfer> Get(const std::string& url, const HttpLimits& limits = {});
  // Moves every transfer on without blocking and finishes those that ended.
  void Poll();
  // Blocks until a transfer has something to do or `milliseconds` pass, then polls. For tests and
  // tools that have nothing else to do meanwhile.
  void Wait(int milliseconds);
  std::size_t active() const;

  // True for the schemes a transfer may start with.
  static bool IsAllowedAddress(const std::string& url);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
