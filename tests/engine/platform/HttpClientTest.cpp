// Downloads against a small HTTP server on loopback that this test runs itself: outcomes, the size
// cap, the time-out, redirects and refused schemes. Every server serves a fixed number of
// connections within a time limit and then stops by itself.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HttpClient.h"

using namespace Engine;
using Clock = std::chrono::steady_clock;
using Outcome = HttpClient::Outcome;

namespace {

// Answers each request with what the handler makes of its head, or holds the connection without a
// word when the handler gives nothing.
class TestServer {
 public:
  using Handler = std::function<std::optional<std::string>(const std::string& head)>;

  // Binds to loopback with port 0, so the system picks a free port, which getsockname then reads
  // back. Listening starts before the thread does, so a client may connect as soon as the
  // constructor returns; its connection waits in the backlog until Serve accepts it.
  TestServer(int connections, Handler handler) : m_handler(std::move(handler)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 8) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "test server could not listen";
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this, connections] { Serve(connections); });
  }
  // The order matters: the stop flag ends any wait, the join makes sure the thread no longer uses
  // the listener, and only then is the listener closed.
  ~TestServer() {
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
  int Served() const { return m_served; }

 private:
  // One deadline covers the whole life of the server thread, not each connection.
  static constexpr auto kLifetime = std::chrono::seconds(15);

  // Waits in slices of 20 ms so that a stop request is noticed quickly, and returns false on stop
  // or deadline. A closed peer also counts as readable; the recv that follows then returns 0.
  bool Wait(int fd, Clock::time_point deadline) const {
    pollfd one{fd, POLLIN, 0};
    while (!m_stop && Clock::now() < deadline) {
      if (::poll(&one, 1, 20) > 0) return true;
    }
    return false;
  }

  // Handles connections strictly one after another, so a connection that is held open keeps the
  // next one waiting in the backlog.
  void Serve(int connections) {
    const Clock::time_point deadline = Clock::now() + kLifetime;
    for (int i = 0; i < connections && Wait(m_listener, deadline); ++i) {
      const int client = ::accept(m_listener, nullptr, nullptr);
      if (client < 0) break;
      std::string head;
      char buffer[4096];
      // A request head can arrive in several pieces, so reading goes on until the blank line that
      // ends it. The size limit and the deadline bound a head that never ends.
      while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && Wait(client, deadline)) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
      }
      if (const std::optional<std::string> response = m_handler(head)) {
        for (size_t sent = 0; sent < response->size();) {
          // send may take only part of the data, so the loop continues from what was sent.
          // MSG_NOSIGNAL turns writing to a client that has hung up, as one may on an oversized
          // body, into an error instead of a signal that would kill the test process.
          const ssize_t n = ::send(client, response->data() + sent, response->size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<size_t>(n);
        }
      } else {
        // Holds the connection without answering and discards what arrives, until the client
        // closes it, the server is stopped or the deadline passes.
        while (Wait(client, deadline) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
      }
      ::close(client);
      ++m_served;
    }
  }

  Handler m_handler;
  int m_listener = -1;
  int m_port = 0;
  // Atomic, like the counter below, because the test thread and the server thread both use it
  // without a lock.
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_served{0};
  // Declared last, so every member the thread uses is already initialized when it starts.
  std::thread m_thread;
};

// Extra headers must each bring their own line ending, as in "Location: /new\r\n", because the
// blank line that ends the head follows them directly. Connection: close makes every request,
// redirects included, use a new connection, which is what lets the server count requests.
std::string Response(const std::string& status, const std::string& body, const std::string& headers = "") {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + headers + "\r\n" +
         body;
}

// Polls as a frame loop would, with a short sleep, until the request is done (bounded).
HttpClient::Result WaitFor(HttpClient& http, HttpClient::RequestId id) {
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    // Poll moves the transfer forward and Take returns nothing until it has ended, so both are
    // needed in every round.
    http.Poll();
    if (std::optional<HttpClient::Result> result = http.Take(id)) return *result;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ADD_FAILURE() << "the request did not end";
  // After the failure is recorded a default result is returned, so the test carries on to its own
  // checks instead of hanging.
  return {};
}

