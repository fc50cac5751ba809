#include "content/WorkshopPlace.h"

#include <algorithm>

#include "content/LocalizedText.h"
#include "content/WorkshopData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"
#include "orvane/serialization/JsonDataSerializer.h"

namespace Quenby::Brackmere {

namespace {
Orvane::Serialization::JsonDataSerializer SerializerOf(const Engine::World& world) {
  return Orvane::Serialization::JsonDataSerializer(world.GetServices().storage);
}
}  // namespace

void WorkshopPlace::InitSceneController(Orvane::Core::ISceneStarter& sceneStarter) {
  if (!m_container) {
    Engine::Log::Error("WorkshopPlace on " + GetSceneObject()->GetPath() + " has no container; nothing is built");
    return;
  }
  auto serializer = SerializerOf(*GetWorld());
  std::optional<WorkshopData> saved = serializer.Load<WorkshopData>(kSaveFile);
  m_records = saved ? saved->m_puzzleEntities : m_entities;
  m_container->SetSceneId("workshop");
  m_container->Setup(sceneStarter);
  // The records live here for the whole visit: the entities keep them and change them in place.
  for (size_t i = 0; i < m_records.size(); ++i) {
    Orvane::Puzzle::IPuzzleEntity* built =
        m_container->PopulatePuzzleEntity(m_templateFolder, m_records[i], static_cast<int>(i));
    if (auto* entity = dynamic_cast<Orvane::Puzzle::PuzzleEntity*>(built))
      entity->AddPuzzleEntityObserver(this);
  }
  if (!saved) Save();
  ShowMarks();
}

void WorkshopPlace::ShowMarks() {
  if (!m_marks) return;
  int shown = 0;
  for (const auto& mark : m_marks->Children()) {
    bool solved = false;
    for (const auto& entity : m_records)
      if (const Orvane::Puzzle::PuzzleableData* p = entity.GetPuzzleable(mark->GetName())) solved |= p->m_hasSolved;
    mark->SetActive(solved);
    shown += solved ? 1 : 0;
  }
  // The grid centres its rows in the badges' box: the box is made as tall as the rows, so that from
  // its corner it grows down into the screen as badges come, rather than past the screen's edge.
  const auto* grid = m_marks->GetComponent<Engine::GridLayout>();
  Engine::RectTransform* rect = m_marks->GetRect();
  if (!grid || !rect || shown == 0) return;
  const int rows = (shown + std::max(1, grid->m_columns) - 1) / std::max(1, grid->m_columns);
  rect->m_sizeDelta.y = rows * grid->m_cellSize.y + (rows - 1) * grid->m_spacing.y;
}

void WorkshopPlace::UpdateSceneController(float dt) {
  if (m_container) m_container->UpdatePuzzleContainer(dt);
}

void WorkshopPlace::ReceiveMessage(Orvane::Puzzle::OnSolvedPuzzleableEv ev) {
  Save();
  ShowMarks();
  if (!m_status) return;
  m_status->SetText(LocalizedText("workshop_solved_" + ev.m_puzzleableId));
}

void WorkshopPlace::ReceiveMessage(Orvane::Puzzle::OnSolvedPuzzleEntityEv) { Save(); }

bool WorkshopPlace::Save() {
  WorkshopData data;
  data.m_puzzleEntities = m_records;
  auto serializer = SerializerOf(*GetWorld());
  return serializer.Save(data, kSaveFile);
}

}  // namespace Quenby::Brackmere
