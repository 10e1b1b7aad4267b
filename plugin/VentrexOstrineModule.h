#pragma once

#include "VentrexUnitModule.h"
#include "dspVXOstrine.h"

// The Ostrine unit on both channels.
template <typename SampleType> using VentrexOstrineModule = VentrexUnitModule<SampleType, dspVXOstrine>;
