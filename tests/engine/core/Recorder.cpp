/*
 * Gives the test components their names for fields and operations, which is how messages such as
 * "Ping" find the member functions, and holds the journal they write to.
 */
#include "Recorder.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::testing {

std::vector<std::string>& Journal() {
  // Built on the first call and shared by all callers, who get a reference and can clear it.
  static std::vector<std::string> journal;
  return journal;
}

void Recorder::Describe(ComponentDescriptor<Recorder>& d) {
  d.Field("label", &Recorder::label)
      .Field("speed", &Recorder::speed)
      .Field("count", &Recorder::count)
      .Field("note", &Recorder::note)
      .Field("target", &Recorder::target)
      .Field("hideSelfOnUpdate", &Recorder::hideSelfOnUpdate);
  d.Operation("Ping", &Recorder::Ping)
      .Operation("TakeFloat", &Recorder::TakeFloat)
      .Operation("TakeInt", &Recorder::TakeInt)
      .Operation("TakeText", &Recorder::TakeText)
      .Operation("Tick", &Recorder::Tick);
}

void Recorder::Update() {
  ++updates;
  Write("update");
  // Hiding comes after the write, so "update" precedes any entry the hiding causes.
  if (hideSelfOnUpdate) object().SetActive(false);
}

void Echo::Describe(ComponentDescriptor<Echo>& d) {
  d.Operation("Ping", &Echo::Ping).Operation("Grow", &Echo::Grow);
}

KESTROM_REGISTER_COMPONENT(Recorder);
KESTROM_REGISTER_COMPONENT(Echo);

}  // namespace engine::testing
