// The switcher's navigator and tap.
#include "orvane/puzzle/PuzzleEntitySwitcher.h"

namespace Orvane::Puzzle {

// StartVariant may already have run, in which case the guard it kept is passed on as soon as the
// navigator exists.
void PuzzleEntitySwitcher::InitObserver(IPuzzleEntity& puzzleEntity, Core::ISceneStarter&) {
  m_navigator = std::make_unique<CPuzzleNavigator<SwitchPuzzleEntityEv>>(m_event, puzzleEntity);
  if (m_puzzleable) m_navigator->SetPuzzleable(m_puzzleable);
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
}

// Together with InitObserver this links guard and navigator in either order: whichever of the two
// calls comes second makes the connection.
void PuzzleEntitySwitcher::StartVariant(Core::ISceneStarter&, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  if (m_navigator) m_navigator->SetPuzzleable(&puzzleable);
}

void PuzzleEntitySwitcher::OnTap() {
  if (m_navigator) m_navigator->Navigate();
}

}  // namespace Orvane::Puzzle
