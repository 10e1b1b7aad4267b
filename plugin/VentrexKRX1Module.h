#pragma once

#include "VentrexUnitModule.h"
#include "dspVXKrx1.h"

// The KRX-1 unit on both channels.
template <typename SampleType> using VentrexKRX1Module = VentrexUnitModule<SampleType, dspVXKrx1>;
