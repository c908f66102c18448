/*
 * Runs GETs on one curl multi handle, driven by the thread that calls Poll. Get only puts a
 * request in the foreground or background queue; Poll starts what fits, lets curl work and
 * collects finished transfers. Each request's state lives in a Running, which curl's callbacks
 * reach by raw pointer, while the caller shares only the HttpTransfer that Finish fills in.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/core/Engine.h"

namespace {
// curl_global_init is not thread-safe; the first client does it once for the process.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Held by unique_ptr because curl keeps this object's address while it runs, so it must stay put
// when the vector grows. `easy` is null while queued and again once finished.
struct Running {
  std::string url;
  HttpLimits limits;
  CURL* easy = nullptr;
  std::shared_ptr<HttpTransfer> transfer;
  std::string body;
  bool oversized = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& run = *static_cast<Running*>(user);
  const std::size_t n = size * count;
  // A body of exactly maxBytes passes. With a cap of 1000 and 900 bytes held, a chunk of 101 is
  // refused whole.
  if (run.body.size() + n > run.limits.maxBytes) {
    run.oversized = true;
    return 0;  // curl stops the transfer with a write error
  }
  run.body.append(data, n);
  return n;
}

// At least 1, because curl takes 0 as its default connect time or as no total limit: 0.0004 s
// would truncate to 0.
long Millis(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }
}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Running>> running;
  std::deque<std::unique_ptr<Running>> foreground, background;

  std::size_t RunningBackground() const {
    return static_cast<std::size_t>(
        std::count_if(running.begin(), running.end(), [](const auto& r) { return r->limits.background; }));
  }
  // Moves queued transfers into free slots, foreground ones first.
  void StartQueued() {
    while (running.size() < kMaxRunning && !foreground.empty()) {
      Start(std::move(foreground.front()));
      foreground.pop_front();
    }
    std::size_t inBackground = RunningBackground();
    // With 2 foreground transfers running and 6 background ones queued, 4 of those start and 2
    // slots stay free for foreground requests.
    while (running.size() < kMaxRunning && inBackground < kMaxBackground && !background.empty()) {
      Start(std::move(background.front()));
      background.pop_front();
      ++inBackground;
    }
  }
  void Start(std::unique_ptr<Running> run);

  void Finish(Running& run, CURLcode code) {
    HttpResponse& r = run.transfer->response_;
    curl_easy_getinfo(run.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Size comes first: when Collect stops a transfer, `code` is only a generic write error. The
    // second test covers a size announced beforehand.
    if (run.oversized || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "the answer is larger than " + std::to_string(run.limits.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      r.error = curl_easy_strerror(code);
    } else if (r.status != 0 && (r.status < 200 || r.status > 299)) {
      r.error = "HTTP status " + std::to_string(r.status);
    } else {
      // Status 0 gets here too, as a file address has no HTTP status.
      r.ok = true;
      r.body = std::move(run.body);
    }
    run.transfer->done_ = true;
    curl_multi_remove_handle(multi, run.easy);
    curl_easy_cleanup(run.easy);
    // Null marks the entry for Poll to erase; erasing it here would destroy `run` while it is in
    // use.
    run.easy = nullptr;
  }
};

void HttpClient::Impl::Start(std::unique_ptr<Running> run) {
  const HttpLimits& limits = run->limits;
  CURL* easy = run->easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, run->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // Leaves out file, so a server's redirect cannot lead to local files.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(limits.connectSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(limits.totalSeconds));
  // Refuses an announced size early; Collect enforces the cap when the size is not known in
  // advance.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  // Keeps curl from using signals for time-outs, which is unsuitable in a threaded process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, run.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, run.get());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quillfen");
  curl_multi_add_handle(multi, easy);
  // Moving the unique_ptr does not move the object, so the pointers given to curl above stay
  // valid.
  running.push_back(std::move(run));
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  // Must precede any other curl call, including the one below.
  GlobalInit();
  impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Easy handles are detached and freed before the multi handle. Queued requests have none yet.
  for (auto& run : impl_->running) {
    curl_multi_remove_handle(impl_->multi, run->easy);
    curl_easy_cleanup(run->easy);
  }
  curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::current() { return Engine::Current().Service<HttpClient>(); }

std::shared_ptr<const HttpTransfer> HttpClient::Get(const std::string& url, const HttpLimits& limits) {
  auto transfer = std::make_shared<HttpTransfer>();
  if (!IsAllowedAddress(url)) {
    transfer->response_.error = "not an http, https or file address";
    transfer->done_ = true;
    return transfer;
  }
  auto& queue = limits.background ? impl_->background : impl_->foreground;
  // Both queues share this limit; running transfers do not count towards it.
  if (impl_->foreground.size() + impl_->background.size() >= kMaxQueued) {
    transfer->response_.error = "too many requests waiting";
    transfer->done_ = true;
    return transfer;
  }
  auto run = std::make_unique<Running>();
  run->url = url;
  run->limits = limits;
  // Shared ownership lets the caller drop its pointer while the transfer goes on.
  run->transfer = transfer;
  queue.push_back(std::move(run));
  return transfer;
}

void HttpClient::Poll() {
  impl_->StartQueued();
  if (impl_->running.empty()) return;
  int still = 0;
  curl_multi_perform(impl_->multi, &still);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Running* run = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &run);
    // Finish removes the handle, which invalidates `msg`, so the result is passed by value and
    // `msg` is not touched afterwards.
    if (run) impl_->Finish(*run, msg->data.result);
  }
  // Slots freed here are filled by the next StartQueued.
  std::erase_if(impl_->running, [](const auto& r) { return r->easy == nullptr; });
}

void HttpClient::Wait(int milliseconds) {
  // Starting queued requests first lets a Get made just before be waited for; with nothing running
  // this returns at once.
  impl_->StartQueued();
  if (impl_->running.empty()) return;
  curl_multi_poll(impl_->multi, nullptr, 0, std::max(0, milliseconds), nullptr);
  Poll();
}

std::size_t HttpClient::active() const {
  return impl_->running.size() + impl_->foreground.size() + impl_->background.size();
}
