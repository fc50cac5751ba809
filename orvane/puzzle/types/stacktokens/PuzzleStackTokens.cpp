// The stack tokens puzzle: building the board from its stacks and answering the tokens' pick-ups
// and drops through the rules.
#include "orvane/puzzle/types/stacktokens/PuzzleStackTokens.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxData.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/stacktokens/StackTokenUnit.h"
#include "orvane/puzzle/types/stacktokens/StackTokensRules.h"
#include "orvane/puzzle/types/stacktokens/TokenStack.h"

namespace Orvane::Puzzle {

namespace {

// The stacks below the puzzle that are active as far as the puzzle itself (which may not be shown
// yet), in hierarchy order.
std::vector<TokenStack*> ActiveStacks(Engine::SceneObject* root) {
  std::vector<TokenStack*> stacks;
  for (TokenStack* stack : root->GetComponents<TokenStack>(Engine::Search::All)) {
    bool active = stack->IsEnabled();
    for (Engine::SceneObject* o = stack->GetSceneObject(); active && o && o != root; o = o->GetParent())
      active = o->IsActiveSelf();
    if (active) stacks.push_back(stack);
  }
  return stacks;
}

// The tokens in the order the board numbers them: stack by stack, each from the bottom up; null
// with `error` when an entry names no token or a token lies in two stacks.
std::vector<StackTokenUnit*> TokensOf(const std::vector<TokenStack*>& stacks, std::string& error) {
  std::vector<StackTokenUnit*> tokens;
  std::map<const StackTokenUnit*, const TokenStack*> seen;
  for (const TokenStack* stack : stacks) {
    for (size_t i = stack->m_units.size(); i-- > 0;) {
      StackTokenUnit* unit = stack->m_units[i];
      if (!unit) {
        error = stack->GetSceneObject()->GetPath() + ": m_units entry " + std::to_string(i) + " names no StackTokenUnit";
        return {};
      }
      if (auto [it, added] = seen.emplace(unit, stack); !added) {
        error = "the token " + unit->GetSceneObject()->GetPath() + " is listed in the m_units of both " +
                it->second->GetSceneObject()->GetPath() + " and " + stack->GetSceneObject()->GetPath();
        return {};
      }
      tokens.push_back(unit);
    }
  }
  return tokens;
}

}  // namespace

RulesJson PuzzleStackTokens::AuthoredStart(std::string& error) const {
  Engine::SceneObject* root = GetSceneObject();
  const std::vector<TokenStack*> stacks = ActiveStacks(root);
  if (stacks.empty()) {
    error = "no active TokenStack below";
    return nullptr;
  }
  const std::vector<StackTokenUnit*> tokens = TokensOf(stacks, error);
  if (!error.empty()) return nullptr;
  // A token outside every stack could never be laid anywhere, so the puzzle could never be solved.
  for (StackTokenUnit* unit : root->GetComponents<StackTokenUnit>(Engine::Search::All))
    if (std::find(tokens.begin(), tokens.end(), unit) == tokens.end()) {
      error = "the token " + unit->GetSceneObject()->GetPath() + " is in no active stack's m_units";
      return nullptr;
    }
  RulesJson state;
  state["stacks"] = RulesJson::array();
  size_t next = 0;
  for (const TokenStack* stack : stacks) {
    RulesJson on = RulesJson::array();
    for (size_t i = 0; i < stack->m_units.size(); ++i) on.push_back(next++);
    const Engine::Vec2 at = stack->GetSceneObject()->GetRect()->GetAnchoredPosition();
    state["stacks"].push_back({{"at", {at.x, at.y}}, {"room", stack->m_maxUnit}, {"tokens", std::move(on)}});
  }
  state["tokens"] = RulesJson::array();
  for (const StackTokenUnit* unit : tokens) state["tokens"].push_back({{"levels", unit->m_correctIndexesInStack}});
  // The rules refuse what they cannot play (a stack over its capacity, a capacity below 1, no token).
  const RulesRead<RulesJson> read = StackTokensRules().ReadState(state);
  if (!read.value) {
    error = read.error;
    return nullptr;
  }
  return *read.value;
}

void PuzzleStackTokens::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_inert = true;
  m_board = StackTokensBoard();
  m_stacks.clear();
  m_units.clear();
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  std::string error;
  const RulesJson start = AuthoredStart(error);
  if (start.is_null()) {
    Engine::Log::Error("PuzzleStackTokens: " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
    return;
  }
  m_board = *StackTokensRules().StateFromJson(start).value;
  m_stacks = ActiveStacks(GetSceneObject());
  m_units = TokensOf(m_stacks, error);
  m_inert = false;
  for (size_t i = 0; i < m_stacks.size(); ++i) m_stacks[i]->InitTokenStack(*this, static_cast<int32_t>(i));
  for (size_t i = 0; i < m_units.size(); ++i) m_units[i]->InitTokenUnit(*this, static_cast<int32_t>(i));
  RefreshGrabs();
}

void PuzzleStackTokens::UpdateVariant(float dt) {
  for (StackTokenUnit* unit : m_units) unit->UpdateUnit(dt);
}

bool PuzzleStackTokens::CanDrag(StackTokenUnit& unit) {
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay() || unit.Index() < 0) return false;
  const auto token = static_cast<size_t>(unit.Index());
  if (!m_board.StackOf(token)) return true;
  // The unit's own drag has just begun while it still lies on its stack.
  for (const TokenStack* stack : m_stacks)
    if (stack->IsAnyUnitsMoving(&unit)) return false;
  if (!m_board.TakeOff(token)) return false;
  RefreshGrabs();
  return true;
}

std::optional<Engine::Vec2> PuzzleStackTokens::OnEndDrag(StackTokenUnit& unit, Engine::Vec2 dropped) {
  if (m_inert || unit.Index() < 0) return std::nullopt;
  const std::optional<size_t> to = m_board.NearestWithRoom(dropped);
  // Every token taken off a stack left room behind it, so a stack with room is always found.
  const std::optional<Engine::Vec2> landing = to ? m_stacks[*to]->AddUnit(unit) : std::nullopt;
  if (!landing) {
    Engine::Log::Error("PuzzleStackTokens: " + GetSceneObject()->GetPath() + ": no stack has room for " +
                       unit.GetSceneObject()->GetPath());
    return std::nullopt;
  }
  if (!m_dropSound.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(Audio::SfxData(m_dropSound));
  RefreshGrabs();
  return landing;
}

bool PuzzleStackTokens::LayOn(const StackTokenUnit& unit, const TokenStack& stack) {
  if (m_inert || unit.Index() < 0 || stack.Index() < 0) return false;
  return m_board.Lay(static_cast<size_t>(unit.Index()), static_cast<size_t>(stack.Index()));
}

int32_t PuzzleStackTokens::GetStackIndex(const StackTokenUnit& unit) const {
  if (m_inert || unit.Index() < 0) return -1;
  const std::optional<size_t> stack = m_board.StackOf(static_cast<size_t>(unit.Index()));
  return stack ? static_cast<int32_t>(*stack) : -1;
}

void PuzzleStackTokens::ForgetLevels(const StackTokenUnit& unit) {
  if (unit.Index() >= 0 && static_cast<size_t>(unit.Index()) < m_board.m_tokens.size())
    m_board.m_tokens[static_cast<size_t>(unit.Index())].m_levels.clear();
}

void PuzzleStackTokens::RefreshGrabs() {
  for (size_t i = 0; i < m_units.size(); ++i) m_units[i]->SetGrabbable(m_board.IsTop(i));
}

}  // namespace Orvane::Puzzle
