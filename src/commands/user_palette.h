#pragma once

#include "bmp_import.h"
#include "settings_store.h"

// The palette a picture of nothing but background takes on import: the one File > New offers.
BmpFallbackPalette UserDefaultPalette(const ISettingsStore& settings);
