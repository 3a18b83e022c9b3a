/*
 * Assembles a robot from a record by attaching parts, condition cards and action cards to mounts
 * found by path. One table, kMounts, drives the field registration, the lookup, the checks and the
 * removal, and its row order also links record entries to mounts by index. Initialize looks up the
 * mounts, checks them and the record, and only then attaches, so the attach methods can use mounts
 * and components without testing them. RemoveAll does its own lookup and accepts an incomplete
 * robot.
 */
#include "game/battle/InitializePlayer.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/AttachmentPointAI.h"
#include "game/battle/AttachmentPointAIThen.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/IfSlotAI.h"

namespace kestrom {

namespace {

// The kind decides which components CheckMounts demands and which one RemoveAll asks to remove its
// contents.
enum class MountKind { Part, Rule, Actions };

// One row per mount: its registered field name, its path, its kind and the member that holds its
// handle. The member pointer lets loops reach all the handles without naming them.
struct MountSpec {
  const char* field;
  const char* suffix;  // below the robot root, whose name is its side tag
  MountKind kind;
  engine::ObjectHandle InitializePlayer::*point;
};

using IP = InitializePlayer;

// In declaration order, which is also the order parts and cards go on and come off.
constexpr std::array<MountSpec, 22> kMounts = {{
    {"right_point", "/RightArm", MountKind::Part, &IP::right_point},
    {"left_point", "/LeftArm", MountKind::Part, &IP::left_point},
    {"body_point", "/Body", MountKind::Part, &IP::body_point},
    {"leg_point", "/Leg", MountKind::Part, &IP::leg_point},
    {"head_point", "/Head", MountKind::Part, &IP::head_point},
    {"back_point", "/Back", MountKind::Part, &IP::back_point},
    {"if_1_point", "/AI/ifSlot/if_slot_1", MountKind::Rule, &IP::if_1_point},
    {"if_2_point", "/AI/ifSlot/if_slot_2", MountKind::Rule, &IP::if_2_point},
    {"if_3_point", "/AI/ifSlot/if_slot_3", MountKind::Rule, &IP::if_3_point},
    {"if_4_point", "/AI/ifSlot/if_slot_4", MountKind::Rule, &IP::if_4_point},
    {"if_5_point", "/AI/ifSlot/if_slot_5", MountKind::Rule, &IP::if_5_point},
    {"if_6_point", "/AI/ifSlot/if_slot_6", MountKind::Rule, &IP::if_6_point},
    {"if_7_point", "/AI/ifSlot/if_slot_7", MountKind::Rule, &IP::if_7_point},
    {"if_8_point", "/AI/ifSlot/if_slot_8", MountKind::Rule, &IP::if_8_point},
    {"then_1_point", "/AI/thenSlot/then_slot_1", MountKind::Actions, &IP::then_1_point},
    {"then_2_point", "/AI/thenSlot/then_slot_2", MountKind::Actions, &IP::then_2_point},
    {"then_3_point", "/AI/thenSlot/then_slot_3", MountKind::Actions, &IP::then_3_point},
    {"then_4_point", "/AI/thenSlot/then_slot_4", MountKind::Actions, &IP::then_4_point},
    {"then_5_point", "/AI/thenSlot/then_slot_5", MountKind::Actions, &IP::then_5_point},
    {"then_6_point", "/AI/thenSlot/then_slot_6", MountKind::Actions, &IP::then_6_point},
    {"then_7_point", "/AI/thenSlot/then_slot_7", MountKind::Actions, &IP::then_7_point},
    {"then_8_point", "/AI/thenSlot/then_slot_8", MountKind::Actions, &IP::then_8_point},
}};

// These two must follow the table: parts fill rows 0 to 5, rules 6 to 13 and actions 14 to 21. The
// rule at index 2 therefore uses row 8, if_3_point, and row 16, then_3_point. A row added or moved
// above them shifts both numbers.
constexpr std::size_t kFirstRuleMount = 6;
constexpr std::size_t kFirstActionMount = 14;

// The record's part templates, in the order of the part mounts above.
constexpr std::array<std::optional<TemplateRef> DataPlayer::*, 6> kPartTemplates = {
    &DataPlayer::right_slot_id, &DataPlayer::left_slot_id, &DataPlayer::body_slot_id,
    &DataPlayer::leg_slot_id,   &DataPlayer::head_slot_id, &DataPlayer::back_slot_id,
};

// A place without a template becomes an empty name, which is still passed on to Attach.
std::string_view NameOf(const std::optional<TemplateRef>& ref) {
  return ref ? std::string_view(ref->name()) : std::string_view{};
}

// A record's int parameter handed to a card mount as the float it takes.
float AsCardParameter(int parameter) {
  // Whole numbers up to 16777216 convert exactly; larger ones may be rounded.
  return static_cast<float>(parameter);
}

// Only real cards count. An action list made up of empty places does not, and neither do
// parameters without a card.
bool HoldsCards(const DataPlayer& record) {
  for (const DataPlayerRule& rule : record.rules) {
    if (rule.AI_If_slot_id || rule.AI_If_slot1_id) return true;
    if (!rule.AI_then_slot_id) continue;
    for (const auto& card : *rule.AI_then_slot_id) {
      if (card) return true;
    }
  }
  return false;
}

}  // namespace

void InitializePlayer::Describe(engine::ComponentDescriptor<InitializePlayer>& d) {
  // Registering from the table keeps the field names and the mounts in step.
  for (const MountSpec& mount : kMounts) d.Field(mount.field, mount.point);
  d.Operation("RemoveAll", &InitializePlayer::RemoveAll);
}

KESTROM_REGISTER_COMPONENT(InitializePlayer);

void InitializePlayer::LookUpMounts() {
  const std::string& side = object().tag();
  for (const MountSpec& mount : kMounts) {
    // The path starts with the robot's tag, so two robots with different tags find their own
    // mounts by the same suffixes.
    engine::Object* found = world().FindPath(side + mount.suffix);
    // A mount that is not found clears its handle, so one from an earlier lookup is never used by
    // mistake.
    this->*mount.point = found ? found->handle() : engine::ObjectHandle{};
  }
}

// One card mount is enough for true. A robot with only some of them is then held to the full set
// by CheckMounts instead of passing as parts only.
bool InitializePlayer::HasCardMounts() const {
  for (std::size_t i = kFirstRuleMount; i < kMounts.size(); ++i) {
    if ((this->*kMounts[i].point).get()) return true;
  }
  return false;
}

// Reports the first fault in table order and stops. The attach methods dereference mounts and
// components unchecked, so anything they use must be tested here.
std::optional<AssemblyError> InitializePlayer::CheckMounts(bool partsOnly) const {
  for (const MountSpec& mount : kMounts) {
    if (partsOnly && mount.kind != MountKind::Part) continue;
    const engine::Object* found = (this->*mount.point).get();
    const auto fault = [&](std::string_view what) {
      return AssemblyError{fmt::format("robot \"{}\": mount {}{} {}", object().name(),
                                       object().tag(), mount.suffix, what)};
    };
    if (!found) return fault("is missing or hidden");
    switch (mount.kind) {
      case MountKind::Part:
        if (!found->GetComponent<AttachmentPointWeapon>())
          return fault("has no AttachmentPointWeapon");
        break;
      case MountKind::Rule:
        if (!found->GetComponent<AttachmentPointAI>()) return fault("has no AttachmentPointAI");
        // A rule mount needs both components: AttachmentPointAI takes the cards, and IfSlotAI
        // receives the AND/OR switch.
        if (!found->GetComponent<IfSlotAI>()) return fault("has no IfSlotAI");
        break;
      case MountKind::Actions:
        if (!found->GetComponent<AttachmentPointAIThen>())
          return fault("has no AttachmentPointAIThen");
        break;
    }
  }
  return std::nullopt;
}

// Each action card needs a parameter at the same index. Three cards with two parameters are
// refused, while spare parameters are accepted. A missing parameter list counts as zero, which
// passes only if the card list is empty too.
std::optional<AssemblyError> InitializePlayer::CheckRecord(const DataPlayer& record) const {
  for (std::size_t n = 0; n < record.rules.size(); ++n) {
    const DataPlayerRule& rule = record.rules[n];
    if (!rule.AI_then_slot_id) continue;
    const std::size_t cards = rule.AI_then_slot_id->size();
    const std::size_t parameters = rule.AI_then_slot_para ? rule.AI_then_slot_para->size() : 0;
    if (parameters < cards) {
      // The row is counted from 1 in the message, to match the mount names.
      return AssemblyError{fmt::format(
          "robot \"{}\": action row {} has {} cards but {} parameters", object().name(), n + 1,
          cards, rule.AI_then_slot_para ? std::to_string(parameters) : std::string("no"))};
    }
  }
  return std::nullopt;
}

// Call this before reading the mount handles, since it refreshes them. A fault is both logged and
// returned, and at that point no Attach has been called.
std::optional<AssemblyError> InitializePlayer::Initialize(const DataPlayer& record) {
  LookUpMounts();
  // A robot with part mounts only (a screen's preview) takes a record without cards.
  const bool partsOnly = !HasCardMounts() && !HoldsCards(record);
  std::optional<AssemblyError> fault = CheckMounts(partsOnly);
  if (!fault) fault = CheckRecord(record);
  if (fault) {
    engine::LogError("{}; nothing attached", fault->message);
    return fault;
  }
  AttachParts(record);
  if (partsOnly) return std::nullopt;
  AttachRules(record);
  AttachActions(record);
  return std::nullopt;
}

// Row i of kMounts pairs with entry i of kPartTemplates, so both must keep the order right arm,
// left arm, body, leg, head, back. Attach is called for empty places too.
void InitializePlayer::AttachParts(const DataPlayer& record) {
  for (std::size_t i = 0; i < kPartTemplates.size(); ++i) {
    engine::Object* mount = (this->*kMounts[i].point).get();
    mount->GetComponent<AttachmentPointWeapon>()->Attach(NameOf(record.*kPartTemplates[i]));
  }
}

void InitializePlayer::AttachRules(const DataPlayer& record) {
  for (std::size_t n = 0; n < record.rules.size(); ++n) {
    const DataPlayerRule& rule = record.rules[n];
    // The index n must stay below 8, the number of rule mounts; beyond that it would reach the
    // action mounts.
    engine::Object* slot = (this->*kMounts[kFirstRuleMount + n].point).get();
    auto* mount = slot->GetComponent<AttachmentPointAI>();
    mount->Attach(NameOf(rule.AI_If_slot_id), AsCardParameter(rule.AI_If_slot_para), 0);
    mount->Attach(NameOf(rule.AI_If_slot1_id), AsCardParameter(rule.AI_If_slot1_para), 1);
    // Written for each rule, even one without cards, so the switch of an earlier record does not
    // linger.
    slot->GetComponent<IfSlotAI>()->ifType = rule.AI_If_slot_type;
  }
}

void InitializePlayer::AttachActions(const DataPlayer& record) {
  for (std::size_t n = 0; n < record.rules.size(); ++n) {
    const DataPlayerRule& rule = record.rules[n];
    // A rule without an action list leaves its mount untouched.
    if (!rule.AI_then_slot_id) continue;
    auto* mount =
        (this->*kMounts[kFirstActionMount + n].point).get()->GetComponent<AttachmentPointAIThen>();
    // An empty place keeps its index, so parameter i always belongs to card i.
    for (std::size_t i = 0; i < rule.AI_then_slot_id->size(); ++i) {
      // Reading the parameter list unchecked relies on CheckRecord, which has ensured at least one
      // parameter per card.
      mount->Attach(NameOf((*rule.AI_then_slot_id)[i]),
                    AsCardParameter((*rule.AI_then_slot_para)[i]));
    }
  }
}

// Missing mounts and components are skipped here, so a robot that Initialize would refuse can
// still be cleared.
void InitializePlayer::RemoveAll() {
  LookUpMounts();
  for (const MountSpec& mount : kMounts) {
    engine::Object* found = (this->*mount.point).get();
    if (!found) continue;
    switch (mount.kind) {
      case MountKind::Part:
        if (auto* m = found->GetComponent<AttachmentPointWeapon>()) m->Remove();
        break;
      case MountKind::Rule:
        if (auto* m = found->GetComponent<AttachmentPointAI>()) m->Remove();
        break;
      case MountKind::Actions:
        if (auto* m = found->GetComponent<AttachmentPointAIThen>()) m->Remove();
        break;
    }
  }
  // The core is reset last, once the parts and cards have been told to go.
  if (auto* core = object().GetComponent<CoreSystem>()) core->Reset();
}

}  // namespace kestrom
