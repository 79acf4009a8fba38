#pragma once
// Helpers of the herd-area tests.

#include "support/Ventanas.h"
