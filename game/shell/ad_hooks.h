// Small components that ask for ads or report a click.
#pragma once

#include "engine/prelude.h"

/// Returns at once; the ad layer decides whether one shows.
void RequestInterstitial();
