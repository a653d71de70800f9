// The key codes the entry pages answer: a control key is its letter above CtrlBase.
#pragma once

namespace fabrication::keycodes {

constexpr int Escape = 27;
constexpr int CtrlBase = 16384;
constexpr int CtrlD = 16452;
constexpr int CtrlS = 16467;

}  // namespace fabrication::keycodes
