// Offsets of the compound file's header and directory entries (poifsDrive.h, poifsEntry.h), read
// and written as little-endian bytes (biffBytes.h).
#pragma once

#include <cstdint>

namespace poifs {

constexpr uint8_t Magic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// The header.
constexpr int HeaderRevision = 24;
constexpr int HeaderVersion = 26;
constexpr int HeaderByteOrder = 28;
constexpr int HeaderBlockShift = 30;
constexpr int HeaderMiniBlockShift = 32;
constexpr int HeaderBatCount = 44;
constexpr int HeaderPropertyStart = 48;
constexpr int HeaderMiniCutoff = 56;
constexpr int HeaderMiniBatStart = 60;
constexpr int HeaderMiniBatCount = 64;
constexpr int HeaderDifatStart = 68;
constexpr int HeaderDifatCount = 72;
constexpr int HeaderBat = 76;

// A directory entry.
constexpr int PropertySize = 128;
constexpr int PropertyNameSize = 64;
constexpr int PropertyType = 66;
constexpr int PropertyColour = 67;
constexpr int PropertyLeft = 68;
constexpr int PropertyRight = 72;
constexpr int PropertyChild = 76;
constexpr int PropertyStart = 116;
constexpr int PropertyFileSize = 120;

}  // namespace poifs
