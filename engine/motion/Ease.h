#pragma once

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut };

// Eased progress for a linear progress `t` in [0, 1]; every curve maps 0 to 0 and 1 to 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
