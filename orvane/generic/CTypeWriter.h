// Reveals queued texts one character at a time, one character per timer run. Texts are UTF-8 and a
// character is a grapheme cluster, so a partly revealed text never ends inside a letter or an emoji.
#pragma once

#include <deque>
#include <string>

#include "orvane/core/Timer.h"

namespace Orvane::Generic {

class CTypeWriter {
 public:
  // `duration`: seconds per character.
  explicit CTypeWriter(float duration);
  // A new timer of that length.
  void SetDuration(float duration);

  void AddText(const std::string& text);

  // With nothing pending: false and an empty txt when no text waits; otherwise the next text
  // becomes pending and the result is true with txt = what was revealed so far (nothing new is
  // revealed in this call). With characters pending: advances the timer and, when it runs out,
  // reveals the next character and restarts it; true with txt = the revealed text.
  //
  // What is revealed is kept across texts: each queued text is appended to it, until Clear().
  bool Write(float dt, std::string& txt);

  // A text waits or characters are pending.
  bool IsTyping() const { return !m_texts.empty() || !m_curChars.empty(); }
  // Empties both queues and the revealed text.
  void Clear();

 private:
  std::deque<std::string> m_texts;
  // Each entry is one grapheme cluster's bytes.
  std::deque<std::string> m_curChars;
  Core::Timer m_timer;
  std::string m_curText;
};

}  // namespace Orvane::Generic
