// GET requests as easy handles on one curl multi handle; Poll() runs curl_multi_perform, which does
// only the work that is ready, and then collects the transfers that ended.
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Fetches URLs in the background of a loop that calls Poll; nothing moves between those calls. Get
// stores a Request under a new id and hands its easy handle to the shared multi handle. Poll
// advances the transfers and passes each ended one to Finish, which frees the handle and stores a
// Result for Take to hand out once. A request thus has either a handle, while it runs, or a
// result, once it is done. One that is neither taken nor cancelled stays in m_requests for the
// client's lifetime.
bool IsHttpUrl(const std::string& url) {
  const size_t colon = url.find("://");
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  // Schemes ignore case, so "HTTPS" is lowered to "https" before the comparison.
  for (char& c : scheme) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return scheme == "http" || scheme == "https";
}

HttpClient::Outcome OutcomeOf(CURLcode code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:  // also a redirect to a refused scheme
    case CURLE_URL_MALFORMAT:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_REMOTE_ACCESS_DENIED:
      return HttpClient::Outcome::ProtocolError;
    case CURLE_WRITE_ERROR:  // the body went over the cap
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_OUT_OF_MEMORY:
      return HttpClient::Outcome::DataProcessingError;
    // Covers failed name lookups, refused connections, TLS failures and time-outs, among others.
    default:
      return HttpClient::Outcome::ConnectionError;
  }
}

}  // namespace

// curl holds raw pointers to this object and to its errorText while the transfer runs, so it must
// keep its address until the easy handle is cleaned up. Being held through a unique_ptr ensures
// that.
struct HttpClient::Request {
  CURL* easy = nullptr;  // null once done
  size_t maxBytes = 0;
  bool overCap = false;
  std::string body;
  char errorText[CURL_ERROR_SIZE] = {};
  std::optional<Result> result;

  static size_t Receive(char* data, size_t size, size_t count, void* self) {
    Request& request = *static_cast<Request*>(self);
    const size_t bytes = size * count;
    // The body never exceeds maxBytes, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a cap of 100 and 90 bytes held, 10 more fit and 11 stop the transfer.
    if (bytes > request.maxBytes - request.body.size()) {
      request.overCap = true;
      return 0;  // any count other than the one given stops the transfer
    }
    request.body.append(data, bytes);
    return bytes;
  }
};

HttpClient::HttpClient() {
  // curl's global set-up is done once per process, however many clients are made.
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  m_multi = curl_multi_init();
  if (!m_multi) Log::Error("could not set up HTTP: curl_multi_init failed");
}

HttpClient::~HttpClient() {
  for (auto& [id, request] : m_requests) {
    if (!request->easy) continue;
    // An easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // goes last.
    curl_multi_remove_handle(m_multi, request->easy);
    curl_easy_cleanup(request->easy);
  }
  if (m_multi) curl_multi_cleanup(m_multi);
}

// Always returns an id. A request that cannot start gets its result at once, so the caller learns
// of every failure through Take.
HttpClient::RequestId HttpClient::Get(const std::string& url, Options options) {
  const RequestId id = m_nextId++;
  Request& request = *m_requests.emplace(id, std::make_unique<Request>()).first->second;
  auto failAtOnce = [&request](Outcome outcome, std::string error) {
    request.result = Result{outcome, 0, "", std::move(error)};
  };
  if (!IsHttpUrl(url)) {
    failAtOnce(Outcome::ProtocolError, "refused to fetch '" + url + "': only http and https are fetched");
    return id;
  }
  // Written as a negation so that NaN is refused along with zero and negative values. The limit of
  // one day, 86,400,000 ms, keeps the conversion below within a 32-bit long.
  if (!(options.timeoutSeconds > 0) || options.timeoutSeconds > 24 * 3600) {
    Log::Warning("HTTP time-out of " + std::to_string(options.timeoutSeconds) + " s refused; using " +
                 std::to_string(Options().timeoutSeconds) + " s");
    options.timeoutSeconds = Options().timeoutSeconds;
  }
  CURL* easy = m_multi ? curl_easy_init() : nullptr;
  if (!easy) {
    failAtOnce(Outcome::ConnectionError, "could not start a transfer for '" + url + "'");
    return id;
  }
  request.easy = easy;
  request.maxBytes = options.maxBytes;
  // Rounded up, because 0 would switch the time-out off in curl: 0.0004 s becomes 1 ms.
  const long timeoutMs = std::max(1L, static_cast<long>(std::ceil(options.timeoutSeconds * 1000)));
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // A sixth redirect ends the transfer, which OutcomeOf reports as a ProtocolError.
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  // Without this, curl's own connect limit could end an attempt before a longer time-out is
  // reached.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM, safe beside threads
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the cap then applies to the decoded body
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Brackmere/0.1");
  if (options.maxBytes > 0) {
    // Stops early when the announced length is over the cap; 0 would mean "no cap" to curl.
    constexpr curl_off_t kLargest = std::numeric_limits<curl_off_t>::max();
    // Clamped because curl_off_t is signed and a larger size_t would not fit. Bodies that announce
    // no length are stopped by Receive instead.
    const curl_off_t cap = options.maxBytes > static_cast<size_t>(kLargest) ? kLargest : static_cast<curl_off_t>(options.maxBytes);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, cap);
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorText);
  // Lets Poll get from a finished easy handle back to its Request.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    // Nulled so that the destructor and Cancel do not clean up the handle again.
    request.easy = nullptr;
    failAtOnce(Outcome::ConnectionError, "could not start a transfer for '" + url + "'");
  }
  return id;
}

