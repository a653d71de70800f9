// The keys the demonstration's pages answer.
#pragma once

namespace demokeys {

constexpr int BackKey = 0x08;
constexpr int EnterKey = 0x0D;
constexpr int F2 = 0x71;
constexpr int F3 = 0x72;
constexpr int F4 = 0x73;
constexpr int F5 = 0x74;
constexpr int CtrlE = 0x4000 + 'E';
constexpr int CtrlN = 0x4000 + 'N';

}  // namespace demokeys
