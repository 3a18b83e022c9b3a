#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// Lays the hazards of a normal battle's environment (1 mines, 2 water, 3 oil, 4 acid,
// 5 roadblocks) at that environment's placement points. It keeps no state: each hazard lists
// itself in the projectile registry when it starts and ends itself after its lifetime.
class EnvironmentManger : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<EnvironmentManger>& d);

  void SetEnvironment(int environment);
  void SetMine_1();
  void SetWater_2();
  void SetOil_3();
  void SetAcid_4();
  void SetRoadblock_5();

  // Whether environment `environment` can be laid: its hazard template exists and carries its
  // hazard component. Environments without hazards are always ready. `why` names what is missing.
  bool CanLay(int environment, std::string* why = nullptr) const;

  std::vector<engine::ObjectHandle> Location1;
  std::vector<engine::ObjectHandle> Location2;
  std::vector<engine::ObjectHandle> Location3;
  std::vector<engine::ObjectHandle> Location4;
  std::vector<engine::ObjectHandle> Location5;
  std::string Mine = "MineBullet";
  std::string Water = "BulletWater";
  std::string Oil = "BulletOil";
  std::string Acid = "BulletAcid";
  std::string Roadblock = "BulletRoadblock";

 private:
  struct FieldValue {
    const char* field;
    float value;
  };
  struct Hazard {
    const std::vector<engine::ObjectHandle>* points;
    const std::string* templateName;
    const char* component;  // the hazard class its template carries
    const char* sideTag;    // null: the template's own tag
    std::vector<FieldValue> values;
  };

  // The hazard of an environment, or none for 0 and unknown numbers.
  bool HazardOf(int environment, Hazard& out) const;
  void Lay(const Hazard& hazard);
};

}  // namespace kestrom