void HttpClient::Poll() {
  if (!m_multi) return;
  int running = 0;
  const CURLMcode performed = curl_multi_perform(m_multi, &running);
  if (performed != CURLM_OK) Log::Error(std::string("HTTP transfers failed: ") + curl_multi_strerror(performed));
  int queued = 0;
  // Several transfers can end in one round, so the queue is read until it is empty.
  while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message does not outlive the removal of its handle: copy what is needed first.
    const CURLcode code = message->data.result;
    char* self = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &self);
    if (self) Finish(*reinterpret_cast<Request*>(self), code);
  }
}

void HttpClient::Finish(Request& request, int curlCode) {
  const CURLcode code = static_cast<CURLcode>(curlCode);
  Result result;
  // Read before the handle is cleaned up below. The status is 0 when no response arrived.
  curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &result.status);
  if (code == CURLE_OK && result.status >= 200 && result.status < 300) {
    result.outcome = Outcome::Success;
    result.body = std::move(request.body);
  } else if (code == CURLE_OK) {
    result.outcome = Outcome::ProtocolError;
    // The body of an error reply, such as a 404 page, is kept for the caller.
    result.body = std::move(request.body);
    result.error = "HTTP status " + std::to_string(result.status);
  } else if (request.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    result.outcome = Outcome::DataProcessingError;
    result.error = "the body is larger than the cap of " + std::to_string(request.maxBytes) + " bytes";
  } else {
    result.outcome = OutcomeOf(code);
    // curl may leave the buffer empty, in which case its general text for the code is used.
    result.error = request.errorText[0] ? request.errorText : curl_easy_strerror(code);
  }
  curl_multi_remove_handle(m_multi, request.easy);
  curl_easy_cleanup(request.easy);
  request.easy = nullptr;
  request.result = std::move(result);
}

// Gives nothing both for a request still running and for an id that is unknown, cancelled or
// already taken.
std::optional<HttpClient::Result> HttpClient::Take(RequestId id) {
  const auto found = m_requests.find(id);
  if (found == m_requests.end() || !found->second->result) return std::nullopt;
  // Moved out first, since erasing the entry destroys the Request.
  std::optional<Result> result = std::move(found->second->result);
  m_requests.erase(found);
  return result;
}

// Stops a running transfer or discards a result not yet taken; no result follows, and an unknown
// id is ignored.
void HttpClient::Cancel(RequestId id) {
  const auto found = m_requests.find(id);
  if (found == m_requests.end()) return;
  if (CURL* easy = found->second->easy) {
    curl_multi_remove_handle(m_multi, easy);
    curl_easy_cleanup(easy);
  }
  m_requests.erase(found);
}

size_t HttpClient::RunningCount() const {
  size_t running = 0;
  // A finished request that waits for Take has no handle and is not counted.
  for (const auto& [id, request] : m_requests) running += request->easy ? 1 : 0;
  return running;
}

}  // namespace Engine
