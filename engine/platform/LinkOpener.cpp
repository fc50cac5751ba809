// Link checks and the desktop launch through xdg-open.
#include "engine/platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"

namespace Engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The link as it can be shown in a log line: control and other bytes become \xNN.
std::string Printable(std::string_view text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f) {
      shown += static_cast<char>(c);
    } else {
      const char* digits = "0123456789abcdef";
      // Byte 0x0a gives \x0a: the high four bits pick the first digit, the low four the second.
      shown += "\\x";
      shown += digits[c >> 4];
      shown += digits[c & 0xf];
    }
  }
  return shown;
}

// True means the program was started, not that it did its work: its exit status is dropped.
bool Spawn(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  std::vector<char*> argv;
  // These pointers borrow the strings in `arguments`, which must stay unchanged until the spawn
  // call returns.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Error("could not start " + arguments[0] + ": " + std::strerror(error));
    return false;
  }
  // Reaped on the side, so that the game neither waits for the browser nor collects zombies.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

LinkOpener::LinkOpener() : m_launcher(Spawn) {}

LinkOpener::LinkOpener(Launcher launcher) : m_launcher(std::move(launcher)) {}

LinkOpener LinkOpener::Headless() { return LinkOpener(Launcher()); }

bool LinkOpener::IsOpenable(const std::string& url) {
  size_t rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() == rest) return false;
  for (unsigned char c : url) {
    // Spaces, control characters and non-ASCII bytes must arrive percent-encoded. The unsigned
    // type matters: a signed char would make bytes from 0x80 up negative.
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  return true;
}

bool LinkOpener::Open(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning("refused to open link '" + Printable(url) + "': only http and https links are opened");
    return false;
  }
  Log::Info("open link " + url);
  if (!m_launcher) return true;
  // The link travels as one argument and no shell reads it, so characters such as & or ; keep no
  // special meaning.
  return m_launcher({"xdg-open", url});
}

}  // namespace Engine
