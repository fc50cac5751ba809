// Placeholder until the method registry lands: bindings parse nowhere and call nothing.
#include "engine/content/Binding.h"

namespace Engine {

bool Binding::Invoke() const { return false; }
void InvokeAll(const std::vector<Binding>& bindings) {
  for (const Binding& b : bindings) b.Invoke();
}
bool FieldCodec<Binding>::Read(const Json&, Binding&, ReadContext& ctx) {
  ctx.Problem("bindings are not supported yet");
  return false;
}
Json FieldCodec<Binding>::Write(const Binding&, WriteContext&) { return nullptr; }

}  // namespace Engine
