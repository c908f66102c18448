// The browser's HTTP client: emscripten_fetch (the page's XMLHttpRequest), whose callbacks run on
// the main thread between frames. What the browser decides and our code cannot:
// - redirects are followed by the browser, up to its own limit (maxRedirects is not enforced);
// - there is no separate connection time: totalSeconds bounds the whole transfer;
// - TLS is the browser's, always verified;
// - another origin answers only when its server allows it (CORS); a refusal looks like a failed
//   connection (status 0), so the error and a console line say so.
// The size cap is ours: an answer that announces or grows past maxBytes is cancelled and fails.
// file:// addresses read the page's own file system (the packed assets) at once.
#include "platform/net/HttpClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/Engine.h"

namespace {
// emscripten_fetch_close frees the fetch but leaves its XMLHttpRequest running, whose handlers
// then write into the freed fetch and call back with it. A fetch closed before its end is first
// cut loose from its request and the request aborted.
EM_JS(void, AbortRequestOf, (unsigned id), {
  var xhr = Fetch.xhrs[id - 1];
  if (!xhr) return;
  xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
  xhr.abort();
});

constexpr unsigned short kFetchDone = 4;  // the request's readyState once it has ended

void Close(emscripten_fetch_t* fetch) {
  fetch->userData = nullptr;
  if (fetch->readyState != kFetchDone) AbortRequestOf(fetch->id);
  emscripten_fetch_close(fetch);
}

std::string TooLarge(std::size_t maxBytes) {
  return "the answer is larger than " + std::to_string(maxBytes) + " bytes";
}

struct Running {
  emscripten_fetch_t* fetch = nullptr;  // null once closed
  std::shared_ptr<HttpTransfer> transfer;
  std::size_t maxBytes = 0;
  std::string url;
};

// Reads a file of the page's file system, as curl reads a file address: status 0.
HttpResponse ReadFile(const std::string& url, std::size_t maxBytes) {
  HttpResponse r;
  std::ifstream in(url.substr(std::strlen("file://")), std::ios::binary);
  if (!in) {
    r.error = "cannot read " + url;
    return r;
  }
  std::string body;
  body.resize(maxBytes + 1);
  in.read(body.data(), static_cast<std::streamsize>(body.size()));
  body.resize(static_cast<std::size_t>(in.gcount()));
  if (body.size() > maxBytes) {
    r.error = TooLarge(maxBytes);
    return r;
  }
  r.ok = true;
  r.body = std::move(body);
  return r;
}
}  // namespace

struct HttpClient::Impl {
  std::vector<std::unique_ptr<Running>> running;

  static void Finish(Running& run, HttpResponse response) {
    run.transfer->response_ = std::move(response);
    run.transfer->done_ = true;
    if (run.fetch) {
      Close(run.fetch);
      run.fetch = nullptr;
    }
  }

  static void OnSuccess(emscripten_fetch_t* fetch) {
    auto* run = static_cast<Running*>(fetch->userData);
    if (!run) return;
    HttpResponse r;
    r.status = fetch->status;
    if (static_cast<std::size_t>(fetch->numBytes) > run->maxBytes) {
      r.error = TooLarge(run->maxBytes);
    } else if (r.status < 200 || r.status > 299) {
      r.error = "HTTP status " + std::to_string(r.status);
    } else {
      r.ok = true;
      r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    Finish(*run, std::move(r));
  }

  static void OnError(emscripten_fetch_t* fetch) {
    auto* run = static_cast<Running*>(fetch->userData);
    if (!run) return;
    HttpResponse r;
    r.status = fetch->status;
    if (fetch->status == 0) {
      r.error =
          "the browser could not fetch it (no network, a time-out, or another origin that does not allow "
          "this page by CORS)";
      emscripten_log(EM_LOG_WARN, "quillfen: the browser refused or could not reach %s: %s", run->url.c_str(),
                     "a server of another origin must allow this page by CORS");
    } else {
      r.error = "HTTP status " + std::to_string(fetch->status);
    }
    Finish(*run, std::move(r));
  }

  static void OnProgress(emscripten_fetch_t* fetch) {
    auto* run = static_cast<Running*>(fetch->userData);
    if (!run) return;
    const auto seen = static_cast<std::size_t>(std::max(fetch->totalBytes, fetch->dataOffset + fetch->numBytes));
    if (seen > run->maxBytes) {
      HttpResponse r;
      r.status = fetch->status;
      r.error = TooLarge(run->maxBytes);
      Finish(*run, std::move(r));
    }
  }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
  for (auto& run : impl_->running)
    if (run->fetch) Close(run->fetch);
}

HttpClient& HttpClient::current() { return Engine::Current().Service<HttpClient>(); }

std::shared_ptr<const HttpTransfer> HttpClient::Get(const std::string& url, const HttpLimits& limits) {
  auto transfer = std::make_shared<HttpTransfer>();
  if (!IsAllowedAddress(url)) {
    transfer->response_.error = "not an http, https or file address";
    transfer->done_ = true;
    return transfer;
  }
  if (url.starts_with("file://")) {
    transfer->response_ = ReadFile(url, limits.maxBytes);
    transfer->done_ = true;
    return transfer;
  }
  auto run = std::make_unique<Running>();
  run->transfer = transfer;
  run->maxBytes = limits.maxBytes;
  run->url = url;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned>(std::max(1.0, limits.totalSeconds * 1000.0));
  attr.onsuccess = Impl::OnSuccess;
  attr.onerror = Impl::OnError;
  attr.onprogress = Impl::OnProgress;
  attr.userData = run.get();
  run->fetch = emscripten_fetch(&attr, url.c_str());
  impl_->running.push_back(std::move(run));
  return transfer;
}

// The callbacks finish transfers between frames; Poll only lets go of the finished ones.
void HttpClient::Poll() {
  std::erase_if(impl_->running, [](const auto& r) { return r->transfer->done(); });
}

// A page cannot block: this only polls.
void HttpClient::Wait(int) { Poll(); }

std::size_t HttpClient::active() const {
  return static_cast<std::size_t>(
      std::count_if(impl_->running.begin(), impl_->running.end(), [](const auto& r) { return !r->transfer->done(); }));
}
