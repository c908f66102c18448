// The HTTP client against a loopback server and the file system: answers, failures and every
// limit end as a done transfer with a reason, within the limits given.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/TestEnvironment.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"

namespace {
// Short limits, so the slow cases end quickly.
constexpr HttpLimits kShort{1, 0.4, 1024, 5};

// Waits until the transfer is done and returns its response. The transfer is held in a static, so
// the reference is good until the next Fetch replaces it; check one response before fetching
// another.
const HttpResponse& Fetch(HttpClient& client, const std::string& url, const HttpLimits& limits = kShort) {
  static std::shared_ptr<const HttpTransfer> transfer;
  transfer = client.Get(url, limits);
  // A limit of its own, well above those in kShort, so a client that fails to finish gives a
  // failed test and not a hang.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!transfer->done() && std::chrono::steady_clock::now() < giveUp) client.Wait(20);
  EXPECT_TRUE(transfer->done()) << url;
  return transfer->response();
}
}  // namespace

TEST(HttpClientTest, AnswersAndFailuresOfALoopbackServer) {
  Engine engine;
  LoopbackServer server;
  server.Serve("/ok", "hello");
  server.Serve("/missing", "no", 404);
  server.Serve("/broken", "oops", 500);
  // Twice the 1024 bytes that kShort allows.
  server.Serve("/big", std::string(2048, 'x'));
  server.Redirect("/loop", "/loop");
  server.Redirect("/hop", "/ok");
  HttpClient client;

  const HttpResponse& ok = Fetch(client, server.Url("/ok"));
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "hello");

  struct Case {
    const char* path;
    const char* error;
  };
  for (const Case& c : {Case{"/missing", "HTTP status 404"}, Case{"/broken", "HTTP status 500"},
                        Case{"/big", "larger than 1024 bytes"}, Case{"/loop", "redirect"}}) {
    const HttpResponse& r = Fetch(client, server.Url(c.path));
    EXPECT_FALSE(r.ok) << c.path;
    // The server does send a body with its 404 and 500 answers, but a failed response must not
    // pass it on.
    EXPECT_TRUE(r.body.empty()) << c.path;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
  }
  EXPECT_EQ(server.Hits("/loop"), 6);  // the first request and five redirects

  // A single redirect is followed, and the caller sees the final answer as if it had asked for it
  // directly.
  const HttpResponse& hop = Fetch(client, server.Url("/hop"));
  EXPECT_TRUE(hop.ok);
  EXPECT_EQ(hop.body, "hello");
}

TEST(HttpClientTest, AServerThatNeverAnswersEndsAtTheTimeLimit) {
  Engine engine;
  LoopbackServer server;
  server.Held("/never", "late");
  HttpClient client;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse& r = Fetch(client, server.Url("/never"));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Timeout"), std::string::npos) << r.error;
  EXPECT_LT(seconds, 4.0);  // ended by the 0.4 s limit, not by the server's release after 5 s
  // A transfer that ran out of time must also leave the client's count of active ones.
  EXPECT_EQ(client.active(), 0u);
}

TEST(HttpClientTest, FileAddressesAndRefusedSchemes) {
  Engine engine;
  TempFolder dir;
  const auto file = dir.path() / "doc.json";
  // The stream is a temporary, destroyed at the end of this statement, so the text is written and
  // the file closed before the client opens it.
  std::ofstream(file) << "{}";
  HttpClient client;
  const HttpResponse& local = Fetch(client, "file://" + file.string());
  EXPECT_TRUE(local.ok) << local.error;
  EXPECT_EQ(local.body, "{}");
  // A file that does not exist ends as a failed response, like an HTTP error.
  EXPECT_FALSE(Fetch(client, "file://" + (dir.path() / "absent.json").string()).ok);

  // Covers other schemes, an http address with a space in it and an empty address, all with the
  // same message.
  for (const char* url :
       {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "javascript:alert(1)", "http://127.0.0.1/a b", ""}) {
    auto t = client.Get(url, kShort);
    // There is no Wait before this check: such an address has to be refused inside Get, which
    // still returns a finished transfer and not a null pointer.
    ASSERT_TRUE(t->done()) << url;
    EXPECT_FALSE(t->response().ok) << url;
    EXPECT_EQ(t->response().error, "not an http, https or file address") << url;
  }
}

// Background requests that hang take their few slots and no more: a foreground request queued
// after them still runs, nothing starts on Get, and a queue past its bound refuses at once.
TEST(HttpClientTest, HangingBackgroundRequestsHoldUpNoOtherAndTheQueueIsBounded) {
  Engine engine;
  LoopbackServer server;
  server.Held("/hang", "late");
  server.Serve("/ok", "hello");
  HttpClient client;
  HttpLimits background = kShort;
  background.totalSeconds = 30;
  background.background = true;
  std::vector<std::shared_ptr<const HttpTransfer>> hanging;
  for (int i = 0; i < 10; ++i) hanging.push_back(client.Get(server.Url("/hang"), background));
  EXPECT_EQ(server.Hits("/hang"), 0);  // queued, not started
  const HttpResponse& ok = Fetch(client, server.Url("/ok"));
  EXPECT_TRUE(ok.ok) << ok.error;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (server.Hits("/hang") < static_cast<int>(HttpClient::kMaxBackground) &&
         std::chrono::steady_clock::now() < giveUp)
    client.Wait(20);
  for (int i = 0; i < 5; ++i) client.Wait(20);
  EXPECT_EQ(server.Hits("/hang"), static_cast<int>(HttpClient::kMaxBackground));
  EXPECT_EQ(client.active(), hanging.size());

  while (client.active() < HttpClient::kMaxQueued + HttpClient::kMaxBackground)
    hanging.push_back(client.Get(server.Url("/hang"), background));
  auto refused = client.Get(server.Url("/ok"));
  ASSERT_TRUE(refused->done());
  EXPECT_EQ(refused->response().error, "too many requests waiting");
}
