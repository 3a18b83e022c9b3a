/*
 * Eases the camera toward a point offset from the middle of the two robots, with the offset scaled
 * by how far apart they are. Start measures that offset from the camera's own placement.
 * LateUpdate moves the camera first and only then refreshes the rate and the distance, in that
 * order, so the rate used in a frame rests on the distance from two frames before.
 */
#include "game/battle/MainCamera.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kestrom {

void MainCamera::Describe(engine::ComponentDescriptor<MainCamera>& d) {
  d.Field("player1", &MainCamera::player1)
      .Field("player2", &MainCamera::player2)
      .Field("offset", &MainCamera::offset)
      .Field("cameraRate", &MainCamera::cameraRate)
      .Field("distance", &MainCamera::distance)
      .Field("guide", &MainCamera::guide)
      .Field("speed", &MainCamera::speed)
      .Field("state", &MainCamera::state)
      .Operation("ScrollRate", &MainCamera::ScrollRate);
}

KESTROM_REGISTER_COMPONENT(MainCamera);

bool MainCamera::RobotPositions(glm::vec3& p1, glm::vec3& p2) const {
  const engine::Object* a = player1.get();
  const engine::Object* b = player2.get();
  if (!a || !b) return false;
  p1 = a->position();
  p2 = b->position();
  return true;
}

void MainCamera::Start() {
  glm::vec3 p1, p2;
  // When either robot is missing, the offset keeps the value of its field.
  if (RobotPositions(p1, p2)) offset = object().position() - (p1 + p2) * 0.5f;
}

void MainCamera::LateUpdate() {
  glm::vec3 p1, p2;
  if (!RobotPositions(p1, p2)) return;
  if (state == CameraState::Batte) {
    const glm::vec3 aim = (p1 + p2) * 0.5f + offset * cameraRate;
    if (engine::Object* g = guide.get()) g->SetPosition(aim);
    // At speed 0.5 a frame of 0.02 s covers 1% of the remaining gap; the clamp keeps a long frame
    // from overshooting the aim.
    const float t = std::clamp(time().delta() * speed, 0.0f, 1.0f);
    const glm::vec3 from = object().position();
    object().SetPosition(from + (aim - from) * t);
  }
  ScrollRate();
  distance = glm::length(p1 - p2);
}

void MainCamera::ScrollRate() {
  if (distance <= 3.0f) {
    cameraRate = 0.5f;
  } else if (distance > 18.0f) {
    cameraRate = 1.5f;
  } else if (distance < 18.0f) {
    // Linear from 0.5 at distance 3 toward 1.5 at 18: a distance of 10.5 gives 7.5 / 15 + 0.5 =
    // 1.0.
    cameraRate = (distance - 3.0f) / 15.0f + 0.5f;
  }
  // Exactly 18 keeps the rate as it was.
}

}  // namespace kestrom
