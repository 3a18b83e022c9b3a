/*
 * Binds the hit and field messages to handlers that each append one line to `received`, so a test
 * can compare the whole sequence. Registration happens while namespace-scope objects are
 * initialised; Describe then ties each message name to a handler.
 */
#include "support/MessageRecorder.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/common/MessageNames.h"

namespace kestrom::testing {

namespace {
// The variable is wanted for its initialiser, which puts the probe into the registry under
// kClassName.
[[maybe_unused]] const bool kRegistered =
    engine::ComponentRegistry::Instance().Register<MessageRecorder>(MessageRecorder::kClassName);
}

void MessageRecorder::Describe(engine::ComponentDescriptor<MessageRecorder>& d) {
  // The argument types are those of the real receivers (CoreSystem, BuffSystem, the bullets).
  d.Operation(msg::TakeDamage, &MessageRecorder::Number<msg::TakeDamage>)
      .Operation(msg::HitBack, &MessageRecorder::Number<msg::HitBack>)
      .Operation(msg::HitStop, &MessageRecorder::Plain<msg::HitStop>)
      .Operation(msg::HitElectric, &MessageRecorder::Number<msg::HitElectric>)
      .Operation(msg::AddBuff, &MessageRecorder::Whole<msg::AddBuff>)
      .Operation(msg::RemoveBuffByID, &MessageRecorder::Whole<msg::RemoveBuffByID>)
      .Operation(msg::ReboundBullet, &MessageRecorder::Plain<msg::ReboundBullet>)
      .Operation(msg::Light, &MessageRecorder::Plain<msg::Light>)
      .Operation(msg::OilDissolve, &MessageRecorder::Plain<msg::OilDissolve>)
      .Operation(msg::AcidDissolve, &MessageRecorder::Plain<msg::AcidDissolve>)
      .Operation(msg::WaterToOil, &MessageRecorder::Number<msg::WaterToOil>)
      .Operation(msg::WaterElectric, &MessageRecorder::Sender<msg::WaterElectric>);
}

}  // namespace kestrom::testing
