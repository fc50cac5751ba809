// HTTP GET over libcurl's multi interface, stepped once a frame by Poll() and never blocking the
// game. Only http and https are fetched, redirects included, with a time-out and a size cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class HttpClient {
 public:
  using RequestId = uint64_t;

  enum class Outcome {
    Success,
    ConnectionError,      // no connection, lost connection or time-out
    ProtocolError,        // HTTP status >= 400, a refused scheme or redirect, a malformed reply
    DataProcessingError,  // a body over the size cap or one that could not be decoded
  };
  struct Options {
    double timeoutSeconds = 20;            // for the whole transfer
    size_t maxBytes = 2 * 1024 * 1024;     // of body
  };
  struct Result {
    Outcome outcome = Outcome::ConnectionError;
    long status = 0;  // the last HTTP status received; 0 when none
    std::string body;  // bytes, complete on success
    std::string error;  // empty on success
  };

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET. A URL that is not http or https is done at once, with a protocol error.
  RequestId Get(const std::string& url, Options options);
  RequestId Get(const std::string& url) { return Get(url, Options()); }
  // Advances every transfer as far as it can go without waiting.
  void Poll();
  // The result once the request is done, handed over once (the request is then forgotten);
  // nothing while it runs or for an unknown id.
  std::optional<Result> Take(RequestId id);
  // Stops a request; its result is never given.
  void Cancel(RequestId id);
  size_t RunningCount() const;

 private:
  struct Request;
  void Finish(Request& request, int curlCode);

  void* m_multi;  // CURLM*, kept out of this header
  RequestId m_nextId = 1;
  std::map<RequestId, std::unique_ptr<Request>> m_requests;
};

}  // namespace Engine
