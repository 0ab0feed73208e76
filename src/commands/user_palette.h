#pragma once

#include "bmp/bmp_import.h"
#include "platform/settings_store.h"

namespace celvo {

// The palette a picture of nothing but background takes on import: the one File > New offers.
BmpFallbackPalette UserDefaultPalette(const ISettingsStore& settings);

} // namespace celvo