// A loopback port with nothing listening on it.
int FreePort() {
  // The socket is bound to get a port number from the system but never listens, and it is closed
  // before the number is used.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace

TEST(HttpClient, ABodyArrivesWithItsStatus) {
  // Declared before the server, so it outlives the server thread that writes to it through the
  // captured reference.
  std::string requested;
  TestServer server(1, [&](const std::string& head) {
    requested = head.substr(0, head.find("\r\n"));
    return Response("200 OK", "{\"apps\":[]}");
  });
  HttpClient http;
  const HttpClient::Result result = WaitFor(http, http.Get(server.Url("/promo.json?raw=1")));
  EXPECT_EQ(result.outcome, Outcome::Success);
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "{\"apps\":[]}");
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(requested, "GET /promo.json?raw=1 HTTP/1.1");
  EXPECT_EQ(http.RunningCount(), 0u);
}

TEST(HttpClient, ErrorStatusesAreProtocolErrors) {
  for (const std::string status : {"404 Not Found", "500 Internal Server Error"}) {
    TestServer server(1, [&](const std::string&) { return Response(status, "nope"); });
    HttpClient http;
    const HttpClient::Result result = WaitFor(http, http.Get(server.Url("/missing")));
    EXPECT_EQ(result.outcome, Outcome::ProtocolError) << status;
    // stol reads the leading digits and stops at the space, so "404 Not Found" gives 404.
    EXPECT_EQ(result.status, std::stol(status)) << status;
    EXPECT_NE(result.error.find(status.substr(0, 3)), std::string::npos) << result.error;
  }
}

TEST(HttpClient, ASilentServerTimesOutAsAConnectionError) {
  TestServer server(1, [](const std::string&) { return std::nullopt; });
  HttpClient http;
  const Clock::time_point start = Clock::now();
  const HttpClient::RequestId id = http.Get(server.Url("/slow"), {.timeoutSeconds = 1});
  http.Poll();
  EXPECT_EQ(http.Take(id), std::nullopt);  // Poll came back while the server kept quiet
  const HttpClient::Result result = WaitFor(http, id);
  const double waited = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_EQ(result.outcome, Outcome::ConnectionError);
  EXPECT_FALSE(result.error.empty());
  // The lower bound leaves room for timer rounding around the one-second limit. The upper bound
  // lies below the 10 seconds WaitFor allows, so passing shows that the client's own time-out
  // ended the request.
  EXPECT_GE(waited, 0.9);
  EXPECT_LT(waited, 8.0);
}

TEST(HttpClient, NothingListeningIsAConnectionError) {
  HttpClient http;
  const HttpClient::Result result = WaitFor(http, http.Get("http://127.0.0.1:" + std::to_string(FreePort()) + "/"));
  EXPECT_EQ(result.outcome, Outcome::ConnectionError);
  EXPECT_FALSE(result.error.empty());
}

TEST(HttpClient, BodiesOverTheCapAreDataProcessingErrorsAnnouncedOrNot) {
  const std::string big(3000, 'x');
  // The chunk size is hexadecimal: bb8 is 11 * 256 + 11 * 16 + 8 = 3000, the length of the body.
  // It must change together with that length.
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + std::string("bb8\r\n") +
                              big + "\r\n0\r\n\r\n";
  struct Case {
    const char* what;
    std::string response;
    size_t cap;
    Outcome outcome;
  };
  // A Content-Length reveals the size before the body arrives, while a chunked body shows it only
  // as data comes in, so the cap is tested both ways. 2999 is one byte short and 3000 just fits:
  // the cap is inclusive.
  const Case cases[] = {
      {"announced length over the cap", Response("200 OK", big), 2999, Outcome::DataProcessingError},
      {"chunked body over the cap", chunked, 2999, Outcome::DataProcessingError},
      {"exactly the cap", Response("200 OK", big), 3000, Outcome::Success},
      {"chunked, exactly the cap", chunked, 3000, Outcome::Success},
  };
  for (const Case& c : cases) {
    TestServer server(1, [&](const std::string&) { return c.response; });
    HttpClient http;
    const HttpClient::Result result = WaitFor(http, http.Get(server.Url("/big.png"), {.maxBytes = c.cap}));
    EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.error;
    // A body over the cap is not handed out in part; the result has an empty one.
    EXPECT_EQ(result.body, c.outcome == Outcome::Success ? big : "") << c.what;
  }
}

