// A cell: its highlight, its tap, and whether the right trail holds it.
#include "orvane/puzzle/types/gridboard/GridBoardUnit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/StringExt.h"
#include "orvane/puzzle/types/gridboard/PuzzleGridBoard.h"

namespace Orvane::Puzzle {

void GridBoardUnit::InitGridBoardObject() {
  GridBoardObject::InitGridBoardObject();
  m_gridObjectId = GetSceneObject()->GetName();
  m_image.Reset(GetSceneObject()->GetComponent<Engine::Picture>());
  if (!m_image) Engine::Log::Error("GridBoardUnit " + GetSceneObject()->GetPath() + " has no picture to show its trail");
  if (Engine::Picture* image = m_image.Get()) image->SetAlpha(0.0f);
}

void GridBoardUnit::SetFocus(bool flag) {
  // A colour still fading in would bring the highlight of a freed cell back.
  if (!flag) m_tweener.Stop();
  if (Engine::Picture* image = m_image.Get()) image->SetAlpha(flag ? 1.0f : 0.0f);
  if (!flag) m_occupierId.clear();
}

void GridBoardUnit::OnTap() {
  if (m_controller) m_controller->ProcessTapUnit(*this);
}

void GridBoardUnit::OnPieceMoved(const std::string& id) {
  // Opaque first: the colour then changes from where it is at full opacity.
  if (Engine::Picture* image = m_image.Get()) image->SetAlpha(1.0f);
  m_tweener.PlayExistingTween({id});
}

bool GridBoardUnit::HasSolved() const { return Core::StringExt::IsEqual(m_occupierId, m_correctOccupierId); }

}  // namespace Orvane::Puzzle
