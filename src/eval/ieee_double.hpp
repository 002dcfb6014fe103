// Every value is an IEEE double rounded after each operation. A build that
// keeps intermediate results in a wider format (x87 arithmetic on 32-bit x86)
// would print other digits for some inputs, so it is refused here; the build
// selects SSE2 arithmetic on that processor.
#pragma once

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0,
              "argcalc needs double arithmetic without excess precision "
              "(FLT_EVAL_METHOD == 0): on 32-bit x86 build with -msse2 -mfpmath=sse");