TEST(HttpClient, RedirectsAreFollowedOnlyToWebSchemesAndOnlyFiveTimes) {
  {
    // Two connections, one for /old and one for the target. The space after "/old" makes the whole
    // path match, not just a prefix.
    TestServer server(2, [](const std::string& head) {
      return head.starts_with("GET /old ") ? Response("302 Found", "", "Location: /new\r\n") : Response("200 OK", "moved here");
    });
    HttpClient http;
    const HttpClient::Result result = WaitFor(http, http.Get(server.Url("/old")));
    EXPECT_EQ(result.outcome, Outcome::Success);
    EXPECT_EQ(result.body, "moved here");
  }
  {
    // The server answers properly, so the failure comes from the client refusing the new scheme.
    // The empty body shows that no local file was read.
    TestServer server(1, [](const std::string&) { return Response("302 Found", "", "Location: file:///etc/passwd\r\n"); });
    HttpClient http;
    const HttpClient::Result result = WaitFor(http, http.Get(server.Url("/x")));
    EXPECT_EQ(result.outcome, Outcome::ProtocolError) << result.error;
    EXPECT_EQ(result.body, "");
  }
  {
    // Allows one connection more than the six expected, so following a redirect too many would
    // show up as a count of 7.
    TestServer server(7, [](const std::string&) { return Response("302 Found", "", "Location: /again\r\n"); });
    HttpClient http;
    const HttpClient::Result result = WaitFor(http, http.Get(server.Url("/loop")));
    EXPECT_EQ(result.outcome, Outcome::ProtocolError) << result.error;
    EXPECT_EQ(server.Served(), 6);  // the first request and five redirects
  }
}

TEST(HttpClient, OtherSchemesFailAtOnceWithoutATransfer) {
  HttpClient http;
  for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "127.0.0.1/x", ""}) {
    // A refused address still gets an id, and its failure is ready at once, so callers can handle
    // it the same way as any other request.
    const HttpClient::RequestId id = http.Get(url);
    EXPECT_EQ(http.RunningCount(), 0u) << url;
    const std::optional<HttpClient::Result> result = http.Take(id);  // no Poll needed
    ASSERT_TRUE(result) << url;
    EXPECT_EQ(result->outcome, Outcome::ProtocolError) << url;
    EXPECT_FALSE(result->error.empty()) << url;
  }
}

TEST(HttpClient, CancelledAndUnfinishedRequestsAreCleanedUp) {
  // The handler never answers, so neither request can finish by itself before the cancel and the
  // count checks.
  TestServer server(2, [](const std::string&) { return std::nullopt; });
  HttpClient::RequestId cancelled = 0;
  {
    // The inner scope destroys the client before the server, while /b is still running, to
    // exercise cleanup of an unfinished transfer.
    HttpClient http;
    cancelled = http.Get(server.Url("/a"));
    http.Get(server.Url("/b"));  // still running when the client goes
    http.Poll();
    EXPECT_EQ(http.RunningCount(), 2u);
    http.Cancel(cancelled);
    // The count falls at once, without a Poll. The polls that follow check that no late result
    // turns up for the cancelled id.
    EXPECT_EQ(http.RunningCount(), 1u);
    for (int i = 0; i < 5; ++i) http.Poll();
    EXPECT_EQ(http.Take(cancelled), std::nullopt);
    http.Cancel(12345);  // unknown: nothing happens
  }
}

TEST(HttpClient, ResultsAreHandedOverOnce) {
  TestServer server(1, [](const std::string&) { return Response("200 OK", "once"); });
  HttpClient http;
  const HttpClient::RequestId id = http.Get(server.Url("/"));
  EXPECT_EQ(WaitFor(http, id).body, "once");
  // Taking a result removes it. A second Take returns the same nothing as a request still running,
  // so a caller has to remember what it has already taken.
  EXPECT_EQ(http.Take(id), std::nullopt);
}
