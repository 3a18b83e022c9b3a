// The three records with repeated rule properties. Each lists its rule columns once; the
// generators spell out the numbered wire names in wire order.
#include "game/records/RecordFields.h"
#include "game/records/RuleFields.h"

namespace kestrom {

// Seven leading members, 8 rules of 5 condition members, 48 action slots of 2 members and four
// closing members make 147 entries. The order of the entries is the wire order, so moving a line
// here changes the written record.
template <>
const FieldTable<Robot>& RecordFields<Robot>() {
  // The lambda fills a mutable table that becomes const once stored. C++ runs this initialisation
  // once even if several threads arrive together, and later calls return the same object.
  static const FieldTable<Robot> table = [] {
    FieldTable<Robot> t = {
        Property<&Robot::ID>("ID"),           Property<&Robot::Body>("Body"),
        Property<&Robot::LeftArm>("LeftArm"), Property<&Robot::RightArm>("RightArm"),
        Property<&Robot::Leg>("Leg"),         Property<&Robot::Head>("Head"),
        Property<&Robot::Back>("Back"),
    };
    // Here s is the rule index, 0 to 7. The columns of one rule stay together: If1, If1p, If11,
    // If11p, If1type, then If2. The `auto& r` parameter accepts a const or a mutable robot, and
    // the `auto&` return type yields the member itself instead of a copy.
    AppendPerRule<Robot>(
        t,
        {
            {"If", "", Access<Robot>([](auto& r, int s) -> auto& { return r.program[s].If; })},
            {"If", "p", Access<Robot>([](auto& r, int s) -> auto& { return r.program[s].Ifp; })},
            {"If", "1", Access<Robot>([](auto& r, int s) -> auto& { return r.program[s].If1; })},
            {"If", "1p", Access<Robot>([](auto& r, int s) -> auto& { return r.program[s].If1p; })},
            {"If", "type",
             Access<Robot>([](auto& r, int s) -> auto& { return r.program[s].Iftype; })},
        });
    AppendPerAction<Robot>(t, {
                                  {"Then", "", Access<Robot>([](auto& r, int s) -> auto& {
                                     // Here s counts action slots from 0 to 47. Then34 has s = 2 *
                                     // 6 + 3 = 15, which RuleOf turns back into rule index 2 and
                                     // ActionOf into action index 3.
                                     return r.program[RuleOf(s)].actions[ActionOf(s)].Then;
                                   })},
                                  {"Then", "p", Access<Robot>([](auto& r, int s) -> auto& {
                                     return r.program[RuleOf(s)].actions[ActionOf(s)].Thenp;
                                   })},
                              });
    // These are appended after the generated members because they follow the rules on the wire.
    t.push_back(Property<&Robot::User>("User"));
    t.push_back(Property<&Robot::Score>("Score"));
    t.push_back(Property<&Robot::Rules>("Rules"));
    t.push_back(Property<&Robot::Review>("Review"));
    return t;
  }();
  return table;
}

// Places are held by id here, so the card members end in Id while the parameters keep the bare p:
// If1Id, If1p, If11Id, If11p, If1type. Three leading members, 40 for conditions and two blocks of
// 48 give 139 entries.
template <>
const FieldTable<AIBuild>& RecordFields<AIBuild>() {
  static const FieldTable<AIBuild> table = [] {
    FieldTable<AIBuild> t = {
        Property<&AIBuild::ID>("ID"),
        Property<&AIBuild::User>("User"),
        Property<&AIBuild::Name>("Name"),
    };
    AppendPerRule<AIBuild>(
        t,
        {
            {"If", "Id",
             Access<AIBuild>([](auto& r, int s) -> auto& { return r.program[s].IfId; })},
            {"If", "p", Access<AIBuild>([](auto& r, int s) -> auto& { return r.program[s].Ifp; })},
            {"If", "1Id",
             Access<AIBuild>([](auto& r, int s) -> auto& { return r.program[s].If1Id; })},
            {"If", "1p",
             Access<AIBuild>([](auto& r, int s) -> auto& { return r.program[s].If1p; })},
            {"If", "type",
             Access<AIBuild>([](auto& r, int s) -> auto& { return r.program[s].Iftype; })},
        });
    // All action places first, then all their parameters: two blocks, not interleaved.
    AppendPerAction<AIBuild>(t, {{"Then", "Id", Access<AIBuild>([](auto& r, int s) -> auto& {
                                    return r.program[RuleOf(s)].ThenId[ActionOf(s)];
                                  })}});
    // Then11p comes only after Then86Id. Putting both columns into one call would place it right
    // after Then11Id.
    AppendPerAction<AIBuild>(t, {{"Then", "p", Access<AIBuild>([](auto& r, int s) -> auto& {
                                    return r.program[RuleOf(s)].Thenp[ActionOf(s)];
                                  })}});
    return t;
  }();
  return table;
}

// A bag has no parameter members, and its leg comes after head and back, unlike in Robot. The
// entries number 8 + 16 + 8 + 48 = 80.
template <>
const FieldTable<Bag>& RecordFields<Bag>() {
  static const FieldTable<Bag> table = [] {
    FieldTable<Bag> t = {
        Property<&Bag::ID>("ID"),
        Property<&Bag::User>("User"),
        Property<&Bag::BodyId>("BodyId"),
        Property<&Bag::LeftArmId>("LeftArmId"),
        Property<&Bag::RightArmId>("RightArmId"),
        Property<&Bag::HeadId>("HeadId"),
        Property<&Bag::BackId>("BackId"),
        Property<&Bag::LegId>("LegId"),
    };
    AppendPerRule<Bag>(
        t,
        {
            {"If", "Id", Access<Bag>([](auto& r, int s) -> auto& { return r.program[s].IfId; })},
            {"If", "1Id", Access<Bag>([](auto& r, int s) -> auto& { return r.program[s].If1Id; })},
        });
    // A separate call puts the type members after all condition ids: If81Id is followed by
    // If1type. As a third column above, If1type would come directly after If11Id.
    AppendPerRule<Bag>(
        t,
        {{"If", "type", Access<Bag>([](auto& r, int s) -> auto& { return r.program[s].Iftype; })}});
    AppendPerAction<Bag>(t, {{"Then", "Id", Access<Bag>([](auto& r, int s) -> auto& {
                                return r.program[RuleOf(s)].ThenId[ActionOf(s)];
                              })}});
    return t;
  }();
  return table;
}

}  // namespace kestrom
