// The typewriter's queue and reveal.
#include "orvane/generic/CTypeWriter.h"

#include "engine/render/Grapheme.h"

namespace Orvane::Generic {

CTypeWriter::CTypeWriter(float duration) : m_timer(duration) {}

void CTypeWriter::SetDuration(float duration) { m_timer = Core::Timer(duration); }

void CTypeWriter::AddText(const std::string& text) { m_texts.push_back(text); }

bool CTypeWriter::Write(float dt, std::string& txt) {
  if (m_curChars.empty()) {
    if (m_texts.empty()) {
      txt.clear();
      return false;
    }
    const std::string text = std::move(m_texts.front());
    m_texts.pop_front();
    // One character is what a reader sees as one: a letter with its accents, a whole emoji.
    for (size_t i = 0; i < text.size();) {
      const size_t next = Engine::NextGraphemeBoundary(text, i);
      m_curChars.push_back(text.substr(i, next - i));
      i = next;
    }
    txt = m_curText;
    return true;
  }
  if (!m_timer.UpdateTimer(dt)) {
    m_curText += m_curChars.front();
    m_curChars.pop_front();
    m_timer.Reset();
  }
  txt = m_curText;
  return true;
}

void CTypeWriter::Clear() {
  m_texts.clear();
  m_curChars.clear();
  m_curText.clear();
}

}  // namespace Orvane::Generic
