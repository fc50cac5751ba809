// Opens web links in the player's browser. Only http and https links are opened, so authored or
// downloaded text can never make the game start a program or open a local file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class LinkOpener {
 public:
  // Starts a program given its argument list (the program's name first) without waiting for it;
  // false when it could not be started.
  using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

  // The default launcher starts the program found on PATH through posix_spawnp, with no shell.
  LinkOpener();
  explicit LinkOpener(Launcher launcher);
  // Opens nothing and only logs each link it would open; for play-tests without a desktop.
  static LinkOpener Headless();

  // Opens the link, or logs a warning and opens nothing when it is not a plain http or https link.
  // Returns whether it was opened (headless: whether it would have been).
  bool Open(const std::string& url);

  static bool IsOpenable(const std::string& url);

 private:
  Launcher m_launcher;  // empty: headless
};

}  // namespace Engine
