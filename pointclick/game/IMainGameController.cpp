/*
 * Writes the error line for GetSubController's failed lookups, so the header needs no logging
 * include.
 */
#include "pointclick/game/IMainGameController.h"

#include "engine/core/Log.h"

namespace Orvane::PointClick {

void IMainGameController::LogMissingSubController(const std::string& fullName) {
  Engine::Log::Error("cant find sub controller in PCGameMainController, type:" + fullName);
}

}  // namespace Orvane::PointClick
