#pragma once

namespace kestrom {

// How far above its widget each garage controller sits; the templates keep this nesting.
inline constexpr int kBoardLevels = 3;   // board widget / AISlot / Board / UI_AI
inline constexpr int kPopupLevels = 4;   // tile / grid / view / popup panel / UI_AI
inline constexpr int kDeleteLevels = 4;  // tile / grid / scroll / column / UI_AIDelete

}  // namespace kestrom
